/*
 * Drives whole main windows through their actions, menus and close(), and checks the windows,
 * files and settings that result. init() empties the settings and keeps the introduction away, the
 * tests get their windows from the application through newWindow(), and cleanup() closes whatever
 * is left. The settings, the application's window list, the prepared answers of RVFileDialog and
 * one temporary folder are shared by the whole process. A modal box holds up the call that opens
 * it, so the timer or recorder that deals with it has to be set up before the action is triggered.
 */
#include "classic/RVActionManager.h"
#include "classic/RVApplication.h"
#include "classic/RVEditorView.h"
#include "classic/RVMainWindow.h"
#include "classic/RVTextEdit.h"
#include "common/RVFileDialog.h"
#include "common/RVIntroductionDialog.h"
#include "common/RVSettings.h"
#include "support/ApplicationTestMain.h"
#include "support/BrokenDocuments.h"
#include "support/MessageBoxRecorder.h"

#include "classic/RVPreferencesDialog.h"
#include "common/RVSpellCheckDialog.h"

#include "omx/AboutDialog.h"
#include "omx/HelpManager.h"
#include "omx/Settings.h"
#include "omx/SubscriptionDialog.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTextBrowser>
#include <QToolBar>
#include <QtTest>

#include <sys/stat.h>

using Ids = QList<int>;
// Makes the list usable as a column type, so that a data row can hold a whole menu or tool bar as
// one value. The macro has to stand outside any namespace.
Q_DECLARE_METATYPE(Ids)

namespace {

// What a menu or tool bar shows: action ids, Separator for a bar and
// NoAction for a sub-menu.
Ids contentOf(const QWidget *widget)
{
    // The order of the actions is kept, so a comparison covers position as well as presence. The
    // Spelling menu, for example, gives { SpellingDialog, CheckSpellingAsYouType }, while the Edit
    // menu that contains it has NoAction in its place.
    Ids ids;
    for (QAction *action : widget->actions()) {
        if (action->isSeparator())
            ids << RVActionManager::Separator;
        else if (action->menu())
            ids << RVActionManager::NoAction;
        else
            ids << action->data().toInt();
    }
    return ids;
}

// Looks at the top level only and compares the whole text, including the "&" of the shortcut. A
// sub-menu such as Spelling gives null here.
QMenu *menuTitled(QMainWindow *window, const QString &title)
{
    for (QAction *action : window->menuBar()->actions()) {
        if (action->text() == title)
            return action->menu();
    }
    return nullptr;
}

// Answers the next message box with the button, once it shows.
void answerNextMessageBox(QMessageBox::StandardButton answer, QString *text = nullptr)
{
    // Allocated on the heap because this function returns before the box appears. Modal boxes run
    // an event loop of their own, in which the timer goes on firing.
    QTimer *timer = new QTimer;
    timer->setInterval(20);
    // The pointer in text is written from the timer, so the caller's string must live until the
    // box has been answered.
    QObject::connect(timer, &QTimer::timeout, [timer, answer, text] {
        for (QWidget *widget : QApplication::topLevelWidgets()) {
            QMessageBox *box = qobject_cast<QMessageBox *>(widget);
            // Other windows and boxes not yet shown are passed over; the next tick, 20 ms later,
            // looks again.
            if (!box || !box->isVisible())
                continue;
            // Read before the click, since the click closes the box and lets its owner delete it.
            if (text)
                *text = box->text();
            box->button(answer)->click();
            // The timer is deleted later because its own signal is being handled at this moment.
            // Answering one box ends its work, so a second box needs another call.
            timer->deleteLater();
            return;
        }
    });
    timer->start();
}

int visibleCount(const QMetaObject &type)
{
    int count = 0;
    // Each comparison adds 0 or 1. inherits also accepts derived classes, and dialogs that exist
    // but are hidden are not counted.
    for (QWidget *widget : QApplication::topLevelWidgets())
        count += widget->isVisible() && widget->inherits(type.className());
    return count;
}

} // namespace

// The classic main window, built by the application as the program builds
// it and driven as a user would.
class TestClassicMainWindow : public QObject
{
    Q_OBJECT

private slots:
    // Runs first: it watches the process's first window.
    void firstWindowAloneShowsGettingStarted();
    void init();
    void cleanup();
    void menuBarTitles();
    void menus_data();
    void menus();
    void toolBars_data();
    void toolBars();
    void languagesMenuOffersEveryPair();
    void choosingPairSetsViewLanguages();
    void spellingAsYouTypeFollowsSetting();
    void newWindowHasDefaultGeometryAndUntitledDocument();
    void closingStoresGeometryForNextWindow();
    void closeQuestion_data();
    void closeQuestion();
    void unmodifiedOrUnconfirmedWindowClosesWithoutQuestion();
    void saveOnUntitledAsksForNameAndCancelKeepsWindow();
    void recentFileIsLastFileReadOrWritten();
    void windowWithoutFileAddsNoRecentFile();
    void editCommandsWithoutPaneDoNothing();
    void newsletterRequestReachesOneWindow();
    void newAlwaysMakesAnotherWindow();
    void documentAlreadyShownOpensNoWindow();
    void documentIsFoundByItsOwnPath();
    void failedOpenMakesNoWindow_data();
    void failedOpenMakesNoWindow();
    void listOfMissingFilesShowsOneBox();
    void aboutBoxNamesTheProduct();
    void aboutBoxCreditsAreTheClassicEdition_data();
    void aboutBoxCreditsAreTheClassicEdition();
    void spellingDialogIsKeptAndLooksAtOnce();
    void acceptedPreferencesReachTheWindow_data();
    void acceptedPreferencesReachTheWindow();

private:
    // The application keeps the window in its list. A window that closes is deleted, so a test
    // that looks at it after closing holds it in a QPointer.
    static RVMainWindow *newWindow();
    static void closeAllWindows();
    static void typeIntoSource(RVMainWindow *window, const QString &text);
    // Shared by all the tests and removed with this object. Files stay in it from one test to the
    // next, so each test uses file names of its own.
    QTemporaryDir m_folder;
};

