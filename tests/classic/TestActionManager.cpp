/*
 * Tests the action manager by itself and then the commands of a complete main window. The first
 * part checks texts, keys, icons, ownership, replacement, groups and undo on managers that live
 * for one test. The second part is a table: a row names an action, a preparation, a file and the
 * lines expected; the test prepares a new window, lets Arrivals take a snapshot, triggers the
 * action and compares what Arrivals lists. The rows collect their ids in m_rowIds, which the last
 * test compares with the window's actions, so it needs the table built earlier in the same run.
 */
#include "classic/RVActionManager.h"
#include "classic/RVApplication.h"
#include "classic/RVEditorView.h"
#include "classic/RVMainWindow.h"
#include "classic/RVTextEdit.h"
#include "common/RVDocumentFile.h"
#include "common/RVDocumentState.h"
#include "common/RVFileDialog.h"
#include "common/RVPrinting.h"
#include "common/RVSettings.h"
#include "support/ApplicationTestMain.h"
#include "support/FileContents.h"

#include "omx/HelpManager.h"

#include <QAction>
#include <QActionGroup>
#include <QClipboard>
#include <QDesktopServices>
#include <QDialog>
#include <QMainWindow>
#include <QMenu>
#include <QMessageBox>
#include <QPrinter>
#include <QSignalSpy>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QToolBar>
#include <QToolButton>
#include <QUndoGroup>
#include <QUndoStack>
#include <QtTest>

using Lines = QStringList;

// A receiver for the actions' connections.
class Receiver : public QObject
{
    Q_OBJECT

public:
    int triggered = 0;
    // One entry for each toggled signal, in order, so a test can see repeated or missing signals
    // as well as the values.
    QList<bool> toggled;

public slots:
    void onTriggered() { ++triggered; }
    void onToggled(bool on) { toggled.append(on); }
};

namespace {

// What the window holds before each command of the action-table test.
const char SourceText[] = "Source text!";
// The three texts differ from one another, so a command that takes the wrong pane or the clipboard
// by mistake yields a visibly different line.
const char TranslationText[] = "Translation text";
const char ClipboardText[] = "Clipped";

// How the window is prepared beyond that.
enum class Setup {
    // The starting point for the other setups: "Source text!" with "Source" selected, a German
    // translation, and normal zoom.
    Plain,
    // The typing that made the source text undone, so that it can be redone.
    TypingUndone,
    // Both panes zoomed in twice.
    ZoomedIn,
    // Both languages English, so that Translate copies the text across.
    SameLanguages
};

// Records what a command made arrive, line by line in a fixed order, so that
// a test row can say all of it: dialogs and message boxes (answered as they
// show), opened addresses, the printed text, the saved file, the panes'
// texts, selection, zoom and spelling state, the languages, new windows and
// whether the window closed.
class Arrivals : public QObject
{
    Q_OBJECT

public:
    // Takes the snapshot that lines compares with, so it has to be created after the window is
    // prepared and right before the command is triggered. savedFile is the path at which a file
    // counts as written by the command.
    Arrivals(RVMainWindow *window, const QString &savedFile)
        : m_window(window)
        , m_view(window->editorView())
        , m_source(window->findChild<RVTextEdit *>(QStringLiteral("sourceTextEdit")))
        , m_translation(window->findChild<RVTextEdit *>(QStringLiteral("targetTextEdit")))
        , m_savedFile(savedFile)
    {
        // What is visible now was there before the command. Marking it as seen keeps answerDialogs
        // from reporting or closing it.
        for (QWidget *widget : QApplication::topLevelWidgets()) {
            if (widget->isVisible())
                m_seen.insert(widget);
        }
        for (QMainWindow *other : static_cast<RVApplication *>(qApp)->mainWindows())
            m_windowsBefore << other;
        m_sourceText = m_source->toPlainText();
        m_translationText = m_translation->toPlainText();
        m_selection = m_source->textCursor().selectedText();
        m_clipboard = QApplication::clipboard()->text();
        m_sourceSize = m_source->font().pointSizeF();
        m_translationSize = m_translation->font().pointSizeF();
        m_spelling = m_source->isSpellCheckEnabled();
        m_languages = languages();
        // The list of requests keeps growing, so its present length marks where the command's own
        // requests begin.
        m_fileDialogs = RVFileDialog::requests().size();

        // Without these handlers the addresses would go to the desktop's browser or mail program.
        // Qt calls the handler by its name, which is why openUrl has to be a slot.
        for (const char *scheme : { "http", "https", "mailto" })
            QDesktopServices::setUrlHandler(QLatin1String(scheme), this, "openUrl");
        // Takes the place of the user in the print dialog: the output goes to a PDF file and true
        // accepts the dialog. m_printed records that the command got this far.
        RVPrinting::setDialogAnswer([this](QPrinter *printer) {
            printer->setOutputFormat(QPrinter::PdfFormat);
            printer->setOutputFileName(m_savedFile + QStringLiteral(".pdf"));
            m_printed = true;
            return true;
        });
        connect(&m_answerer, &QTimer::timeout, this, &Arrivals::answerDialogs);
        // A modal dialog keeps trigger from returning until it is closed. Its own event loop still
        // delivers these timeouts, so answerDialogs can close it from inside.
        m_answerer.start(10);
    }

    // The address handlers and the print answer are program-wide, and the latter holds a pointer
    // to this object. Both are taken back here, before the next row makes its own.
    ~Arrivals() override
    {
        for (const char *scheme : { "http", "https", "mailto" })
            QDesktopServices::unsetUrlHandler(QLatin1String(scheme));
        RVPrinting::setDialogAnswer(RVPrinting::DialogAnswer());
    }

