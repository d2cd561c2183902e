// The window controller over the real editor view, in a window of the
// framework's main-window class, on the stand-in translation page.

#include "MenuBarEvents.h"
#include "controller/RVController.h"
#include "controller/RVMenuBar.h"
#include "controller/RVToolBarProvider.h"
#include "editor/RVActionId.h"
#include "editor/RVEditorView.h"
#include "editor/RVTextEdit.h"

#include "common/RVDocumentFile.h"
#include "common/RVDocumentState.h"
#include "common/RVFileDialog.h"
#include "common/RVLanguageManager.h"
#include "common/RVSettings.h"
#include "common/RVSpellCheckDialog.h"
#include "support/TranslationPageServer.h"
#include "translator/GoogleTranslatorViewQt.h"

#include "omq/QtMainWindow.h"
#include "omq/QtSingleApplication.h"
#include "omx/Settings.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolBar>
#include <QtTest>

#include <functional>
#include <grp.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// A main window that hands its activation changes to its controller, as
// rilvane's does.
class ControlledWindow : public omq::QtMainWindow
{
public:
    // The controller is made in the initialiser list, so its editor view and toolbar provider can
    // be asked for in the body. newDocument() runs once both are in place.
    ControlledWindow()
        : controller(new RVController(this))
    {
        setCentralWidget(controller->editorView());
        addToolBar(controller->toolBarProvider()->createToolBar(this));
        controller->newDocument();
        resize(800, 600);
    }

    RVController *const controller;

protected:
    void changeEvent(QEvent *event) override
    {
        // The base class handles the event first, then the controller hears the new state. Both
        // directions are forwarded, since losing activation has to disable commands just as
        // gaining it enables them.
        omq::QtMainWindow::changeEvent(event);
        if (event->type() == QEvent::ActivationChange)
            controller->windowActivationChanged(isActiveWindow());
    }
};

QByteArray fileBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void writeBytes(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    // QVERIFY returns from this helper alone: a failed open is recorded as a test failure, but the
    // calling test runs on. The bytes reach the file at the latest when it goes out of scope and
    // closes.
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// Answers the message boxes that open from now on, one answer each: the
// button with the given text. Each box's texts are recorded.
class BoxAnswers : public QObject
{
public:
    explicit BoxAnswers(const QStringList &buttons)
        : m_buttons(buttons)
    {
        // A message box may run its own event loop and hold up the test's code, so the answer has
        // to come from inside that loop, where this timer fires too. The object must therefore
        // exist before the call that opens the box.
        m_timer.setInterval(10);
        connect(&m_timer, &QTimer::timeout, this, &BoxAnswers::poll);
        m_timer.start();
    }

    // One entry per box, as "text|informative text". Its size is also the number of boxes met so
    // far, which poll() uses to pick the next answer.
    QStringList texts;
    QList<Qt::WindowModality> modalities;
    // Runs after each answer, with the number of boxes answered so far.
    std::function<void(int)> answered;

private:
    void click(QAbstractButton *button)
    {
        // The callback runs after the click has been handled but still inside poll(), so a box
        // with its own event loop has not yet returned to its caller. Work that needs the caller
        // to go on has to be queued, as saveAndCloseDuringALoadWriteNoPart() does.
        button->click();
        if (answered)
            answered(texts.size());
    }

    void poll()
    {
        const QList<QWidget *> windows = QApplication::topLevelWidgets();
        // Deals with at most one box per tick and then returns, because a click may close windows
        // or open others and leave the copied list out of date.
        for (QWidget *window : windows) {
            QMessageBox *box = qobject_cast<QMessageBox *>(window);
            // An answered box hides at once; one shown again (the read-only
            // question after a cancelled Save as) is answered again.
            if (!box || !box->isVisible())
                continue;
            texts << box->text() + QLatin1Char('|') + box->informativeText();
            modalities << box->windowModality();
            // The box's texts were appended just above, so the first box sees size 1 and takes
            // answer 0, the second takes answer 1. Past the end of the list value() gives an empty
            // string instead of failing.
            const QString wanted = m_buttons.value(texts.size() - 1);
            const QList<QAbstractButton *> buttons = box->buttons();
            for (QAbstractButton *button : buttons) {
                // Drops the mnemonic mark from a copy of the label, so "&Overwrite" matches the
                // answer "Overwrite". The button itself keeps its text.
                if (button->text().remove(QLatin1Char('&')) == wanted) {
                    click(button);
                    return;
                }
            }
            // Standard buttons by their role's name, whatever the style calls them.
            static const QHash<QString, QMessageBox::StandardButton> standard { { "Save", QMessageBox::Save },
                                                                                { "Discard", QMessageBox::Discard },
                                                                                { "Cancel", QMessageBox::Cancel },
                                                                                { "OK", QMessageBox::Ok } };
            // Reached when no label matched, for example when the style calls Discard "Don't
            // Save". An answer outside the table maps to NoButton, for which there is no button to
            // click.
            if (QAbstractButton *button = box->button(standard.value(wanted, QMessageBox::NoButton))) {
                click(button);
                return;
            }
            // A box without a matching button is still recorded, then rejected, so that the test
            // does not wait for an answer that never comes.
            box->reject();
            return;
        }
    }

    QStringList m_buttons;
    QTimer m_timer;
};

} // namespace