RVMainWindow *TestClassicMainWindow::newWindow()
{
    // newMainWindow returns the general window type. The cast gives null if the application built
    // a window of another class.
    return qobject_cast<RVMainWindow *>(static_cast<RVApplication *>(qApp)->newMainWindow());
}

void TestClassicMainWindow::closeAllWindows()
{
    // Must come before the loop: a modified document would otherwise open its question, and
    // close() would wait for an answer that nobody gives.
    RVSettings::instance()->setConfirmOnQuit(false);
    for (QMainWindow *window : static_cast<RVApplication *>(qApp)->mainWindows())
        window->close();
    // Closed windows may leave the application's list only after the event loop has run, so the
    // check waits. The next test can then count windows from zero.
    QTRY_VERIFY(static_cast<RVApplication *>(qApp)->mainWindows().isEmpty());
}

// Real key events are sent, so the document counts as modified, which the tests about closing rely
// on. A failed check here ends this helper only.
void TestClassicMainWindow::typeIntoSource(RVMainWindow *window, const QString &text)
{
    RVTextEdit *source = window->findChild<RVTextEdit *>(QStringLiteral("sourceTextEdit"));
    QVERIFY(source);
    source->setFocus();
    QTest::keyClicks(source, text);
}

void TestClassicMainWindow::firstWindowAloneShowsGettingStarted()
{
    RVSettings *settings = RVSettings::instance();
    // init() has already marked the first run as over, so the settings are emptied again and the
    // flag is set by hand. With the introduction at start switched off, the first run is the one
    // reason left for the dialog.
    settings->settings()->clear();
    settings->setIsFirstRun(true);
    settings->setShowIntroductionAtStart(false);

    RVMainWindow *first = newWindow();
    // The dialog may show after the window has been built, hence the waiting check.
    QTRY_COMPARE(visibleCount(RVIntroductionDialog::staticMetaObject), 1);
    QCOMPARE(first->findChild<RVIntroductionDialog *>()->parent(), first);
    // Showing the dialog uses up the flag, so another start of the program would not show it for
    // that reason.
    QVERIFY(!settings->isFirstRun());

    // The second window of the process never shows it, whatever the settings.
    settings->setIsFirstRun(true);
    settings->setShowIntroductionAtStart(true);
    RVMainWindow *second = newWindow();
    // Gives an unwanted second dialog time to appear; without the wait a count of 1 would prove
    // little.
    QTest::qWait(50);
    QCOMPARE(visibleCount(RVIntroductionDialog::staticMetaObject), 1);
    QVERIFY(!second->findChild<RVIntroductionDialog *>());
    // The flag is cleared for the second window as well, even though that window showed no dialog.
    QVERIFY(!settings->isFirstRun());

    // Getting Started from the Help menu opens it in that window.
    second->actionManager()->action(RVActionManager::GettingStarted)->trigger();
    // Two dialogs are visible now, one for each window: the menu command does not bring up the
    // dialog of the first window.
    QTRY_COMPARE(visibleCount(RVIntroductionDialog::staticMetaObject), 2);
    closeAllWindows();
}

void TestClassicMainWindow::init()
{
    RVFileDialog::reset();
    // This also undoes the setConfirmOnQuit(false) of closeAllWindows(). closeQuestion() relies on
    // the default, which is to ask.
    RVSettings::instance()->settings()->clear();
    // Both values are set after the clearing, which would remove them. They keep the introduction
    // dialog out of the tests that follow.
    RVSettings::instance()->setIsFirstRun(false);
    RVSettings::instance()->setShowIntroductionAtStart(false);
}

void TestClassicMainWindow::cleanup()
{
    // The windows go first, while the prepared answers of the file dialog are still in place.
    closeAllWindows();
    RVFileDialog::reset();
}

void TestClassicMainWindow::menuBarTitles()
{
    RVMainWindow *window = newWindow();
    QStringList titles;
    for (QAction *action : window->menuBar()->actions())
        titles << action->text();
    QCOMPARE(titles, QStringList({ "&File", "&Edit", "&Text", "&Languages", "Window", "&Help" }));
    // Close stands nowhere, yet exists.
    QVERIFY(window->actionManager()->action(RVActionManager::FileClose));
    // findChildren searches all levels, so sub-menus are covered too.
    for (QMenu *menu : window->menuBar()->findChildren<QMenu *>())
        QVERIFY(!contentOf(menu).contains(RVActionManager::FileClose));
}