    // Everything that arrived since construction.
    Lines lines()
    {
        // Queued work (a dialog opened from the event loop) comes first.
        QTest::qWait(100);
        // Catches a dialog that came up after the last timeout of the wait, so that it is listed
        // and not left open.
        answerDialogs();
        Lines lines;
        const QList<RVFileDialog::Request> requests = RVFileDialog::requests();
        for (int i = m_fileDialogs; i < requests.size(); ++i)
            lines << QStringLiteral("file dialog: ") + requests.at(i).caption;
        lines << m_shown << m_urls;
        // The text is listed only if the print dialog was asked for in this row; otherwise
        // lastPrintedText could still be that of an earlier one.
        if (m_printed)
            lines << QStringLiteral("printed: ") + RVPrinting::lastPrintedText();
        // The test empties its folder before each row, so a file found at this path was written by
        // the command.
        if (QFile::exists(m_savedFile))
            lines << QStringLiteral("file: ") + savedContent();
        // The window has been deleted, and its panes with it. Returning here keeps the comparisons
        // below from using their pointers.
        if (!m_window) {
            lines << QStringLiteral("closed");
            return lines;
        }
        // From here on a line appears only for something that changed. Cut, for example, gives the
        // lines for source, selection and clipboard and no others, so a row also states what must
        // stay as it was.
        if (m_source->toPlainText() != m_sourceText)
            lines << QStringLiteral("source: ") + m_source->toPlainText();
        if (m_translation->toPlainText() != m_translationText)
            lines << QStringLiteral("translation: ") + m_translation->toPlainText();
        if (m_source->textCursor().selectedText() != m_selection)
            lines << QStringLiteral("selection: ") + m_source->textCursor().selectedText();
        if (QApplication::clipboard()->text() != m_clipboard)
            lines << QStringLiteral("clipboard: ") + QApplication::clipboard()->text();
        // Differences are reported rather than sizes, so the rows hold for any default font. One
        // zoom step in gives "+1 +1".
        const qreal sourceSize = m_source->font().pointSizeF() - m_sourceSize;
        const qreal translationSize = m_translation->font().pointSizeF() - m_translationSize;
        // Both panes go into one line even if only one of them changed, so a zoom that misses a
        // pane shows up as a 0.
        if (sourceSize != 0 || translationSize != 0) {
            lines << QStringLiteral("text size: %1 %2").arg(signedNumber(sourceSize), signedNumber(translationSize));
        }
        if (m_source->isSpellCheckEnabled() != m_spelling) {
            lines << QStringLiteral("spelling while typing: ")
                    + (m_source->isSpellCheckEnabled() ? QStringLiteral("on") : QStringLiteral("off"));
        }
        if (languages() != m_languages)
            lines << QStringLiteral("languages: ") + languages();
        for (QMainWindow *other : static_cast<RVApplication *>(qApp)->mainWindows()) {
            RVMainWindow *window = qobject_cast<RVMainWindow *>(other);
            // Windows that were open before the command are left out, including the one under
            // test.
            if (!window || m_windowsBefore.contains(other))
                continue;
            lines << QStringLiteral("new window: %1 | %2")
                         .arg(window->findChild<RVTextEdit *>(QStringLiteral("sourceTextEdit"))->toPlainText(),
                              window->findChild<RVTextEdit *>(QStringLiteral("targetTextEdit"))->toPlainText());
        }
        // A window that was closed but not yet deleted gives the same line as a deleted one, so
        // rows need not care when deletion happens.
        if (!m_window->isVisible())
            lines << QStringLiteral("closed");
        return lines;
    }

public slots:
    void openUrl(const QUrl &url) { m_urls << QStringLiteral("url: ") + url.toString(); }

private:
    // QString::number writes a minus sign by itself but no plus sign. So 1 becomes "+1", -2 stays
    // "-2" and 0 stays "0".
    static QString signedNumber(qreal value)
    {
        return (value > 0 ? QStringLiteral("+") : QString()) + QString::number(value);
    }

    QString languages() const
    {
        return m_view->sourceLanguage().isoCode() + QStringLiteral(" to ") + m_view->targetLanguage().isoCode();
    }

    // A document is read back through RVDocumentFile instead of being compared byte by byte, so
    // the test also shows that it can be opened. A failed read yields a text that no row expects.
    QString savedContent() const
    {
        if (m_savedFile.endsWith(QLatin1String(".rvd"))) {
            RVDocumentState state;
            if (!RVDocumentFile(RVEdition::Classic).read(m_savedFile, state))
                return QStringLiteral("(unreadable document)");
            return QStringLiteral("%1 | %2").arg(state.sourceText(), state.targetText());
        }
        QString text = QString::fromUtf8(contentsOf(m_savedFile));
        // A byte order mark at the start is dropped, so the rows can state the plain text whether
        // or not one was written.
        if (text.startsWith(QChar(0xfeff)))
            text.remove(0, 1);
        return text;
    }

    // Notes every dialog that has come up and answers it: a question with
    // Discard (or its only button), any other dialog as cancelled.
    void answerDialogs()
    {
        for (QWidget *widget : QApplication::topLevelWidgets()) {
            // The timer keeps calling this method, and m_seen makes sure that each dialog is noted
            // and answered once.
            if (!widget->isVisible() || m_seen.contains(widget))
                continue;
            // QMessageBox is itself a QDialog, so it has to be tried first. Otherwise it would be
            // listed by its class name and rejected, and its text lost.
            if (QMessageBox *box = qobject_cast<QMessageBox *>(widget)) {
                // Marked before the click, because the click may run code that processes events
                // and so enters this method again.
                m_seen.insert(widget);
                m_shown << QStringLiteral("message: ") + box->text();
                // button returns null if the box does not offer Discard. A plain notice is then
                // answered with its first button.
                QAbstractButton *answer = box->button(QMessageBox::Discard);
                if (!answer)
                    answer = box->buttons().value(0);
                answer->click();
            } else if (QDialog *dialog = qobject_cast<QDialog *>(widget)) {
                m_seen.insert(widget);
                // The class name includes its namespace, which is why the rows say
                // "omx::AboutDialog" but "RVPreferencesDialog".
                m_shown << QStringLiteral("shown: ") + QLatin1String(dialog->metaObject()->className());
                // Rejecting closes the dialog without accepting anything in it, so the row shows
                // just that it opened.
                dialog->reject();
            }
        }
    }