// Tests build their windows with makeWindow(), type into the source pane where they need changes,
// and then work through the controller. Files live in a temporary folder, file dialogs take their
// names from RVFileDialog::setNextFileName(), and message boxes are answered by BoxAnswers. Names
// and answers have to be set up before the call that opens the dialog.
class TestController : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void newWindowIsPristineUntilAReport();
    void deactivationDisablesCommands();
    void activationEnablesByTheRule();
    void sharedKeySequenceRunsOnce_data();
    void sharedKeySequenceRunsOnce();
    void contextMenuOfEachPane_data();
    void contextMenuOfEachPane();
    void languagePairOnlyInTheActiveWindow();
    void spellingDialogIsMadeOnce();
    void errorReportIsAWindowModalBox();

    void openFileByKind_data();
    void openFileByKind();
    void importedDocumentAsksBeforeReplacingChanges_data();
    void importedDocumentAsksBeforeReplacingChanges();
    void saveWithoutChangesWritesNothing();
    void saveAsProposedName_data();
    void saveAsProposedName();
    void dialogsWithoutALastFolderStartInTheDocuments();
    void exportKeepsTheDocument();
    void readOnlyTarget_data();
    void readOnlyTarget();
    void closeQuestion_data();
    void closeQuestion();
    void saveAndCloseDuringALoadWriteNoPart();

private:
    ControlledWindow *makeWindow();
    void activate(QWidget *window);
    RVEditorView *view(ControlledWindow *window) const { return window->controller->editorView(); }
    RVTextEdit *sourcePane(ControlledWindow *window) const;

    TranslationPageServer m_server;
    QScopedPointer<RVLanguageManager> m_languages;
    QScopedPointer<QTemporaryDir> m_dir;
    // Guarded pointers turn null if a window is deleted before cleanup(), so qDeleteAll() there
    // cannot delete it twice.
    QList<QPointer<ControlledWindow>> m_windows;
};

void TestController::initTestCase()
{
    QVERIFY(m_server.start());
    m_languages.reset(new RVLanguageManager);
    omx::WebLanguageManager::registerInstance(m_languages.data());
}

void TestController::init()
{
    RVSettings *settings = RVSettings::instance();
    // The settings object outlives a test, so it is emptied first and then given known values.
    // Windows are made after this, and languagePairOnlyInTheActiveWindow() expects "en" and "de"
    // in the window that must stay as it was.
    settings->settings()->clear();
    settings->setValue(GoogleTranslatorViewQt::ServiceUrlKey, m_server.baseUrl().toString());
    settings->setSourceLanguageIsoCode(QStringLiteral("en"));
    settings->setTargetLanguageIsoCode(QStringLiteral("de"));
    // Replacing the old QTemporaryDir removes its folder and files, so a test starts with an empty
    // one. closeQuestion() depends on that when it lists the folder.
    m_dir.reset(new QTemporaryDir);
    QVERIFY(m_dir->isValid());
    settings->setLastFileDirectory(m_dir->path());
}

void TestController::cleanup()
{
    // The windows go before the next init() changes the folder and the settings under them.
    // Deleting nulls the guarded pointers but leaves them in the list, hence clear().
    qDeleteAll(m_windows);
    m_windows.clear();
    // Requests recorded in one test must not reach the next: saveAsProposedName() reads request 0
    // as its own.
    RVFileDialog::reset();
}

ControlledWindow *TestController::makeWindow()
{
    ControlledWindow *window = new ControlledWindow;
    m_windows.append(window);
    window->show();
    return window;
}

void TestController::activate(QWidget *window)
{
    // Activation arrives as an event, so the macro below runs the event loop until it has come. On
    // a timeout it returns from this helper only, with the failure recorded.
    QApplication::setActiveWindow(window);
    QTRY_VERIFY(window->isActiveWindow());
}

RVTextEdit *TestController::sourcePane(ControlledWindow *window) const
{
    return window->findChild<RVTextEdit *>(QStringLiteral("sourceTextEdit"));
}

void TestController::newWindowIsPristineUntilAReport()
{
    ControlledWindow *window = makeWindow();
    QVERIFY(window->controller->isPristine());
    QSignalSpy titles(window->controller, &RVController::notifyUpdateWindowTitle);
    // Even a report of "not modified" ends the pristine state and updates the title. The signal's
    // second argument is then empty.
    view(window)->setModified(false);
    QVERIFY(!window->controller->isPristine());
    QVERIFY(titles.count() >= 1);
    QCOMPARE(titles.last().at(0).toString(), view(window)->documentTitle());
    QVERIFY(titles.last().at(1).toString().isEmpty());
}