void TestClassicMainWindow::menus_data()
{
    // Each row names a menu and lists its full content in order. An entry added to, moved in or
    // taken from the program's menu needs the same change here.
    QTest::addColumn<QString>("title");
    QTest::addColumn<Ids>("content");

    // NoAction in fourth place is the Open Recent sub-menu.
    QTest::newRow("File: new, open, open source text, Open Recent, saves, print, exit")
        << "&File"
        << Ids { RVActionManager::FileNew,    RVActionManager::FileOpen,         RVActionManager::OpenSourceText,
                 RVActionManager::NoAction,   RVActionManager::Separator,        RVActionManager::FileSave,
                 RVActionManager::FileSaveAs, RVActionManager::SaveSourceTextAs, RVActionManager::SaveTranslationAs,
                 RVActionManager::Separator,  RVActionManager::FilePrint,        RVActionManager::Separator,
                 RVActionManager::Exit };
    // The NoAction between two separators is the Spelling sub-menu, whose own content is checked
    // by the next row.
    QTest::newRow("Edit: undo, redo, clipboard, select all, Spelling, options")
        << "&Edit" << Ids { RVActionManager::EditUndo,   RVActionManager::EditRedo,  RVActionManager::Separator,
                            RVActionManager::EditCut,    RVActionManager::EditCopy,  RVActionManager::EditPaste,
                            RVActionManager::EditDelete, RVActionManager::Separator, RVActionManager::EditSelectAll,
                            RVActionManager::Separator,  RVActionManager::NoAction,  RVActionManager::Separator,
                            RVActionManager::Options };
    QTest::newRow("Spelling: the dialog and spelling while typing")
        << "Spelling" << Ids { RVActionManager::SpellingDialog, RVActionManager::CheckSpellingAsYouType };
    QTest::newRow("Text: translate, text size, font")
        << "&Text"
        << Ids { RVActionManager::Translate,       RVActionManager::Separator,      RVActionManager::MakeTextBigger,
                 RVActionManager::MakeTextSmaller, RVActionManager::ActualTextSize, RVActionManager::Separator,
                 RVActionManager::TextFont };
    // The list is empty because the menu is not opened in this test.
    QTest::newRow("Window: filled when it opens") << "Window" << Ids {};
    QTest::newRow("Help: help, getting started, newsletter, updates, web pages, about")
        << "&Help"
        << Ids { RVActionManager::Help,
                 RVActionManager::GettingStarted,
                 RVActionManager::Separator,
                 RVActionManager::SubscribeNewsletter,
                 RVActionManager::Separator,
                 RVActionManager::CheckForUpdates,
                 RVActionManager::Separator,
                 RVActionManager::ProductWebsite,
                 RVActionManager::AdditionalProducts,
                 RVActionManager::Separator,
                 RVActionManager::FollowOnFacebook,
                 RVActionManager::ServicesAndSupport,
                 RVActionManager::SendFeedback,
                 RVActionManager::Separator,
                 RVActionManager::About };
}

void TestClassicMainWindow::menus()
{
    QFETCH(QString, title);
    QFETCH(Ids, content);
    RVMainWindow *window = newWindow();
    QMenu *menu = menuTitled(window, title);
    // Spelling is a sub-menu of Edit and so not on the menu bar. The second search goes through
    // all levels and compares the menu's own title.
    if (!menu) {
        for (QMenu *candidate : window->menuBar()->findChildren<QMenu *>()) {
            if (candidate->title() == title)
                menu = candidate;
        }
    }
    QVERIFY(menu);
    QCOMPARE(contentOf(menu), content);
    // Each entry is the window's own action of that id.
    for (QAction *action : menu->actions()) {
        // contentOf compares ids only. This compares the pointers, so a second action carrying the
        // same id would be noticed. Separators and sub-menus have no id to look up.
        if (!action->isSeparator() && !action->menu())
            QCOMPARE(window->actionManager()->action(action->data().toInt()), action);
    }
}

void TestClassicMainWindow::toolBars_data()
{
    // The object name finds the bar, while the title is what the user reads. Three of the bars end
    // with a separator, which counts as content.
    QTest::addColumn<QString>("objectName");
    QTest::addColumn<QString>("title");
    QTest::addColumn<Ids>("content");

    QTest::newRow("Sources: new, open, save and print the source")
        << "SourceToolbar"
        << "Sources" << Ids { RVActionManager::FileNew,    RVActionManager::Separator,   RVActionManager::OpenSource,
                              RVActionManager::SaveSource, RVActionManager::PrintSource, RVActionManager::Separator };
    QTest::newRow("Translations: save and print the translation")
        << "TranslationToolbar"
        << "Translations"
        << Ids { RVActionManager::SaveTranslation, RVActionManager::PrintTranslation, RVActionManager::Separator };
    QTest::newRow("Text: zoom") << "TextToolbar"
                                << "Text"
                                << Ids { RVActionManager::ZoomIn, RVActionManager::ZoomOut, RVActionManager::ZoomReset,
                                         RVActionManager::Separator };
    QTest::newRow("Languages: spelling and switch")
        << "LanguagesToolbar"
        << "Languages" << Ids { RVActionManager::SpellingDialog, RVActionManager::SwitchLanguages };
}

void TestClassicMainWindow::toolBars()
{
    QFETCH(QString, objectName);
    QFETCH(QString, title);
    QFETCH(Ids, content);
    RVMainWindow *window = newWindow();
    const QList<QToolBar *> bars = window->findChildren<QToolBar *>();
    // Checked in every row, so an additional bar fails the test even though no row describes it.
    QCOMPARE(bars.size(), 4);
    QToolBar *bar = window->findChild<QToolBar *>(objectName);
    QVERIFY(bar);
    QCOMPARE(bar->windowTitle(), title);
    QCOMPARE(contentOf(bar), content);
    QCOMPARE(bar->iconSize(), QSize(24, 24));
    QCOMPARE(bar->toolButtonStyle(), Qt::ToolButtonIconOnly);
    // toolBarArea tells where the window has docked the bar, here at the top.
    QCOMPARE(window->toolBarArea(bar), Qt::TopToolBarArea);
}