    // Becomes null by itself when the window is deleted, as a command that closes it may cause.
    // The three plain pointers after it are valid only as long as this one is set.
    QPointer<RVMainWindow> m_window;
    RVEditorView *m_view;
    RVTextEdit *m_source;
    RVTextEdit *m_translation;
    QString m_savedFile;
    QSet<QWidget *> m_seen;
    QList<QMainWindow *> m_windowsBefore;
    QString m_sourceText;
    QString m_translationText;
    QString m_selection;
    QString m_clipboard;
    qreal m_sourceSize;
    qreal m_translationSize;
    bool m_spelling;
    QString m_languages;
    int m_fileDialogs;
    // Filled by answerDialogs while the command runs. It is kept apart from the addresses so that
    // lines can put the dialogs first, whatever order they came in.
    Lines m_shown;
    Lines m_urls;
    bool m_printed = false;
    QTimer m_answerer;
};

} // namespace

// QtTest handles the values of a column through Qt's meta-type system, which has to know Setup
// before it can be a column type.
Q_DECLARE_METATYPE(Setup)

class TestActionManager : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void separatorIsNewEveryTime();
    void idsWithoutCommandHaveNoAction_data();
    void idsWithoutCommandHaveNoAction();
    void idsWithoutCommandDescribeNothing();
    void textsNameTheApplication();
    void ampersandShowsAsItselfNotAsMnemonic();
    void shortcuts_data();
    void shortcuts();
    void themedIconsComeFromResourceFolder_data();
    void themedIconsComeFromResourceFolder();
    void missingIconFileGivesEmptyIcon();
    void createdActionCarriesItsDescription();
    void triggeredActionReachesReceiver();
    void toggledActionPassesState();
    void actionWithoutSlotIsConnectedToNothing();
    void menuRoles();
    void recreatingDeletesOldActionAndMenuEntry();
    void setActionReplacesEarlierOne();
    void deletingManagerTakesActionsOutOfMenus();
    void toolButtonShowsToolTipAndStatusBarStaysEmpty();
    void actionGroupChecksOneMember();
    void undoActionsFollowUndoGroup();
    void everyActionReachesItsTarget_data();
    void everyActionReachesItsTarget();
    void everyActionOfTheWindowHasARow();

private:
    // Shared by the rows of the action table, each of which empties it before it begins.
    QTemporaryDir m_folder;
    // The ids of the rows above.
    QSet<int> m_rowIds;
};

void TestActionManager::initTestCase()
{
    // The texts of some actions contain the application's name. QtTest calls this method before
    // the tests, so they can expect this name.
    QCoreApplication::setApplicationName(QStringLiteral("ombrel Rilvane"));
}

void TestActionManager::separatorIsNewEveryTime()
{
    RVActionManager manager;
    // A QAction can stand only once in the same menu, so one shared separator could not divide a
    // menu in two places.
    QAction *first = manager.action(RVActionManager::Separator);
    QAction *second = manager.action(RVActionManager::Separator);
    QVERIFY(first && second);
    QVERIFY(first != second);
    QVERIFY(first->isSeparator());
    QVERIFY(second->isSeparator());
    // The manager owns the separators too, which deletingManagerTakesActionsOutOfMenus relies on.
    QCOMPARE(first->parent(), &manager);
    QCOMPARE(second->parent(), &manager);
}

void TestActionManager::idsWithoutCommandHaveNoAction_data()
{
    QTest::addColumn<int>("id");
    QTest::newRow("no action") << int(RVActionManager::NoAction);
    QTest::newRow("document information is never created") << int(RVActionManager::FileInformation);
    QTest::newRow("a command not yet created") << int(RVActionManager::FileSave);
}

void TestActionManager::idsWithoutCommandHaveNoAction()
{
    QFETCH(int, id);
    // A new manager holds no actions. Looking up an id does not create its command, and only the
    // separator is made on request.
    RVActionManager manager;
    QCOMPARE(manager.action(id), nullptr);
}

void TestActionManager::idsWithoutCommandDescribeNothing()
{
    for (int id : { int(RVActionManager::NoAction), 7, 8, 52 }) {
        // Such an id gets the visible text "N/A", while its tool tip, key and icon are empty.
        QCOMPARE(RVActionManager::text(id), QStringLiteral("N/A"));
        QVERIFY(RVActionManager::toolTip(id).isEmpty());
        QVERIFY(RVActionManager::shortcut(id).isEmpty());
        QVERIFY(RVActionManager::icon(id).isNull());
    }
}

void TestActionManager::textsNameTheApplication()
{
    QCOMPARE(RVActionManager::text(RVActionManager::About), QStringLiteral("About ombrel Rilvane"));
    QCOMPARE(RVActionManager::text(RVActionManager::Help), QStringLiteral("ombrel Rilvane Help..."));
    QCOMPARE(RVActionManager::text(RVActionManager::ProductWebsite), QStringLiteral("ombrel Rilvane Website..."));
    QCOMPARE(RVActionManager::toolTip(RVActionManager::Help), QStringLiteral("Open the online help of ombrel Rilvane"));
}

void TestActionManager::ampersandShowsAsItselfNotAsMnemonic()
{
    RVActionManager manager;
    // Without a receiver and slot the action is connected to nothing, which is enough for a test
    // of its text.
    QAction *action = manager.createTriggeredAction(RVActionManager::ServicesAndSupport, nullptr, QString(), true,
                                                    Qt::WindowShortcut);
    // The text with its mnemonics taken out (and the ellipsis, as buttons
    // show it).
    QCOMPARE(action->iconText(), QStringLiteral("ombrel Services & Support"));
}