void TestController::deactivationDisablesCommands()
{
    ControlledWindow *window = makeWindow();
    activate(window);
    ControlledWindow *other = makeWindow();
    activate(other);
    QVERIFY(!window->isActiveWindow());

    RVMenuBar *bar = window->controller->menuBar();
    for (int id : bar->registeredIds()) {
        QAction *action = bar->action(id);
        if (action->associatedWidgets().isEmpty())
            continue; // in no menu: never walked
        // Relies on the ids from AboutAction to ReviewAction being consecutive, so an id inserted
        // between them is expected to stay enabled in an inactive window.
        const bool inHelp =
            id == RVGettingStartedActionId || (id >= omx::MenuBar::AboutAction && id <= omx::MenuBar::ReviewAction);
        const bool always = id == RVNewActionId || id == RVOpenActionId || id == omx::MenuBar::QuitAction
            || id == omx::MenuBar::PreferencesAction;
        QVERIFY2(action->isEnabled() == (inHelp || always), qPrintable(action->text()));
    }
    const QMap<int, QAction *> &toolBar = window->controller->toolBarProvider()->actionMap();
    for (auto it = toolBar.cbegin(); it != toolBar.cend(); ++it) {
        const bool always = it.key() == RVNewActionId || it.key() == RVOpenActionId;
        QVERIFY2(it.value()->isEnabled() == always, qPrintable(it.value()->text()));
    }
}

void TestController::activationEnablesByTheRule()
{
    ControlledWindow *window = makeWindow();
    ControlledWindow *other = makeWindow();
    // Activating the other window first makes the next line a real change from inactive to active,
    // so the test sees the rule applied on activation and not the state a new window starts with.
    activate(other);
    activate(window);

    RVMenuBar *bar = window->controller->menuBar();
    RVToolBarProvider *toolBar = window->controller->toolBarProvider();
    // The second group follows activation alone.
    for (int id :
         { RVCloseActionId, RVSaveActionId, RVExportTranslationActionId, RVSpellingActionId, RVActualTextSizeActionId })
        QVERIFY2(bar->action(id)->isEnabled(), qPrintable(bar->action(id)->text()));
    QVERIFY(toolBar->action(RVPrintSourceTextActionId)->isEnabled());
    // The rest is the editor view's to judge: an empty document has nothing
    // to undo, cut or translate.
    for (int id : { RVUndoActionId, RVCutActionId, RVTranslateActionId, RVUndoSourceTextActionId }) {
        QVERIFY2(!bar->action(id)->isEnabled(), qPrintable(bar->action(id)->text()));
    }
    QVERIFY(!toolBar->action(RVUndoSourceTextActionId)->isEnabled());

    sourcePane(window)->setFocus();
    QTest::keyClicks(sourcePane(window), QStringLiteral("hello"));
    QVERIFY(bar->action(RVTranslateActionId)->isEnabled());
    QVERIFY(bar->action(RVUndoSourceTextActionId)->isEnabled());
    QVERIFY(toolBar->action(RVUndoSourceTextActionId)->isEnabled());
    QVERIFY(bar->action(RVCheckSpellingAsYouTypeActionId)->isChecked() == view(window)->isSpellCheckEnabled());
}

void TestController::sharedKeySequenceRunsOnce_data()
{
    QTest::addColumn<int>("id");
    QTest::newRow("New") << int(RVNewActionId);
    QTest::newRow("Open") << int(RVOpenActionId);
    QTest::newRow("Save") << int(RVSaveActionId);
    QTest::newRow("Import Source Text") << int(RVImportSourceTextActionId);
    QTest::newRow("Export Source Text") << int(RVExportSourceTextActionId);
    QTest::newRow("Export Translation") << int(RVExportTranslationActionId);
    QTest::newRow("Spelling") << int(RVSpellingActionId);
    QTest::newRow("Reverse Languages") << int(RVReverseLanguagesActionId);
    QTest::newRow("Make Text Bigger") << int(RVMakeTextBiggerActionId);
    QTest::newRow("Make Text Smaller") << int(RVMakeTextSmallerActionId);
    QTest::newRow("Actual Text Size") << int(RVActualTextSizeActionId);
}

void TestController::sharedKeySequenceRunsOnce()
{
    QFETCH(int, id);
    ControlledWindow *window = makeWindow();
    activate(window);
    sourcePane(window)->setFocus();
    QAction *menuAction = window->controller->menuBar()->action(id);
    QAction *toolBarAction = window->controller->toolBarProvider()->action(id);
    // Both actions carry the same shortcut in one window. Qt treats a sequence claimed by two
    // enabled actions as ambiguous and triggers neither, so the pair has to be set up specially
    // for the command to run exactly once.
    QCOMPARE(toolBarAction->shortcut(), menuAction->shortcut());
    QVERIFY(menuAction->isEnabled() && toolBarAction->isEnabled());

    MenuBarEvents events;
    QTest::keySequence(window, menuAction->shortcut());
    // Delivers what is still queued, so that a second run posted by the other action would show up
    // in the list.
    QCoreApplication::sendPostedEvents();
    QCOMPARE(events.ids, QList<int>({ id }));
}