void TestClassicMainWindow::languagesMenuOffersEveryPair()
{
    RVMainWindow *window = newWindow();
    QMenu *menu = menuTitled(window, QStringLiteral("&Languages"));
    QVERIFY(menu);
    // The pairs are there once the menu opens.
    QMetaObject::invokeMethod(menu, "aboutToShow");
    const Ids content = contentOf(menu);
    // The three fixed entries come first, so everything from index 3 on must be a language with a
    // sub-menu.
    QCOMPARE(
        content.mid(0, 3),
        Ids({ RVActionManager::SwitchLanguages, RVActionManager::LanguagePreferences, RVActionManager::Separator }));
    const QList<QAction *> entries = menu->actions().mid(3);
    // A lower limit rather than an exact number, so the list of languages can change without
    // breaking the test.
    QVERIFY(entries.size() > 10);
    for (QAction *entry : entries)
        QVERIFY(entry->menu());
    // Opening it again adds nothing.
    QMetaObject::invokeMethod(menu, "aboutToShow");
    QCOMPARE(menu->actions().size(), content.size());

    // A sub-menu shows its flags once the user reaches it.
    QAction *english = nullptr;
    for (QAction *entry : entries) {
        if (entry->text() == QStringLiteral("English"))
            english = entry;
    }
    QVERIFY(english);
    // Checking that the icons are off beforehand shows that reaching the entry is what turns them
    // on.
    QVERIFY(!english->menu()->actions().first()->isIconVisibleInMenu());
    // hover() emits the signal that a pointer on the entry would cause, again without opening
    // anything.
    english->hover();
    for (QAction *pair : english->menu()->actions())
        QVERIFY(pair->isIconVisibleInMenu());
}

void TestClassicMainWindow::choosingPairSetsViewLanguages()
{
    RVMainWindow *window = newWindow();
    QMenu *menu = menuTitled(window, QStringLiteral("&Languages"));
    // The menu is empty of languages until this signal, so the search below would find no pair
    // without it.
    QMetaObject::invokeMethod(menu, "aboutToShow");
    QAction *pair = nullptr;
    for (QAction *entry : menu->actions()) {
        if (entry->menu() && entry->text() == QStringLiteral("French")) {
            for (QAction *target : entry->menu()->actions()) {
                if (target->text() == QStringLiteral("Italian"))
                    pair = target;
            }
        }
    }
    QVERIFY(pair);
    pair->trigger();
    QCOMPARE(window->editorView()->sourceLanguage().isoCode(), QStringLiteral("fr"));
    QCOMPARE(window->editorView()->targetLanguage().isoCode(), QStringLiteral("it"));
    // Choosing languages is not an edit, so closing this window would ask nothing.
    QVERIFY(!window->editorView()->isModified());

    // Switch Languages in the same menu switches; the pair handler ignores it.
    window->actionManager()->action(RVActionManager::SwitchLanguages)->trigger();
    // The pair was French to Italian, so a plain exchange gives "it" and "fr". Any other result
    // would mean that the pair handler had acted on this entry too.
    QCOMPARE(window->editorView()->sourceLanguage().isoCode(), QStringLiteral("it"));
    QCOMPARE(window->editorView()->targetLanguage().isoCode(), QStringLiteral("fr"));
}

void TestClassicMainWindow::spellingAsYouTypeFollowsSetting()
{
    // The setting is written before each window is built, because this test is about the state in
    // which a window's action starts.
    RVSettings::instance()->setSpellCheck(false);
    RVMainWindow *off = newWindow();
    QAction *action = off->actionManager()->action(RVActionManager::CheckSpellingAsYouType);
    QVERIFY(action->isCheckable());
    QVERIFY(!action->isChecked());
    RVSettings::instance()->setSpellCheck(true);
    RVMainWindow *on = newWindow();
    QVERIFY(on->actionManager()->action(RVActionManager::CheckSpellingAsYouType)->isChecked());
}

void TestClassicMainWindow::newWindowHasDefaultGeometryAndUntitledDocument()
{
    RVMainWindow *window = newWindow();
    // These are the values for a window without stored geometry. They are the starting point for
    // the next test, which has to use a different size.
    QCOMPARE(window->size(), QSize(800, 600));
    QCOMPARE(window->pos(), QPoint(200, 100));
    QCOMPARE(window->windowTitle(), QStringLiteral("untitled"));
    QCOMPARE(window->objectName(), QStringLiteral("MainWindow"));
    QVERIFY(!window->styleSheet().isEmpty());
    // An empty path means that the window has neither read nor written a file; such a window adds
    // nothing to the recent files.
    QVERIFY(window->windowFilePath().isEmpty());
}

void TestClassicMainWindow::closingStoresGeometryForNextWindow()
{
    RVMainWindow *window = newWindow();
    // Differs from the default of 800 by 600, so the next window can have this size only if it was
    // stored on closing.
    window->resize(640, 480);
    QVERIFY(window->close());
    RVMainWindow *next = newWindow();
    QCOMPARE(next->size(), QSize(640, 480));
}

void TestClassicMainWindow::closeQuestion_data()
{
    QTest::addColumn<int>("answer");
    // "closes" is the expected result of close(), and "saved" tells whether the file exists
    // afterwards. Discard gives true and false: the window goes, and nothing is written.
    QTest::addColumn<bool>("closes");
    QTest::addColumn<bool>("saved");

    QTest::newRow("Save writes the document and closes") << int(QMessageBox::Save) << true << true;
    QTest::newRow("Discard closes without saving") << int(QMessageBox::Discard) << true << false;
    QTest::newRow("Cancel keeps the window and its text") << int(QMessageBox::Cancel) << false << false;
}