void TestActionManager::shortcuts_data()
{
    QTest::addColumn<int>("id");
    QTest::addColumn<QKeySequence>("shortcut");
    QTest::newRow("exit quits with Ctrl+Q") << int(RVActionManager::Exit) << QKeySequence(Qt::CTRL + Qt::Key_Q);
    QTest::newRow("spelling opens with Ctrl+colon")
        << int(RVActionManager::SpellingDialog) << QKeySequence(Qt::CTRL + Qt::Key_Colon);
    QTest::newRow("translate with Ctrl+T") << int(RVActionManager::Translate) << QKeySequence(Qt::CTRL + Qt::Key_T);
    QTest::newRow("switch languages with Ctrl+L")
        << int(RVActionManager::SwitchLanguages) << QKeySequence(Qt::CTRL + Qt::Key_L);
    QTest::newRow("open source text with Ctrl+Shift+O")
        << int(RVActionManager::OpenSourceText) << QKeySequence(Qt::CTRL + Qt::SHIFT + Qt::Key_O);
    // Qt resolves standard keys for the platform at hand, so the expected value is built from the
    // same standard key and not from a fixed combination.
    QTest::newRow("save is the platform's save key")
        << int(RVActionManager::FileSave) << QKeySequence(QKeySequence::Save);
    QTest::newRow("make text bigger is the platform's zoom in")
        << int(RVActionManager::MakeTextBigger) << QKeySequence(QKeySequence::ZoomIn);
    // The menu's command for bigger text already has the zoom key. If two enabled actions in a
    // window shared a key, Qt would find it ambiguous and trigger neither.
    QTest::newRow("the tool bar's zoom in has no key") << int(RVActionManager::ZoomIn) << QKeySequence();
    QTest::newRow("open source on the tool bar has no key") << int(RVActionManager::OpenSource) << QKeySequence();
}

void TestActionManager::shortcuts()
{
    QFETCH(int, id);
    QFETCH(QKeySequence, shortcut);
    QCOMPARE(RVActionManager::shortcut(id), shortcut);
}

void TestActionManager::themedIconsComeFromResourceFolder_data()
{
    QTest::addColumn<int>("id");
    for (RVActionManager::ActionId id :
         { RVActionManager::FileNew, RVActionManager::SpellingDialog, RVActionManager::ZoomIn, RVActionManager::ZoomOut,
           RVActionManager::ZoomReset, RVActionManager::OpenSource, RVActionManager::SaveSource,
           RVActionManager::PrintSource, RVActionManager::SaveTranslation, RVActionManager::PrintTranslation,
           RVActionManager::SwitchLanguages }) {
        // The row is named after the enumerator, so a failure tells which icon is missing.
        QTest::newRow(QMetaEnum::fromType<RVActionManager::ActionId>().valueToKey(id)) << int(id);
    }
}

void TestActionManager::themedIconsComeFromResourceFolder()
{
    QFETCH(int, id);
    const QIcon icon = RVActionManager::icon(id);
    QVERIFY(!icon.isNull());
    const QImage picture = icon.pixmap(24, 24).toImage();
    QVERIFY(!picture.isNull());
    // Something is drawn: not a single flat colour.
    QSet<QRgb> colours;
    // Collects the distinct pixel values. A transparent ground with one flat colour gives two of
    // them, and the check below asks for more.
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x)
            colours.insert(picture.pixel(x, y));
    }
    QVERIFY(colours.size() > 2);
}

void TestActionManager::missingIconFileGivesEmptyIcon()
{
    // A QIcon built straight from a file name is not null even when the file does not exist. A
    // null icon therefore shows that the file was looked for first.
    QVERIFY(iconFromResource(QStringLiteral("themes/NoSuchIcon.png")).isNull());
    QVERIFY(RVActionManager::icon(RVActionManager::FileSave).isNull());
}

void TestActionManager::createdActionCarriesItsDescription()
{
    RVActionManager manager;
    Receiver receiver;
    QAction *action = manager.createTriggeredAction(RVActionManager::FileNew, &receiver, SLOT(onTriggered()), false,
                                                    Qt::WindowShortcut);
    QCOMPARE(manager.action(RVActionManager::FileNew), action);
    QCOMPARE(action->parent(), &manager);
    QCOMPARE(action->text(), RVActionManager::text(RVActionManager::FileNew));
    QCOMPARE(action->toolTip(), RVActionManager::toolTip(RVActionManager::FileNew));
    // Without a status tip nothing appears in the window's status bar, which
    // toolButtonShowsToolTipAndStatusBarStaysEmpty checks from the outside.
    QVERIFY(action->statusTip().isEmpty());
    QCOMPARE(action->shortcut(), QKeySequence(QKeySequence::New));
    QCOMPARE(action->shortcutContext(), Qt::WindowShortcut);
    // The id travels with the action as its data, so code that is handed only the action can still
    // tell which command it is.
    QCOMPARE(action->data().toInt(), int(RVActionManager::FileNew));
    // The fourth argument of the create call was false, so the action starts disabled.
    QVERIFY(!action->isEnabled());
    QVERIFY(!action->isIconVisibleInMenu());
    QVERIFY(!action->icon().isNull());
}

void TestActionManager::triggeredActionReachesReceiver()
{
    RVActionManager manager;
    Receiver receiver;
    // Both notations reach the slot: with Qt's leading code and without.
    manager.createTriggeredAction(RVActionManager::FileSave, &receiver, SLOT(onTriggered()), true, Qt::WindowShortcut)
        ->trigger();
    manager
        .createTriggeredAction(RVActionManager::FileSaveAs, &receiver, QStringLiteral("onTriggered()"), true,
                               Qt::WindowShortcut)
        ->trigger();
    QCOMPARE(receiver.triggered, 2);
}

void TestActionManager::toggledActionPassesState()
{
    RVActionManager manager;
    Receiver receiver;
    QAction *action = manager.createToggledAction(RVActionManager::CheckSpellingAsYouType, &receiver,
                                                  SLOT(onToggled(bool)), true, Qt::WindowShortcut);
    // An action that is not checkable emits no toggled signal, so it has to be made checkable
    // before the two changes. Each change then reaches the receiver with its new state.
    action->setCheckable(true);
    action->setChecked(true);
    action->setChecked(false);
    QCOMPARE(receiver.toggled, QList<bool>({ true, false }));
}