void TestController::contextMenuOfEachPane_data()
{
    QTest::addColumn<QString>("pane");
    QTest::addColumn<QStringList>("entries");
    // The empty string is the text of the separator between the undo pair and the editing
    // commands. It takes index 2, which puts "Cut" at index 3, the entry later compared with the
    // menu bar's action.
    QTest::newRow("the source pane offers its own undo and redo")
        << "sourceTextEdit"
        << QStringList({ "Undo - Source Text", "Redo - Source Text", "", "Cut", "Copy", "Paste", "Select All" });
    QTest::newRow("the translation pane offers its own undo and redo")
        << "targetTextEdit"
        << QStringList({ "Undo - Translation", "Redo - Translation", "", "Cut", "Copy", "Paste", "Select All" });
}

void TestController::contextMenuOfEachPane()
{
    QFETCH(QString, pane);
    QFETCH(QStringList, entries);
    ControlledWindow *window = makeWindow();
    activate(window);
    RVTextEdit *edit = window->findChild<RVTextEdit *>(pane);

    QStringList shown;
    QList<QAction *> shownActions;
    // The menu is shown and finished within the emit further down. This zero timer, queued
    // beforehand, fires in the event loop running there, reads the entries and closes the menu, so
    // that the emit can return with both lists filled.
    QTimer::singleShot(0, [&] {
        QTRY_VERIFY(QApplication::activePopupWidget());
        QMenu *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
        QVERIFY(menu);
        for (QAction *action : menu->actions()) {
            shown << action->text();
            shownActions << action;
        }
        menu->close();
    });
    emit view(window)->notifyShowContextMenu(edit, window->mapToGlobal(QPoint(100, 100)));
    QCOMPARE(shown, entries);
    // The entries are the menu bar's own actions, with their enabling.
    QCOMPARE(shownActions.value(3), window->controller->menuBar()->action(RVCutActionId));
}

void TestController::languagePairOnlyInTheActiveWindow()
{
    ControlledWindow *first = makeWindow();
    ControlledWindow *second = makeWindow();
    activate(second);
    const omx::WebLanguage french = m_languages->languageWithISOCode(QStringLiteral("fr"));
    const omx::WebLanguage italian = m_languages->languageWithISOCode(QStringLiteral("it"));
    QVERIFY(!french.name().isEmpty() && !italian.name().isEmpty());

    // The manager is shared by both windows and its signal names no window, so activation alone
    // decides which one takes the pair. The first window keeps the languages from init().
    emit m_languages->notifyChangeLanguages(french, italian);
    QCOMPARE(view(second)->sourceLanguage().isoCode(), QStringLiteral("fr"));
    QCOMPARE(view(second)->targetLanguage().isoCode(), QStringLiteral("it"));
    QCOMPARE(view(first)->sourceLanguage().isoCode(), QStringLiteral("en"));
    QCOMPARE(view(first)->targetLanguage().isoCode(), QStringLiteral("de"));
}

// Spelling... shows the dialog with the first misspelling already found.
void TestController::spellingDialogIsMadeOnce()
{
    ControlledWindow *window = makeWindow();
    activate(window);
    // Holds two misspellings, "teh" before "wnet"; the dialog must stop at the first, and the pane
    // must have it selected.
    QTest::keyClicks(sourcePane(window), QStringLiteral("The cat sat on teh mat and wnet home."));
    window->controller->handleAction(RVSpellingActionId, nullptr);
    QList<RVSpellCheckDialog *> dialogs = window->findChildren<RVSpellCheckDialog *>();
    QCOMPARE(dialogs.size(), 1);
    QVERIFY(dialogs.first()->isVisible());
    QCOMPARE(dialogs.first()->findChild<QLineEdit *>(QStringLiteral("m_misspellLineEdit"))->text(),
             QStringLiteral("teh"));
    QCOMPARE(sourcePane(window)->textCursor().selectedText(), QStringLiteral("teh"));
    dialogs.first()->hide();
    window->controller->handleAction(RVSpellingActionId, nullptr);
    QCOMPARE(window->findChildren<RVSpellCheckDialog *>(), dialogs);
    QVERIFY(dialogs.first()->isVisible());
}

void TestController::errorReportIsAWindowModalBox()
{
    ControlledWindow *window = makeWindow();
    BoxAnswers answers({ "OK" });
    // The texts are checked straight after the emit with no waiting, which requires that the
    // report does not return until its box has been answered.
    emit view(window)->notifyErrorOccured(QStringLiteral("Could not read file \"a.txt\"."),
                                          QStringLiteral("No such file"));
    QCOMPARE(answers.texts, QStringList({ "Could not read file \"a.txt\".|No such file" }));
    QCOMPARE(answers.modalities, QList<Qt::WindowModality>({ Qt::WindowModal }));
    // The finished box goes.
    QTRY_COMPARE(window->findChildren<QMessageBox *>().size(), 0);
}