void TestClassicMainWindow::closeQuestion()
{
    QFETCH(int, answer);
    QFETCH(bool, closes);
    QFETCH(bool, saved);
    // The number of the answer goes into the name, so no row finds a file written by another one.
    // Save is 0x0800, which gives "question-2048.rvd".
    const QString path = m_folder.filePath(QStringLiteral("question-%1.rvd").arg(answer));
    RVMainWindow *window = newWindow();
    // Becomes null when the window is deleted, so it can be asked safely after closing, unlike the
    // plain pointer.
    QPointer<RVMainWindow> watch = window;
    typeIntoSource(window, QStringLiteral("Guten Tag"));
    QVERIFY(window->editorView()->isModified());
    // Only a window that closes stores its geometry.
    omx::Settings *settings = omx::Settings::instance();
    // Emptied first, so that a geometry found later must come from this close().
    settings->setMainWindowGeometry(QByteArray());

    // An untitled document has no path, so saving asks for a name; this one will be the answer. In
    // the other two rows nobody asks for it.
    RVFileDialog::setNextFileName(path);
    QString question;
    // Has to come before close(), which returns only after the question has been answered.
    answerNextMessageBox(QMessageBox::StandardButton(answer), &question);
    const bool closed = window->close();
    QCOMPARE(closed, closes);
    QVERIFY(question.contains(QStringLiteral("untitled")));
    QCOMPARE(QFile::exists(path), saved);
    // A window that stays must leave the geometry empty. For Cancel, closes is false and isEmpty()
    // must be true.
    QCOMPARE(settings->mainWindowGeometry().isEmpty(), !closes);
    if (closes) {
        // Deletion follows some time after close() has returned, so the check waits for it.
        QTRY_VERIFY(watch.isNull());
    } else {
        QVERIFY(window->isVisible());
        // Cancel must keep the unsaved mark along with the text, or the next attempt to close
        // would ask nothing.
        QVERIFY(window->editorView()->isModified());
        QCOMPARE(window->findChild<RVTextEdit *>(QStringLiteral("sourceTextEdit"))->toPlainText(),
                 QStringLiteral("Guten Tag"));
    }
}

void TestClassicMainWindow::unmodifiedOrUnconfirmedWindowClosesWithoutQuestion()
{
    bool asked = false;
    QTimer watcher;
    // A question would run its own event loop, in which this timer fires and takes note of it. If
    // no question comes, close() returns at once and there is nothing to see.
    connect(&watcher, &QTimer::timeout, [&asked] {
        for (QWidget *widget : QApplication::topLevelWidgets()) {
            if (QMessageBox *box = qobject_cast<QMessageBox *>(widget)) {
                asked |= box->isVisible();
                // Answers an unexpected question, so that the test ends with a failed check
                // instead of waiting forever.
                if (box->isVisible())
                    box->button(QMessageBox::Discard)->click();
            }
        }
    });
    watcher.start(10);

    RVMainWindow *unmodified = newWindow();
    QVERIFY(unmodified->close());

    // The second window is modified, so the setting alone must keep the question away; the first
    // one was closed with the default setting.
    RVSettings::instance()->setConfirmOnQuit(false);
    RVMainWindow *unconfirmed = newWindow();
    typeIntoSource(unconfirmed, QStringLiteral("Hallo"));
    QVERIFY(unconfirmed->close());
    QVERIFY(!asked);
}

void TestClassicMainWindow::saveOnUntitledAsksForNameAndCancelKeepsWindow()
{
    RVMainWindow *window = newWindow();
    typeIntoSource(window, QStringLiteral("Hallo"));
    // An empty name stands for a file dialog that the user cancelled.
    RVFileDialog::setNextFileName(QString());
    answerNextMessageBox(QMessageBox::Save);
    // Save was chosen, but no name was given. The window must stay open, because the text has not
    // been stored anywhere.
    QVERIFY(!window->close());
    // Asked exactly once: cancelling does not bring the file dialog up again.
    QCOMPARE(RVFileDialog::requests().size(), 1);
    QCOMPARE(RVFileDialog::requests().first().caption, QStringLiteral("Save Translation Document as"));
    QVERIFY(window->isVisible());
}

void TestClassicMainWindow::recentFileIsLastFileReadOrWritten()
{
    const QString document = m_folder.filePath(QStringLiteral("recent.rvd"));
    const QString text = m_folder.filePath(QStringLiteral("recent-translation.txt"));
    RVMainWindow *window = newWindow();
    typeIntoSource(window, QStringLiteral("Hallo"));
    RVFileDialog::setNextFileName(document);
    // FileSaveAs asks for a name in any case. The window then takes the path and the title of the
    // document.
    window->actionManager()->action(RVActionManager::FileSaveAs)->trigger();
    QVERIFY(QFile::exists(document));
    QCOMPARE(window->windowFilePath(), document);
    QCOMPARE(window->windowTitle(), QStringLiteral("recent.rvd"));

    // Exporting the translation makes that text file the window's last file;
    // the document keeps its own path for Save.
    RVFileDialog::setNextFileName(text);
    window->actionManager()->action(RVActionManager::SaveTranslation)->trigger();
    QVERIFY(QFile::exists(text));
    QCOMPARE(window->windowFilePath(), text);
    QCOMPARE(window->editorView()->filePath(), document);

    QPointer<RVMainWindow> watch = window;
    QVERIFY(window->close());
    // The recent files are read once the window is gone, so that whatever closing writes is in
    // place by then.
    QTRY_VERIFY(watch.isNull());
    // value(0) gives an empty string for an empty list, so a missing entry fails the comparison
    // rather than stopping the program. The entry is the exported text, the file used last, and
    // not the document.
    QCOMPARE(RVSettings::instance()->recentFiles().value(0), text);
}