void TestActionManager::actionWithoutSlotIsConnectedToNothing()
{
    RVActionManager manager;
    QAction *action =
        manager.createTriggeredAction(RVActionManager::Translate, nullptr, QString(), true, Qt::WindowShortcut);
    QVERIFY(action);
    // Triggering an unconnected action has no effect, and the action stays registered afterwards.
    action->trigger();
    QCOMPARE(manager.action(RVActionManager::Translate), action);
}

void TestActionManager::menuRoles()
{
    RVActionManager manager;
    Receiver receiver;
    QAction *about = manager.createAboutAction(RVActionManager::About, &receiver, SLOT(onTriggered()), true);
    QAction *options = manager.createPreferencesAction(RVActionManager::Options, &receiver, SLOT(onTriggered()), true);
    QAction *checkable = manager.createCheckableAction(RVActionManager::TextFont, &receiver, SLOT(onTriggered()), true,
                                                       Qt::WindowShortcut);
    // On macOS these roles move the two entries into the application menu, whatever menu they were
    // added to.
    QCOMPARE(about->menuRole(), QAction::AboutRole);
    QCOMPARE(options->menuRole(), QAction::PreferencesRole);
    QCOMPARE(about->shortcutContext(), Qt::WindowShortcut);
    QVERIFY(checkable->isCheckable());
    // Only this action is triggered, so the count of 1 shows that an action made through the
    // preferences call is connected as well.
    options->trigger();
    QCOMPARE(receiver.triggered, 1);
}

void TestActionManager::recreatingDeletesOldActionAndMenuEntry()
{
    RVActionManager manager;
    Receiver receiver;
    QMenu menu;
    // A QPointer turns null when its object is deleted, so the deletion can be checked without
    // touching the old action.
    QPointer<QAction> old = manager.createTriggeredAction(RVActionManager::FileSave, &receiver, SLOT(onTriggered()),
                                                          true, Qt::WindowShortcut);
    menu.addAction(old);
    QAction *replacement = manager.createTriggeredAction(RVActionManager::FileSave, &receiver, SLOT(onTriggered()),
                                                         true, Qt::WindowShortcut);
    QVERIFY(old.isNull());
    // A deleted action takes itself out of the menu, but its replacement is not put in. Code that
    // recreates an action has to add it to its menus again.
    QVERIFY(menu.actions().isEmpty());
    QCOMPARE(manager.action(RVActionManager::FileSave), replacement);
    replacement->trigger();
    QCOMPARE(receiver.triggered, 1);
}

void TestActionManager::setActionReplacesEarlierOne()
{
    RVActionManager manager;
    QPointer<QAction> old =
        manager.createTriggeredAction(RVActionManager::CheckForUpdates, nullptr, QString(), true, Qt::WindowShortcut);
    QAction *given = new QAction(QStringLiteral("Check for Updates..."), &manager);
    manager.setAction(RVActionManager::CheckForUpdates, given);
    QVERIFY(old.isNull());
    QCOMPARE(manager.action(RVActionManager::CheckForUpdates), given);
    // Registering the same action again keeps it.
    manager.setAction(RVActionManager::CheckForUpdates, given);
    // Replacing deletes the action registered before. When both are the same object, that step
    // must not happen, or the manager would hold a deleted action.
    QCOMPARE(manager.action(RVActionManager::CheckForUpdates), given);
}

void TestActionManager::deletingManagerTakesActionsOutOfMenus()
{
    // Declared outside the block so that it outlives the manager and can be examined after the
    // manager is gone.
    QMenu menu;
    {
        RVActionManager manager;
        menu.addAction(
            manager.createTriggeredAction(RVActionManager::FileNew, nullptr, QString(), true, Qt::WindowShortcut));
        menu.addAction(manager.action(RVActionManager::Separator));
        QCOMPARE(menu.actions().size(), 2);
    }
    // The command and the separator both belong to the manager, so its end deletes both and the
    // menu is left empty.
    QVERIFY(menu.actions().isEmpty());
}

void TestActionManager::toolButtonShowsToolTipAndStatusBarStaysEmpty()
{
    QMainWindow window;
    RVActionManager manager;
    QToolBar *toolBar = window.addToolBar(QStringLiteral("Sources"));
    QAction *action =
        manager.createTriggeredAction(RVActionManager::OpenSource, nullptr, QString(), true, Qt::WindowShortcut);
    toolBar->addAction(action);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // The tool bar makes a button for the action by itself, and the tool tip is read from that
    // button because it is what the user sees.
    QToolButton *button = qobject_cast<QToolButton *>(toolBar->widgetForAction(action));
    QVERIFY(button);
    QCOMPARE(button->toolTip(), QStringLiteral("Import source text from a file"));
    action->hover();
    QVERIFY(window.statusBar()->currentMessage().isEmpty());
}

void TestActionManager::actionGroupChecksOneMember()
{
    RVActionManager manager;
    // The group is put together from ids, so its member actions are created first.
    for (int id : { int(RVActionManager::ZoomIn), int(RVActionManager::ZoomOut), int(RVActionManager::ZoomReset) })
        manager.createTriggeredAction(id, nullptr, QString(), true, Qt::WindowShortcut);
    const int groupId = 1;
    QPointer<QActionGroup> first = manager.createActionGroup(
        groupId, { RVActionManager::ZoomIn, RVActionManager::ZoomOut, RVActionManager::ZoomReset },
        RVActionManager::ZoomOut, true);
    QCOMPARE(manager.actionGroup(groupId), first.data());
    QCOMPARE(first->actions().size(), 3);
    QCOMPARE(first->checkedAction(), manager.action(RVActionManager::ZoomOut));
    // ZoomOut was checked when the group was made. Triggering ZoomIn checks that one, and since
    // the group allows a single checked member, ZoomOut loses its mark.
    manager.action(RVActionManager::ZoomIn)->trigger();
    QVERIFY(!manager.action(RVActionManager::ZoomOut)->isChecked());

    // Reusing the id deletes the earlier group, as recreating an action deletes the earlier
    // action. The lookup then returns the new group, and an unused id gives null.
    QActionGroup *second = manager.createActionGroup(groupId, { RVActionManager::ZoomReset }, 0, false);
    QVERIFY(first.isNull());
    QCOMPARE(manager.actionGroup(groupId), second);
    QCOMPARE(manager.actionGroup(groupId + 1), nullptr);
}