void TestController::openFileByKind_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("document");
    QTest::newRow("a document loads and enters the recent files") << "notes.rvd" << true;
    QTest::newRow("a text file becomes the source text") << "notes.txt" << false;
    QTest::newRow("upper-case RVD is taken as a text file") << "NOTES.RVD" << false;
}

void TestController::openFileByKind()
{
    QFETCH(QString, name);
    QFETCH(bool, document);
    ControlledWindow *writer = makeWindow();
    const QString path = m_dir->filePath(name);
    QTest::keyClicks(sourcePane(writer), QStringLiteral("Guten Tag"));
    QVERIFY(view(writer)->exportFile(path, document ? RVEditorView::DocumentContent : RVEditorView::SourceContent));
    // Cleared after the writer is done, so the list shows just what the opens below put there.
    omx::Settings::instance()->setRecentFiles(QStringList());

    ControlledWindow *window = makeWindow();
    window->controller->openFile(path);
    // A folder and a missing file are opened after the good one: both must leave the loaded text,
    // the file name and the recent files as they are.
    window->controller->openFile(m_dir->path());
    window->controller->openFile(m_dir->filePath(QStringLiteral("missing.rvd")));
    if (document)
        QCOMPARE(view(window)->filePath(), path);
    else
        QVERIFY(view(window)->filePath() != path);
    if (document || name == QLatin1String("notes.txt"))
        QCOMPARE(sourcePane(window)->toPlainText(), QStringLiteral("Guten Tag"));
    QCOMPARE(omx::Settings::instance()->recentFiles(), document ? QStringList(path) : QStringList());
}

void TestController::importedDocumentAsksBeforeReplacingChanges_data()
{
    QTest::addColumn<bool>("typed");
    QTest::addColumn<QString>("answer");
    QTest::addColumn<bool>("replaced");
    QTest::addColumn<bool>("saved");
    QTest::newRow("Cancel keeps the typed text and the untitled name") << true << "Cancel" << false << false;
    QTest::newRow("Discard opens the document") << true << "Discard" << true << false;
    QTest::newRow("Save writes the typed text, then opens the document") << true << "Save" << true << true;
    QTest::newRow("an unchanged window opens the document at once") << false << "" << true << false;
}

void TestController::importedDocumentAsksBeforeReplacingChanges()
{
    QFETCH(bool, typed);
    QFETCH(QString, answer);
    QFETCH(bool, replaced);
    QFETCH(bool, saved);
    ControlledWindow *writer = makeWindow();
    const QString document = m_dir->filePath(QStringLiteral("notes.rvd"));
    QTest::keyClicks(sourcePane(writer), QStringLiteral("Guten Tag"));
    QVERIFY(view(writer)->exportFile(document, RVEditorView::DocumentContent));

    ControlledWindow *window = makeWindow();
    if (typed)
        QTest::keyClicks(sourcePane(window), QStringLiteral("Hello world"));
    const QString untitled = view(window)->filePath();
    const QString savedPath = m_dir->filePath(QStringLiteral("typed.rvd"));
    // Names are handed out in the order they were set. The import dialog takes notes.rvd first; in
    // the Save row a second dialog, for the untitled text, takes typed.rvd. Swapped, the import
    // would be given a file that does not exist yet.
    RVFileDialog::setNextFileName(document);
    if (saved)
        RVFileDialog::setNextFileName(savedPath);
    BoxAnswers answers(QStringList { answer });
    window->controller->handleAction(RVImportSourceTextActionId, nullptr);
    QCOMPARE(answers.texts.size(), typed ? 1 : 0);
    QCOMPARE(view(window)->filePath(), replaced ? document : untitled);
    QCOMPARE(sourcePane(window)->toPlainText(), replaced ? QStringLiteral("Guten Tag") : QStringLiteral("Hello world"));
    QCOMPARE(view(window)->isModified(), !replaced);
    QCOMPARE(QFile::exists(savedPath), saved);
    if (saved) {
        RVDocumentFile file;
        RVDocumentState state;
        QVERIFY(file.read(savedPath, state));
        QCOMPARE(state.sourceText(), QStringLiteral("Hello world"));
    }
}

void TestController::saveWithoutChangesWritesNothing()
{
    ControlledWindow *window = makeWindow();
    const QString path = m_dir->filePath(QStringLiteral("kept.rvd"));
    QTest::keyClicks(sourcePane(window), QStringLiteral("text"));
    RVFileDialog::setNextFileName(path);
    QVERIFY(window->controller->save(RVEditorView::DocumentContent));
    QCOMPARE(view(window)->filePath(), path);
    // With the file removed, a second save that wrote anything would bring it back. The false
    // returned there means that nothing needed writing, not that writing failed.
    QVERIFY(QFile::remove(path));
    QVERIFY(!window->controller->save(RVEditorView::DocumentContent));
    QVERIFY(!QFile::exists(path));
}