void TestClassicMainWindow::windowWithoutFileAddsNoRecentFile()
{
    // Starts with one entry, so the comparison at the end would notice an empty entry being added
    // as well as the old one being lost.
    RVSettings::instance()->setRecentFiles({ m_folder.filePath(QStringLiteral("earlier.rvd")) });
    QPointer<RVMainWindow> window = newWindow();
    QVERIFY(window->windowFilePath().isEmpty());
    QVERIFY(window->close());
    QTRY_VERIFY(window.isNull());
    QCOMPARE(RVSettings::instance()->recentFiles(), QStringList({ m_folder.filePath(QStringLiteral("earlier.rvd")) }));
}

void TestClassicMainWindow::editCommandsWithoutPaneDoNothing()
{
    RVMainWindow *window = newWindow();
    RVTextEdit *source = window->findChild<RVTextEdit *>(QStringLiteral("sourceTextEdit"));
    source->setPlainText(QStringLiteral("unchanged"));
    QVERIFY(!window->editorView()->activeTextEdit());
    // The slots are called directly, since triggering a disabled action does nothing and would not
    // reach them. invokeMethod gives false for a slot that does not exist, so a renamed one is
    // noticed.
    for (const char *slot : { "editUndo", "editRedo", "editCut", "editPaste", "editDelete", "editSelectAll" })
        QVERIFY(QMetaObject::invokeMethod(window, slot));
    QCOMPARE(source->toPlainText(), QStringLiteral("unchanged"));
}

void TestClassicMainWindow::newsletterRequestReachesOneWindow()
{
    // Several windows are open and the command is given in the middle one, so an answer from
    // either of the others would raise the count.
    QList<RVMainWindow *> windows { newWindow(), newWindow(), newWindow() };
    int dialogs = 0;
    QTimer counter;
    connect(&counter, &QTimer::timeout, [&dialogs] {
        for (QWidget *widget : QApplication::topLevelWidgets()) {
            if (qobject_cast<omx::SubscriptionDialog *>(widget) && widget->isVisible()) {
                // Each dialog is counted and closed at once, so one dialog is not counted again on
                // the next tick.
                ++dialogs;
                widget->close();
            }
        }
    });
    counter.start(20);
    windows.at(1)->actionManager()->action(RVActionManager::SubscribeNewsletter)->trigger();
    // About ten ticks of the counter, enough for a second dialog to show up and be counted.
    QTest::qWait(200);
    QCOMPARE(dialogs, 1);
}

void TestClassicMainWindow::newAlwaysMakesAnotherWindow()
{
    RVMainWindow *first = newWindow();
    QVERIFY(!first->editorView()->isModified());
    // The first window is untouched and could have been used again. Each command must make a
    // window all the same, so one and two more give three.
    first->actionManager()->action(RVActionManager::FileNew)->trigger();
    first->actionManager()->action(RVActionManager::FileNew)->trigger();
    QCOMPARE(static_cast<RVApplication *>(qApp)->mainWindows().size(), 3);
}

void TestClassicMainWindow::documentAlreadyShownOpensNoWindow()
{
    RVApplication *application = static_cast<RVApplication *>(qApp);
    const QString path = m_folder.filePath(QStringLiteral("shown.rvd"));
    RVMainWindow *writer = newWindow();
    typeIntoSource(writer, QStringLiteral("Hallo"));
    QVERIFY(writer->saveFile(path, RVEditorView::DocumentContent));
    // Saving has cleared the unsaved mark, so closing asks nothing here.
    QVERIFY(writer->close());
    // The list must be empty before the document is opened, or the count of 1 below could include
    // the window that wrote it.
    QTRY_VERIFY(application->mainWindows().isEmpty());

    application->openDocument(path);
    QCOMPARE(application->mainWindows().size(), 1);
    RVMainWindow *reader = qobject_cast<RVMainWindow *>(application->mainWindows().first());
    QCOMPARE(reader->windowTitle(), QStringLiteral("shown.rvd"));
    QCOMPARE(reader->findChild<RVTextEdit *>(QStringLiteral("sourceTextEdit"))->toPlainText(), QStringLiteral("Hallo"));
    // The same file again: the window that shows it is enough.
    application->openDocument(path);
    QCOMPARE(application->mainWindows().size(), 1);
}

// A window that exported a text file still shows its document: opening the
// document raises it, and the text file opens as text in a window of its own.
void TestClassicMainWindow::documentIsFoundByItsOwnPath()
{
    RVApplication *application = static_cast<RVApplication *>(qApp);
    const QString document = m_folder.filePath(QStringLiteral("own.rvd"));
    const QString text = m_folder.filePath(QStringLiteral("own-source.txt"));
    RVMainWindow *window = newWindow();
    typeIntoSource(window, QStringLiteral("Guten Morgen"));
    QVERIFY(window->saveFile(document, RVEditorView::DocumentContent));
    // The export moves the window's file path to the text file. A search by that path would
    // therefore miss the document, which is the case under test.
    QVERIFY(window->saveFile(text, RVEditorView::SourceContent));
    QCOMPARE(window->windowFilePath(), text);
    RVMainWindow *other = newWindow();
    // Another window has to be in front first; otherwise the check that the document's window is
    // raised could pass without anything happening.
    QTRY_VERIFY(other->isActiveWindow());

    application->openDocument(document);
    QCOMPARE(application->mainWindows().size(), 2);
    QTRY_VERIFY(window->isActiveWindow());

    // The path equals windowFilePath() of the first window, and still a new window must open,
    // since that window shows the document and not the text.
    application->openDocument(text);
    QCOMPARE(application->mainWindows().size(), 3);
    RVMainWindow *opened = qobject_cast<RVMainWindow *>(application->mainWindows().last());
    QVERIFY(opened != window && opened != other);
    QCOMPARE(opened->findChild<RVTextEdit *>(QStringLiteral("sourceTextEdit"))->toPlainText(),
             QStringLiteral("Guten Morgen"));
    // The text went into the source pane of an untitled document, so Save will ask for a name and
    // not write over the text file.
    QVERIFY(opened->editorView()->filePath().isEmpty());
}