void TestActionManager::undoActionsFollowUndoGroup()
{
    RVActionManager manager;
    QAction *undo = manager.createUndoAction(RVActionManager::EditUndo);
    QAction *redo = manager.createRedoAction(RVActionManager::EditRedo);
    QCOMPARE(manager.action(RVActionManager::EditUndo), undo);
    QCOMPARE(undo->data().toInt(), int(RVActionManager::EditUndo));
    QCOMPARE(undo->shortcut(), QKeySequence(QKeySequence::Undo));
    // No stack is active in the group yet, so there is nothing to undo.
    QVERIFY(!undo->isEnabled());

    QUndoStack stack;
    // The group's actions follow its active stack only, so adding the stack is not enough and it
    // has to be made active as well.
    manager.undoGroup()->addStack(&stack);
    manager.undoGroup()->setActiveStack(&stack);
    stack.push(new QUndoCommand(QStringLiteral("typing")));
    QVERIFY(undo->isEnabled());
    // Qt appends the text of the command to that of the action, here "typing", so only the
    // beginning can be compared.
    QVERIFY(undo->text().startsWith(RVActionManager::text(RVActionManager::EditUndo)));
    stack.undo();
    QVERIFY(redo->isEnabled());
}

// Every command of a window, triggered, and what it made arrive: a file with
// the right text, the right text printed, the right dialog shown, the panes
// changed as the command says. A row names its action by id, so a menu entry
// or tool-bar button wired to a neighbour's slot shows up here.
void TestActionManager::everyActionReachesItsTarget_data()
{
    QTest::addColumn<int>("id");
    QTest::addColumn<Setup>("setup");
    // The answer to the command's file dialog, a name in the test's folder.
    QTest::addColumn<QString>("file");
    QTest::addColumn<Lines>("arrives");

    // The expected addresses are taken from the same object that the program asks. The rows thus
    // check which address opens, not how it is spelled.
    const omx::HelpManager *help = omx::HelpManager::instance();
    const QString question =
        QStringLiteral("message: Do you want to save the changes you made in the document \"untitled\"?");
    const QString source = QLatin1String(SourceText);
    const QString translation = QLatin1String(TranslationText);
    const QString bothTexts = QStringLiteral("printed: Source: (English)\n") + source
        + QStringLiteral("\n\n\nTranslation: (German)\n") + translation;
    // Notes the id and starts a row with it as the first column; the caller streams in the other
    // three. Rows must be made through this helper, because an id missing from m_rowIds fails
    // everyActionOfTheWindowHasARow.
    const auto row = [this](const char *name, int id) -> QTestData & {
        m_rowIds.insert(id);
        return QTest::newRow(name) << id;
    };

    row("Options opens the preferences", RVActionManager::Options)
        << Setup::Plain << QString() << Lines { "shown: RVPreferencesDialog" };
    row("About shows the About box", RVActionManager::About)
        << Setup::Plain << QString() << Lines { "shown: omx::AboutDialog" };
    // answerDialogs picks Discard, so the close goes ahead and nothing is saved. In the row for
    // Close the same answer leaves the window open.
    row("Exit asks about the changes and closes the window", RVActionManager::Exit)
        << Setup::Plain << QString() << Lines { question, "closed" };
    row("Check for Updates says there is no update service", RVActionManager::CheckForUpdates)
        << Setup::Plain << QString() << Lines { "message: No update service is available in this build." };
    // The empty list is a strict expectation: a dialog, an opened address or a changed text would
    // each add a line.
    row("Help starts the missing help program and nothing else", RVActionManager::Help)
        << Setup::Plain << QString() << Lines {};
    row("the product website opens", RVActionManager::ProductWebsite)
        << Setup::Plain << QString() << Lines { "url: " + help->productUrl().toString() };
    row("the support website opens", RVActionManager::ServicesAndSupport)
        << Setup::Plain << QString() << Lines { "url: " + help->supportUrl().toString() };
    row("Send Feedback writes a mail", RVActionManager::SendFeedback)
        << Setup::Plain << QString() << Lines { "url: " + help->feedbackUrl().toString() };
    row("the further products' feed opens", RVActionManager::AdditionalProducts)
        << Setup::Plain << QString() << Lines { "url: " + help->additionalProductsUrl().toString() };
    row("Getting Started shows the introduction", RVActionManager::GettingStarted)
        << Setup::Plain << QString() << Lines { "shown: RVIntroductionDialog" };
    row("the newsletter offer shows", RVActionManager::SubscribeNewsletter)
        << Setup::Plain << QString() << Lines { "shown: omx::SubscriptionDialog" };
    row("the Facebook page opens", RVActionManager::FollowOnFacebook)
        << Setup::Plain << QString() << Lines { "url: " + help->facebookUrl().toString() };
    // Both panes of the new window are empty, so nothing stands on either side of the separator
    // and two spaces follow the colon.
    row("New makes an empty window", RVActionManager::FileNew)
        << Setup::Plain << QString() << Lines { "new window:  | " };
    // The first window gives no line of its own, which shows that its changed texts are left
    // alone.
    row("Open reads the document into a window of its own", RVActionManager::FileOpen)
        << Setup::Plain << "existing.rvd"
        << Lines { "file dialog: Open Translation Document", "new window: Document source | Document translation" };
    row("Close asks about the changes and keeps the window", RVActionManager::FileClose)
        << Setup::Plain << QString() << Lines { question };
    // The window has no file name yet, so Save asks for one and its lines equal those of Save as.
    row("Save of an untitled document writes the document", RVActionManager::FileSave)
        << Setup::Plain << "saved.rvd"
        << Lines { "file dialog: Save Translation Document as", "file: " + source + " | " + translation };
    row("Save as writes the document", RVActionManager::FileSaveAs)
        << Setup::Plain << "saved.rvd"
        << Lines { "file dialog: Save Translation Document as", "file: " + source + " | " + translation };
    row("Print prints both texts", RVActionManager::FilePrint) << Setup::Plain << QString() << Lines { bothTexts };
    // The exclamation mark is the only typed step, so "Source text!" goes back to "Source text".
    // The selection made beforehand is lost as well.
    row("Undo takes the typing back", RVActionManager::EditUndo)
        << Setup::Plain << QString() << Lines { "source: Source text", "selection: " };
    row("Redo types it again", RVActionManager::EditRedo)
        << Setup::TypingUndone << QString() << Lines { "source: Source text!", "selection: " };
    // Only "Source" is selected, so the blank after it stays and the remaining text starts with a
    // space.
    row("Cut moves the selection to the clipboard", RVActionManager::EditCut)
        << Setup::Plain << QString() << Lines { "source:  text!", "selection: ", "clipboard: Source" };
    row("Copy puts the selection on the clipboard", RVActionManager::EditCopy)
        << Setup::Plain << QString() << Lines { "clipboard: Source" };
    row("Paste replaces the selection", RVActionManager::EditPaste)
        << Setup::Plain << QString() << Lines { "source: Clipped text!", "selection: " };
    row("Delete removes the selection only", RVActionManager::EditDelete)
        << Setup::Plain << QString() << Lines { "source:  text!", "selection: " };
    row("Select All selects the whole pane", RVActionManager::EditSelectAll)
        << Setup::Plain << QString() << Lines { "selection: " + source };
    row("Spelling... opens the spelling dialog", RVActionManager::SpellingDialog)
        << Setup::Plain << QString() << Lines { "shown: RVSpellCheckDialog" };
    // The test switches spelling on before it opens the window, so triggering the action turns it
    // off.
    row("spelling while typing is switched off", RVActionManager::CheckSpellingAsYouType)
        << Setup::Plain << QString() << Lines { "spelling while typing: off" };
    row("Zoom In enlarges both panes", RVActionManager::ZoomIn)
        << Setup::Plain << QString() << Lines { "text size: +1 +1" };
    row("Zoom Out shrinks both panes", RVActionManager::ZoomOut)
        << Setup::Plain << QString() << Lines { "text size: -1 -1" };
    // The two steps of ZoomedIn are made before the snapshot, so going back to the normal size
    // reads as -2 in both panes.
    row("Actual Size undoes every zoom step", RVActionManager::ZoomReset)
        << Setup::ZoomedIn << QString() << Lines { "text size: -2 -2" };
    // With English on both sides the source text is copied. No languages line is expected, since
    // Arrivals takes its snapshot after the languages are set.
    row("Translate with equal languages copies the text across", RVActionManager::Translate)
        << Setup::SameLanguages << QString() << Lines { "translation: " + source };
    row("the tool bar's Open Source reads a text file into the source pane", RVActionManager::OpenSource)
        << Setup::Plain << "existing.txt"
        << Lines { "file dialog: Open Text File", "source: Imported text", "selection: " };
    row("the tool bar's Save Source writes the source text", RVActionManager::SaveSource)
        << Setup::Plain << "saved.txt" << Lines { "file dialog: Save Source as", "file: " + source };
    row("the tool bar's Print Source prints the source text", RVActionManager::PrintSource)
        << Setup::Plain << QString() << Lines { "printed: " + source };
    row("the tool bar's Save Translation writes the translation", RVActionManager::SaveTranslation)
        << Setup::Plain << "saved.txt" << Lines { "file dialog: Save Translation as", "file: " + translation };
    row("the tool bar's Print Translation prints the translation", RVActionManager::PrintTranslation)
        << Setup::Plain << QString() << Lines { "printed: " + translation };
    // The languages change from "en to de" to "de to en" and the two texts change places, so a
    // swap of only one of the pairs would fail.
    row("Switch Languages trades texts and languages", RVActionManager::SwitchLanguages)
        << Setup::Plain << QString()
        << Lines { "source: " + translation, "translation: " + source, "selection: ", "languages: de to en" };
    row("Font... opens the preferences", RVActionManager::TextFont)
        << Setup::Plain << QString() << Lines { "shown: RVPreferencesDialog" };
    row("Language Preferences... opens the preferences", RVActionManager::LanguagePreferences)
        << Setup::Plain << QString() << Lines { "shown: RVPreferencesDialog" };
    // The menu and the tool bar use different ids for the same task. Each has its own connection
    // and therefore its own row.
    row("the menu's Open Source Text reads a text file into the source pane", RVActionManager::OpenSourceText)
        << Setup::Plain << "existing.txt"
        << Lines { "file dialog: Open Text File", "source: Imported text", "selection: " };
    row("the menu's Save Source Text as writes the source text", RVActionManager::SaveSourceTextAs)
        << Setup::Plain << "saved.txt" << Lines { "file dialog: Save Source as", "file: " + source };
    row("Print Source Text prints the source text", RVActionManager::PrintSourceText)
        << Setup::Plain << QString() << Lines { "printed: " + source };
    row("the menu's Save Translation as writes the translation", RVActionManager::SaveTranslationAs)
        << Setup::Plain << "saved.txt" << Lines { "file dialog: Save Translation as", "file: " + translation };
    row("Print Translation prints the translation", RVActionManager::PrintTranslationText)
        << Setup::Plain << QString() << Lines { "printed: " + translation };
    row("Make Text Bigger enlarges both panes", RVActionManager::MakeTextBigger)
        << Setup::Plain << QString() << Lines { "text size: +1 +1" };
    row("Make Text Smaller shrinks both panes", RVActionManager::MakeTextSmaller)
        << Setup::Plain << QString() << Lines { "text size: -1 -1" };
    row("Actual Text Size undoes every zoom step", RVActionManager::ActualTextSize)
        << Setup::ZoomedIn << QString() << Lines { "text size: -2 -2" };
}