void TestController::saveAsProposedName_data()
{
    QTest::addColumn<QString>("documentName");
    QTest::addColumn<QString>("proposed");
    QTest::newRow("an untitled document proposes its untitled name") << ""
                                                                     << "untitled";
    QTest::newRow("a named document proposes the name up to its first dot") << "my.notes.rvd"
                                                                            << "my";
}

void TestController::saveAsProposedName()
{
    QFETCH(QString, documentName);
    QFETCH(QString, proposed);
    ControlledWindow *window = makeWindow();
    QString folder = m_dir->path();
    if (!documentName.isEmpty()) {
        folder = m_dir->filePath(QStringLiteral("documents"));
        QVERIFY(QDir().mkpath(folder));
        view(window)->setFileName(QDir(folder).filePath(documentName));
        // Points the last used folder elsewhere, so the check on the request proves that a named
        // document proposes its own folder and not the last one.
        omx::Settings::instance()->setLastFileDirectory(QDir::tempPath());
    }
    RVFileDialog::setNextFileName(QString());
    QVERIFY(!window->controller->saveAs(RVEditorView::DocumentContent));

    const RVFileDialog::Request request = RVFileDialog::requests().value(0);
    QCOMPARE(request.caption, QStringLiteral("Save as"));
    // "untitled" in the data is a marker for the view's own path. For "my.notes.rvd" the proposal
    // is just "my", cut at the first dot and without a folder.
    QCOMPARE(request.proposedFile, proposed == "untitled" ? view(window)->filePath() : proposed);
    QCOMPARE(QDir(request.directory).absolutePath(), QDir(folder).absolutePath());
    QCOMPARE(request.filter, RVController::documentFileFilter());
}

void TestController::dialogsWithoutALastFolderStartInTheDocuments()
{
    const QString documents = m_dir->filePath(QStringLiteral("user/Documents"));
    QVERIFY(QDir().mkpath(documents));
    const QByteArray savedHome = qgetenv("HOME");
    // Qt on Unix derives the home folder, and normally the Documents folder below it, from HOME.
    // With the last folder emptied next, both dialogs have to fall back to it.
    qputenv("HOME", QFile::encodeName(m_dir->filePath(QStringLiteral("user"))));
    omx::Settings::instance()->setLastFileDirectory(QString());
    ControlledWindow *window = makeWindow();
    RVFileDialog::setNextFileName(QString());
    RVFileDialog::setNextFileName(QString());
    RVController::getOpenFileNames(window, RVController::documentFileFilter(), nullptr);
    window->controller->saveAs(RVEditorView::DocumentContent);
    // Restored before the checks, because a failing QCOMPARE returns at once and would leave the
    // later tests with the wrong home.
    qputenv("HOME", savedHome);
    const QList<RVFileDialog::Request> requests = RVFileDialog::requests();
    QCOMPARE(requests.size(), 2);
    QCOMPARE(requests.at(0).directory, documents);
    QCOMPARE(QDir(requests.at(1).directory).absolutePath(), documents);
}

void TestController::exportKeepsTheDocument()
{
    ControlledWindow *window = makeWindow();
    QTest::keyClicks(sourcePane(window), QStringLiteral("Hallo"));
    const QString document = view(window)->filePath();
    const QString folder = m_dir->filePath(QStringLiteral("out"));
    QVERIFY(QDir().mkpath(folder));
    const QString path = QDir(folder).filePath(QStringLiteral("a.txt"));
    omx::Settings::instance()->setRecentFiles(QStringList());

    RVFileDialog::setNextFileName(path);
    window->controller->handleAction(RVExportSourceTextActionId, nullptr);
    QCOMPARE(fileBytes(path), QByteArray("\xEF\xBB\xBFHallo"));
    QCOMPARE(omx::Settings::instance()->recentFiles(), QStringList(path));
    QCOMPARE(omx::Settings::instance()->lastFileDirectory(), QDir(folder).absolutePath());
    // Unlike a save, an export leaves the document's name and its unsaved changes alone, though it
    // does update the last folder and the recent files.
    QCOMPARE(view(window)->filePath(), document);
    QVERIFY(view(window)->isModified());
}

void TestController::readOnlyTarget_data()
{
    QTest::addColumn<QStringList>("answers");
    QTest::addColumn<QString>("saveAsAnswer");
    QTest::addColumn<bool>("saved");
    QTest::addColumn<bool>("readOnlyWritten");
    QTest::addColumn<int>("boxes");

    QTest::newRow("Overwrite adds the write permission and writes")
        << QStringList({ "Overwrite" }) << "" << true << true << 1;
    QTest::newRow("Save as writes elsewhere and names the document after it")
        << QStringList({ "Save as" }) << "elsewhere.rvd" << true << false << 1;
    // Box 1 is answered "Save as", the file dialog returns no name, and the same question comes up
    // again as box 2, answered "Cancel". Hence two boxes and no file written.
    QTest::newRow("Save as cancelled asks again; Cancel then writes nothing")
        << QStringList({ "Save as", "Cancel" }) << "" << false << false << 2;
    QTest::newRow("Cancel writes nothing") << QStringList({ "Cancel" }) << "" << false << false << 1;
}