void TestClassicMainWindow::failedOpenMakesNoWindow_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("hint");

    for (const auto &entry : BrokenDocument::all()) {
        const BrokenDocument &document = entry.second;
        // Takes the entries that are expected to fail and are named like documents. The message
        // and hint come with the entry, in the wording of this edition.
        if (document.outcome != BrokenDocument::Outcome::Opens && document.fileName.endsWith(QLatin1String(".rvd")))
            QTest::newRow(entry.first.constData()) << document.path() << document.expectedMessage(RVEdition::Classic)
                                                   << document.expectedHint(RVEdition::Classic);
    }
    // No test creates these files. A document reports "cannot open" and a text file "cannot read",
    // while the hint is the system's own message.
    QTest::newRow("a missing document") << m_folder.filePath(QStringLiteral("gone.rvd"))
                                        << "Sorry, cannot open file \"gone.rvd\"."
                                        << "No such file or directory";
    QTest::newRow("a missing text file") << m_folder.filePath(QStringLiteral("gone.txt"))
                                         << "Sorry, cannot read file \"gone.txt\"."
                                         << "No such file or directory";
    // Only the path is given here; the test itself makes the FIFO. Opening a FIFO for reading
    // waits until somebody writes to it, so a program that tried would hang.
    QTest::newRow("a FIFO named like a text file: never read")
        << m_folder.filePath(QStringLiteral("fifo.txt")) << "Sorry, cannot read file \"fifo.txt\"."
        << "It is not a regular file.";
}

void TestClassicMainWindow::failedOpenMakesNoWindow()
{
    QFETCH(QString, path);
    QFETCH(QString, message);
    QFETCH(QString, hint);

    RVApplication *application = static_cast<RVApplication *>(qApp);
    // mkfifo fails when the name is taken, so it is called only if nothing is there yet. Mode 0600
    // lets the owner read and write it.
    if (path.endsWith(QLatin1String("fifo.txt")) && !QFileInfo::exists(path))
        QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
    RVMainWindow *window = newWindow();
    // An open window with unsaved text shows whether a failed open reuses or changes a window that
    // is already there.
    typeIntoSource(window, QStringLiteral("Kept"));

    // Must exist before the document is opened, so that the box is recorded and does not wait for
    // a user.
    MessageBoxRecorder boxes;
    application->openDocument(path);
    QTRY_COMPARE(boxes.boxes().size(), 1);
    QCOMPARE(boxes.boxes().first().text, message);
    QCOMPARE(boxes.boxes().first().hint, hint);
    // Compares the windows themselves and not just their number, so replacing the old window would
    // fail too.
    QCOMPARE(application->mainWindows(), QList<QMainWindow *>({ window }));
    QCOMPARE(window->findChild<RVTextEdit *>(QStringLiteral("sourceTextEdit"))->toPlainText(), QStringLiteral("Kept"));
}

void TestClassicMainWindow::listOfMissingFilesShowsOneBox()
{
    RVApplication *application = static_cast<RVApplication *>(qApp);
    const QString text = m_folder.filePath(QStringLiteral("there.txt"));
    {
        // The inner block closes the file before openFiles reads it, which also writes out what
        // was buffered.
        QFile file(text);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("There");
    }
    QStringList paths;
    for (int i = 0; i < 200; ++i)
        paths << m_folder.filePath(QStringLiteral("missing-%1.txt").arg(i));
    // The file that exists goes between missing-99 and missing-100, so failures come both before
    // and after it. The list has 201 paths, 200 of which fail.
    paths.insert(100, text);
    RVMainWindow *window = newWindow();

    MessageBoxRecorder boxes;
    application->openFiles(paths);
    // One box for the list, whatever its length.
    QStringList expected { QStringLiteral("200 files could not be opened.") };
    // The box names the first MaxListedFailures files and then counts the rest. The 190 below goes
    // with a limit of 10, since 200 - 10 = 190; a change of the limit needs a new number there.
    // That makes 12 lines with the headline.
    for (int i = 0; i < omq::QtSingleApplication::MaxListedFailures; ++i)
        expected << QStringLiteral("Sorry, cannot read file \"missing-%1.txt\". No such file or directory").arg(i);
    expected << QStringLiteral("... and 190 more.");
    QTRY_COMPARE(boxes.lines(), expected);
    // The one file that is there has the only new window.
    QCOMPARE(application->mainWindows().size(), 2);
    // The window from before stays first and is not used for the file; the new window comes last.
    QVERIFY(application->mainWindows().first() == window);
    QCOMPARE(
        application->mainWindows().last()->findChild<RVTextEdit *>(QStringLiteral("sourceTextEdit"))->toPlainText(),
        QStringLiteral("There"));
}

void TestClassicMainWindow::aboutBoxNamesTheProduct()
{
    RVMainWindow *window = newWindow();
    QStringList texts;
    // The about box holds up trigger() until it is closed. The timer fires in the box's event
    // loop, collects the labels and then rejects the box, which lets the test go on.
    QTimer::singleShot(100, [&texts] {
        for (QWidget *widget : QApplication::topLevelWidgets()) {
            if (omx::AboutDialog *about = qobject_cast<omx::AboutDialog *>(widget)) {
                for (QLabel *label : about->findChildren<QLabel *>())
                    texts << label->text();
                about->reject();
            }
        }
    });
    window->actionManager()->action(RVActionManager::About)->trigger();
    QVERIFY(texts.contains(QStringLiteral("ombrel Rilvane")));
}