void TestActionManager::everyActionReachesItsTarget()
{
    QFETCH(int, id);
    QFETCH(Setup, setup);
    QFETCH(QString, file);
    QFETCH(Lines, arrives);

    // These values must be in place before the window is made. Getting Started stays away, changed
    // documents cause a question, and spelling is on so that its row can switch it off.
    RVSettings *settings = RVSettings::instance();
    settings->setIsFirstRun(false);
    settings->setShowIntroductionAtStart(false);
    settings->setConfirmOnQuit(true);
    settings->setSpellCheck(true);
    RVFileDialog::reset();
    // Leftovers of the previous row would look like files written by this one. The call removes
    // the folder itself too, so it is made again.
    QDir(m_folder.path()).removeRecursively();
    QDir().mkpath(m_folder.path());
    const QString path = file.isEmpty() ? m_folder.filePath("nothing") : m_folder.filePath(file);
    // A name beginning with "existing" is a file to be read and is written here. One beginning
    // with "saved" is only offered to the file dialog, and the command has to create it.
    if (file.startsWith("existing")) {
        QVERIFY(file.endsWith(".rvd")
                    ? RVDocumentFile(RVEdition::Classic)
                          .write(path, RVDocumentState("en", "Document source", "de", "Document translation"))
                    : writeContents(path, "Imported text"));
    }
    if (!file.isEmpty())
        RVFileDialog::setNextFileName(path);

    // Held in a QPointer because the command itself may delete the window.
    QPointer<RVMainWindow> window = qobject_cast<RVMainWindow *>(static_cast<RVApplication *>(qApp)->newMainWindow());
    QVERIFY(window);
    QVERIFY(QTest::qWaitForWindowExposed(window));
    RVEditorView *view = window->editorView();
    RVTextEdit *source = window->findChild<RVTextEdit *>(QStringLiteral("sourceTextEdit"));
    RVTextEdit *translation = window->findChild<RVTextEdit *>(QStringLiteral("targetTextEdit"));
    view->setSourceLanguage(QStringLiteral("en"));
    view->setTargetLanguage(setup == Setup::SameLanguages ? QStringLiteral("en") : QStringLiteral("de"));
    translation->setPlainText(QLatin1String(TranslationText));
    // setPlainText clears the undo history, so the exclamation mark typed below becomes its only
    // step. Undo and Redo rely on that.
    source->setPlainText(QStringLiteral("Source text"));
    // The Edit commands work on the active pane, so the rows for them expect changes in the source
    // text.
    view->setActiveEdit(RVEditorView::SourceEdit);
    source->moveCursor(QTextCursor::End);
    // Typed with key events rather than set, so that the pane records it as something that can be
    // undone.
    QTest::keyClicks(source, QStringLiteral("!"));
    if (setup == Setup::TypingUndone)
        source->undo();
    QTextCursor selection(source->document());
    selection.setPosition(0);
    // Keeping the anchor at 0 and moving to 6 selects "Source". This comes after the typing and
    // its undoing, which both move the cursor.
    selection.setPosition(6, QTextCursor::KeepAnchor);
    source->setTextCursor(selection);
    if (setup == Setup::ZoomedIn) {
        view->zoomIn();
        view->zoomIn();
    }
    // A known text gives Paste something to insert. It is set before the snapshot, so the
    // clipboard line appears only if the command changes the clipboard.
    QApplication::clipboard()->setText(QLatin1String(ClipboardText));
    // Which commands are possible depends on the texts, selection and clipboard set above, so the
    // actions are brought up to date before one is picked.
    view->validateActions();

    QAction *action = window->actionManager()->action(id);
    QVERIFY(action);
    QVERIFY2(action->isEnabled(), "the command is possible in this state");
    // Only "saved" files are watched. A file the test wrote itself would otherwise be reported as
    // the command's output, so other rows watch a name that is never created.
    Arrivals arrivals(window, m_folder.filePath(file.startsWith("saved") ? file : QStringLiteral("nothing")));
    action->trigger();
    const Lines arrived = arrivals.lines();

    // The comparison waits until the end because a failed check leaves the function at once.
    // Closing the windows first, without questions, keeps a failed row from disturbing the next
    // one.
    settings->setConfirmOnQuit(false);
    for (QMainWindow *open : static_cast<RVApplication *>(qApp)->mainWindows())
        open->close();
    // Closed windows may disappear only after the event loop has run, so the list is polled until
    // it is empty.
    QTRY_VERIFY(static_cast<RVApplication *>(qApp)->mainWindows().isEmpty());
    RVFileDialog::reset();
    QVERIFY2(
        arrived == arrives,
        qPrintable(QStringLiteral("arrived:\n  %1\nexpected:\n  %2").arg(arrived.join("\n  "), arrives.join("\n  "))));
}

// The table above triggers every command that a window creates.
void TestActionManager::everyActionOfTheWindowHasARow()
{
    RVMainWindow *window = qobject_cast<RVMainWindow *>(static_cast<RVApplication *>(qApp)->newMainWindow());
    QVERIFY(window);
    QSet<int> created;
    const QMetaEnum ids = QMetaEnum::fromType<RVActionManager::ActionId>();
    for (int i = 0; i < ids.keyCount(); ++i) {
        // Separator is left out because asking for it makes a new action each time, so it would
        // always seem to be a command of the window.
        if (ids.value(i) != RVActionManager::Separator && window->actionManager()->action(ids.value(i)))
            created.insert(ids.value(i));
    }
    RVSettings::instance()->setConfirmOnQuit(false);
    window->close();
    QTRY_VERIFY(static_cast<RVApplication *>(qApp)->mainWindows().isEmpty());
    // Comparing whole sets works in both directions: it finds a command without a row as well as a
    // row whose command the window does not create.
    QCOMPARE(m_rowIds, created);
}

RV_APPLICATION_TEST_MAIN(TestActionManager)
#include "TestActionManager.moc"