void TestController::readOnlyTarget()
{
    // Permission bits do not stop root, so the file would count as writable and the question would
    // not come.
    if (geteuid() == 0)
        QSKIP("root may write a read-only file");
    QFETCH(QStringList, answers);
    QFETCH(QString, saveAsAnswer);
    QFETCH(bool, saved);
    QFETCH(bool, readOnlyWritten);
    QFETCH(int, boxes);

    ControlledWindow *window = makeWindow();
    const QString readOnly = m_dir->filePath(QStringLiteral("locked.rvd"));
    writeBytes(readOnly, "old");
    QVERIFY(QFile::setPermissions(readOnly, QFile::ReadOwner | QFile::ReadUser));
    QVERIFY(!QFileInfo(readOnly).isWritable());
    // Names the document after the locked file without loading it. The typing then makes it
    // modified, without which save() would have nothing to write.
    view(window)->setFileName(readOnly);
    QTest::keyClicks(sourcePane(window), QStringLiteral("new"));
    const QString elsewhere = saveAsAnswer.isEmpty() ? QString() : m_dir->filePath(saveAsAnswer);
    RVFileDialog::setNextFileName(elsewhere);

    BoxAnswers box(answers);
    QCOMPARE(window->controller->save(RVEditorView::DocumentContent), saved);
    QCOMPARE(box.texts.size(), boxes);
    QCOMPARE(box.texts.value(0), QStringLiteral("File 'locked.rvd' is read-only.\n|What do you want to do?"));
    QCOMPARE(fileBytes(readOnly) != QByteArray("old"), readOnlyWritten);
    QCOMPARE(bool(QFile::permissions(readOnly) & QFile::WriteUser), readOnlyWritten);
    if (!elsewhere.isEmpty()) {
        QVERIFY(QFile::exists(elsewhere));
        QCOMPARE(view(window)->filePath(), elsewhere);
    }
    QCOMPARE(view(window)->isModified(), !saved);
}

void TestController::closeQuestion_data()
{
    QTest::addColumn<bool>("confirm");
    QTest::addColumn<QString>("answer");
    QTest::addColumn<QString>("saveAsAnswer");
    QTest::addColumn<bool>("closes");
    QTest::addColumn<bool>("written");

    QTest::newRow("Save writes the document and closes") << true << "Save"
                                                         << "closing.rvd" << true << true;
    QTest::newRow("Save cancelled in the dialog keeps the window") << true << "Save"
                                                                   << "" << false << false;
    QTest::newRow("Discard closes without writing") << true << "Discard"
                                                    << "" << true << false;
    QTest::newRow("Cancel keeps the window") << true << "Cancel"
                                             << "" << false << false;
    QTest::newRow("without confirmation the changes go unasked") << false << ""
                                                                 << "" << true << false;
}

void TestController::closeQuestion()
{
    QFETCH(bool, confirm);
    QFETCH(QString, answer);
    QFETCH(QString, saveAsAnswer);
    QFETCH(bool, closes);
    QFETCH(bool, written);

    RVSettings::instance()->setConfirmOnQuit(confirm);
    ControlledWindow *window = makeWindow();
    QTest::keyClicks(sourcePane(window), QStringLiteral("unsaved"));
    const QString path = saveAsAnswer.isEmpty() ? QString() : m_dir->filePath(saveAsAnswer);
    RVFileDialog::setNextFileName(path);

    BoxAnswers box(answer.isEmpty() ? QStringList() : QStringList(answer));
    QCOMPARE(window->controller->canClose(), closes);
    QCOMPARE(box.texts.size(), confirm ? 1 : 0);
    if (!path.isEmpty())
        QCOMPARE(QFile::exists(path), written);
    // Catches a file written under another name too: the folder started empty, so it has to stay
    // without files unless the row expects a save.
    QCOMPARE(QDir(m_dir->path()).entryList(QDir::Files).isEmpty(), !written);
}