void TestClassicMainWindow::aboutBoxCreditsAreTheClassicEdition_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("credit");
    // The locale is set as the default of the process, and the expected sentence is the one for
    // that language.
    QTest::newRow("in English") << "en_US"
                                << "Built with Qt and Hunspell.";
    QTest::newRow("in German") << "de_DE"
                               << "Erstellt mit Qt und Hunspell.";
}

// This edition drives no web page: its credits name what it is built with,
// in the language of the interface.
void TestClassicMainWindow::aboutBoxCreditsAreTheClassicEdition()
{
    QFETCH(QString, locale);
    QFETCH(QString, credit);
    // A default-constructed QLocale is a copy of the current default, so this keeps the value to
    // go back to.
    const QLocale before;
    // Set before the window is built, so that the window and its about box both start in the
    // chosen language.
    QLocale::setDefault(QLocale(locale));
    RVMainWindow *window = newWindow();
    QString credits;
    QTimer::singleShot(100, [&credits] {
        for (QWidget *widget : QApplication::topLevelWidgets()) {
            if (omx::AboutDialog *about = qobject_cast<omx::AboutDialog *>(widget)) {
                credits = about->findChild<QTextBrowser *>(QStringLiteral("creditsBrowser"))->toPlainText();
                about->reject();
            }
        }
    });
    window->actionManager()->action(RVActionManager::About)->trigger();
    // Put back before the checks, because a failed check leaves the function at once and would
    // carry the locale over to later tests.
    QLocale::setDefault(before);
    // The credits themselves are printed on failure, so the log shows which text the box had.
    QVERIFY2(credits.contains(credit), qPrintable(credits));
    QVERIFY2(!credits.contains(QStringLiteral("WebKit")), qPrintable(credits));
    QVERIFY2(!credits.contains(QStringLiteral("jQuery")), qPrintable(credits));
}

void TestClassicMainWindow::spellingDialogIsKeptAndLooksAtOnce()
{
    RVMainWindow *window = newWindow();
    QComboBox *from = window->findChild<QComboBox *>(QStringLiteral("sourceLanguagePopup"));
    // The typed sentence is English, while a new document detects its language; the source side is
    // therefore set first.
    from->setCurrentIndex(from->findText(QStringLiteral("English")));
    typeIntoSource(window, QStringLiteral("The cat sat on teh mat and wnet home."));
    window->actionManager()->action(RVActionManager::SpellingDialog)->trigger();
    RVSpellCheckDialog *dialog = window->findChild<RVSpellCheckDialog *>();
    QVERIFY(dialog);
    QVERIFY(dialog->isVisible());
    // Of the two misspelled words, "teh" comes before "wnet". It must be there as soon as the
    // dialog shows, without a button being pressed.
    QCOMPARE(dialog->findChild<QLineEdit *>(QStringLiteral("m_misspellLineEdit"))->text(), QStringLiteral("teh"));
    dialog->close();
    window->actionManager()->action(RVActionManager::SpellingDialog)->trigger();
    // Closing only hides the dialog. The second command has to show the same one again, so there
    // is still just one child of this type.
    QCOMPARE(window->findChildren<RVSpellCheckDialog *>().size(), 1);
    QVERIFY(dialog->isVisible());
}

void TestClassicMainWindow::acceptedPreferencesReachTheWindow_data()
{
    QTest::addColumn<int>("id");
    QTest::addColumn<bool>("accept");
    // Options and Language Preferences open the same kind of dialog, so both must pass an accepted
    // change on. The Cancel row shows that a refused one goes nowhere.
    QTest::newRow("Options..., OK") << int(RVActionManager::Options) << true;
    QTest::newRow("Language Preferences..., OK") << int(RVActionManager::LanguagePreferences) << true;
    QTest::newRow("Options..., Cancel") << int(RVActionManager::Options) << false;
}

void TestClassicMainWindow::acceptedPreferencesReachTheWindow()
{
    QFETCH(int, id);
    QFETCH(bool, accept);
    RVSettings::instance()->setSpellCheck(true);
    RVMainWindow *window = newWindow();
    QAction *spelling = window->actionManager()->action(RVActionManager::CheckSpellingAsYouType);
    QVERIFY(spelling->isChecked());
    bool shown = false;
    // Started before the action is triggered, since the dialog holds up trigger() until one of its
    // buttons is clicked.
    QTimer::singleShot(100, [&shown, accept] {
        for (QWidget *widget : QApplication::topLevelWidgets()) {
            RVPreferencesDialog *dialog = qobject_cast<RVPreferencesDialog *>(widget);
            if (!dialog || !dialog->isVisible())
                continue;
            shown = true;
            // Unticked in the Cancel row as well, so that there is a change for Cancel to throw
            // away.
            dialog->findChild<QCheckBox *>(QStringLiteral("m_checkSpellingCheckBox"))->setChecked(false);
            for (QPushButton *button : dialog->findChildren<QPushButton *>()) {
                if (button->text() == (accept ? QStringLiteral("OK") : QStringLiteral("Cancel")))
                    button->click();
            }
        }
    });
    window->actionManager()->action(id)->trigger();
    // Without this the Cancel row would also pass if no dialog had opened, because the setting
    // would simply have stayed as it was.
    QVERIFY(shown);
    // The setting began as true. With OK, accept is true and the setting must now be false; with
    // Cancel it must still be true. The action in the open window has to show the same value.
    QCOMPARE(RVSettings::instance()->spellCheck(), !accept);
    QCOMPARE(spelling->isChecked(), !accept);
}

// The macro supplies the program's main function. The moc output included below belongs to the
// class declared in this .cpp file.
RV_APPLICATION_TEST_MAIN(TestClassicMainWindow)
#include "TestClassicMainWindow.moc"