// A timer, a forwarded request or the window manager may ask for a save and
// a close while a long document loads. Neither may see the view half loaded:
// every file on disk is then the old one or the whole new one.
void TestController::saveAndCloseDuringALoadWriteNoPart()
{
    ControlledWindow *window = makeWindow();
    const QString older = m_dir->filePath(QStringLiteral("older.rvd"));
    QTest::keyClicks(sourcePane(window), QStringLiteral("the older document"));
    QVERIFY(view(window)->writeDocument(older));
    const QByteArray olderBytes = fileBytes(older);
    // Changed since: the close asks, and Save would write.
    QTest::keyClicks(sourcePane(window), QStringLiteral(", changed"));

    QString text;
    // A line has 48 characters, or up to 51 as its number grows, so passing 409,600 takes roughly
    // 8,000 lines. That gives a long load for the requests below to fall into.
    for (int line = 0; text.size() < 400 * 1024; ++line)
        text += QStringLiteral("Line %1 of a long letter, with some words in it.\n").arg(line);
    const QString longer = m_dir->filePath(QStringLiteral("long.rvd"));
    RVDocumentFile file;
    QVERIFY(
        file.write(longer, RVDocumentState(QStringLiteral("en"), text, QStringLiteral("de"), QStringLiteral("lang"))));
    const QByteArray longerBytes = fileBytes(longer);

    // The open asks about the changes first; once they are dropped, the
    // document goes in.
    BoxAnswers answers({ "Discard", "Save", "Save" });
    // The first answer goes to the open's question. The other two are there in case the save or
    // the close asks in turn: with Save as the answer, a half-loaded view would show up as a
    // damaged file on disk.
    bool asked = false;
    bool closes = false;
    answers.answered = [&](int count) {
        if (count != 1)
            return;
        // Queued rather than called, so that the click can finish and the open can go on. The
        // requests then run in whichever event loop comes next, be it during the load or after it.
        QTimer::singleShot(0, window, [&] {
            asked = true;
            window->controller->handleAction(RVSaveActionId, nullptr);
            closes = window->controller->canClose();
        });
    };
    window->controller->openFile(longer);
    // Covers both cases: the timer may have fired inside openFile() or may still be waiting for
    // the event loop.
    QTRY_VERIFY(asked);

    const QByteArray olderNow = fileBytes(older);
    QVERIFY2(olderNow == olderBytes || olderNow == longerBytes, "a part of the new document was saved");
    QCOMPARE(fileBytes(longer), longerBytes);
    QVERIFY(closes);
    QCOMPARE(view(window)->filePath(), longer);
    QCOMPARE(sourcePane(window)->toPlainText(), text);
}

// True when a user other than the owners may pass through every folder from
// the root down to folder.
static bool othersCanReach(const QString &folder)
{
    // Needs an absolute path. cleanPath() strips a trailing slash and dots, so the walk takes
    // "/a/b", then "/a", then "/". The result is true only when the root itself has passed as
    // well.
    QString path = QDir::cleanPath(folder);
    while (!path.isEmpty()) {
        // For a folder the execute bit means permission to pass through; the right to list it is
        // not needed. A folder that cannot be examined counts as closed.
        struct stat info;
        if (::stat(QFile::encodeName(path).constData(), &info) != 0 || !(info.st_mode & S_IXOTH))
            return false;
        if (path == QLatin1String("/"))
            return true;
        // The slash of "/a" is at index 0, where left(0) would give an empty string and end the
        // walk early, so the root is put in by hand.
        const int slash = path.lastIndexOf(QLatin1Char('/'));
        path = slash > 0 ? path.left(slash) : QStringLiteral("/");
    }
    return false;
}

// Read-only files are writable to root; the test runs as an ordinary user.
// That user must reach the program's resources (the dictionaries); in a
// build that only root can reach (say, under /root) the test stays root.
static void leaveRoot()
{
    if (geteuid() != 0)
        return;
    const QString program = QFileInfo(QStringLiteral("/proc/self/exe")).symLinkTarget();
    if (!othersCanReach(QFileInfo(program).absolutePath())) {
        qWarning("the build is out of an ordinary user's reach; the test runs as root");
        return;
    }
    const uid_t nobody = 65534;
    // Has to happen while still root, since an ordinary user may not give folders away. Unset
    // variables are skipped, and missing folders are made first so that chown has something to
    // work on.
    for (const char *variable : { "XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME", "XDG_RUNTIME_DIR" }) {
        const QByteArray folder = qgetenv(variable);
        if (folder.isEmpty())
            continue;
        QDir().mkpath(QString::fromLocal8Bit(folder));
        const QString command = QStringLiteral("chown -R %1:%1 '%2'").arg(nobody).arg(QString::fromLocal8Bit(folder));
        if (system(command.toLocal8Bit().constData()) != 0)
            qWarning("could not hand %s to the test user", variable);
    }
    // The order matters: the groups go first, because once the user id is dropped the process may
    // no longer change them. Setting the real, effective and saved ids together leaves no way back
    // to root. A failure aborts, so the tests do not run with half the change made.
    if (setgroups(0, nullptr) != 0 || setresgid(nobody, nobody, nobody) != 0 || setresuid(nobody, nobody, nobody) != 0)
        qFatal("could not leave root");
}

int main(int argc, char **argv)
{
    // Comes before the application object, so that whatever that opens or creates belongs to the
    // ordinary user from the start.
    leaveRoot();
    omq::QtSingleApplication application(argc, argv, true, QStringLiteral("/Library/Preferences"));
    QCoreApplication::setOrganizationName(QStringLiteral("Rilvane"));
    QCoreApplication::setApplicationName(QStringLiteral("TestController"));
    TestController test;
    return QTest::qExec(&test, argc, argv);
}

#include "TestController.moc"
