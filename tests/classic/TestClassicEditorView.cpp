// The classic editor view in a stand-in of its main window, translating
// through the network translator against a loopback stand-in of the service.

#include "ClassicEditorFixture.h"
#include "classic/RVApplication.h"
#include "common/RVSettings.h"
#include "common/RVSpellCheckDialog.h"
#include "support/ApplicationTestMain.h"
#include "support/EditorViewCases.h"
#include "support/TranslationApiServer.h"

#include "omx/WebLanguageManager.h"
#include "omx/web/GoogleTranslator.h"

#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QPushButton>
#include <QSignalSpy>
#include <QToolButton>
#include <QtTest>

namespace {

// Entries are matched by the code in their item data, so neither their order nor their shown text
// matters, and the first match wins. setCurrentIndex changes the selection as a pick would, so the
// view's own handlers run. With no match, QFAIL marks the test failed but returns from this
// function only; the calling test goes on.
void selectLanguage(QComboBox *popup, const QString &isoCode)
{
    for (int i = 0; i < popup->count(); ++i) {
        if (popup->itemData(i).value<omx::WebLanguage>().isoCode() == isoCode) {
            popup->setCurrentIndex(i);
            return;
        }
    }
    QFAIL(qPrintable("no pop-up entry for " + isoCode));
}

} // namespace

// Qt Test runs init() and cleanup() around every test and every data row, so each case gets a
// window of its own. The loopback server is shared by all of them and is set back in init().
class TestClassicEditorView : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void formDiffersFromRilvanes();
    void newDocumentIsUntitledWithTheDefaultLanguages();
    void emptyNameIsUntitledAndAlwaysAnnounced();
    void translateDependsOnTheSourceTextAlone();
    void noSwitchingFromAutomaticDetection();
    void languageChangeLeavesTheDocumentUnmodified();
    void switchLanguagesTradesTextsAndLanguages();
    void switchLanguagesKeepsTheUnsavedMark_data();
    void switchLanguagesKeepsTheUnsavedMark();
    void replacementIsOneUndoStep_data();
    void replacementIsOneUndoStep();
    void enablingWithoutActivePane_data();
    void enablingWithoutActivePane();
    void enablingWithActivePane_data();
    void enablingWithActivePane();
    void editActionsFollowTheActivePane();
    void focusLeavingAPaneKeepsItActive();
    void translatesThroughTheService();
    void formattedSourceIsTranslatedAsPlainText();
    void failedTranslationGoesToTheWindow();
    void secondTranslateWhileOneRunsShowsOnlyTheSecond();
    void equalLanguagesCopyWithoutTheService();
    void transliterationPictureFollowsTheCheckBox();
    void checkBoxFollowsTheTargetsTransliteration_data();
    void checkBoxFollowsTheTargetsTransliteration();
    void spellingDialogWalksThePanes();
    void unknownLanguageLeavesThePopUpWithoutEntry();
    void reloadedSettingsReachPanesAndAction();

private:
    RVEditorView *view() const { return m_window->view; }
    // Both the object name and the type must match, or findChild gives null. A widget renamed in
    // the form has to be renamed here too.
    template<typename T> T *child(const char *name) const { return view()->findChild<T *>(QString::fromLatin1(name)); }
    RVTextEdit *source() const { return child<RVTextEdit>("sourceTextEdit"); }
    RVTextEdit *translation() const { return child<RVTextEdit>("targetTextEdit"); }
    // The view as the cases of both programs' editor views see it.
    EditorViewCases::View subject() const
    {
        // The lambdas below keep plain pointers to the view and the window, so a subject must not
        // be used after its own test: cleanup() deletes the window.
        RVEditorView *raw = view();
        EditorViewCases::View subject;
        subject.edition = RVEdition::Classic;
        subject.view = raw;
        subject.source = source();
        subject.translation = translation();
        subject.translate = [raw] { raw->translate(); };
        subject.translateText = [raw](const QString &text) { raw->translate(text); };
        subject.switchLanguages = [raw] { raw->switchLanguages(); };
        ClassicEditorWindow *window = m_window.data();
        subject.isEnabled = [window](RVEditorViewBase::EditCommand command) {
            // Built on first use and then kept. value() gives 0 for a command that has no entry,
            // so a command added to the shared cases needs a row here as well.
            static const QMap<RVEditorViewBase::EditCommand, int> ids = {
                { RVEditorViewBase::EditCommand::Undo, RVActionManager::EditUndo },
                { RVEditorViewBase::EditCommand::Redo, RVActionManager::EditRedo },
                { RVEditorViewBase::EditCommand::Cut, RVActionManager::EditCut },
                { RVEditorViewBase::EditCommand::Copy, RVActionManager::EditCopy },
                { RVEditorViewBase::EditCommand::Paste, RVActionManager::EditPaste },
                { RVEditorViewBase::EditCommand::Delete, RVActionManager::EditDelete },
                { RVEditorViewBase::EditCommand::SelectAll, RVActionManager::EditSelectAll }
            };
            return window->isEnabled(ids.value(command));
        };
        subject.isTranslateEnabled = [window] { return window->isEnabled(RVActionManager::Translate); };
        return subject;
    }

    // Declared before m_window and therefore destroyed after it, so the server outlives a window
    // that may still have a request running.
    QScopedPointer<TranslationApiServer> m_server;
    QScopedPointer<ClassicEditorWindow> m_window;
};

// The server is started once for the whole class. If it does not start, Qt Test skips the test
// functions instead of running them without a service.
void TestClassicEditorView::initTestCase()
{
    m_server.reset(new TranslationApiServer);
    QVERIFY(m_server->start());
}

void TestClassicEditorView::init()
{
    // Clearing also removes the service address, so the address is set after it, and both steps
    // come before the window is built. Nothing that an earlier test stored reaches the new view.
    RVSettings::instance()->settings()->clear();
    RVSettings::instance()->setValue(omx::GoogleTranslator::ServiceUrlKey, m_server->baseUrl().toString());
    m_server->setMode(TranslationApiServer::Serve);
    m_server->setDelay(0);
    m_server->clearRequests();
    m_window.reset(new ClassicEditorWindow);
    m_window->show();
    // Clicks, key presses and focus changes need a window that is really on the screen. Being
    // exposed is less than being active; a test that needs the active window waits for that
    // itself.
    QVERIFY(QTest::qWaitForWindowExposed(m_window.data()));
}

// Runs after a failed test too, so no window is left when the next init() clears the settings.
void TestClassicEditorView::cleanup()
{
    m_window.reset();
}

void TestClassicEditorView::formDiffersFromRilvanes()
{
    QCOMPARE(child<QLabel>("poweredBy")->text(), QString("Powered by"));
    QLabel *logo = child<QLabel>("googleLogo");
    QVERIFY(logo);
    QVERIFY(!logo->pixmap(Qt::ReturnByValue).isNull());
    // indexOf gives -1 for a widget that is not in the layout, so this also fails when the logo
    // stands elsewhere in the form.
    QVERIFY(child<QHBoxLayout>("horizontalLayout")->indexOf(logo)
            > child<QHBoxLayout>("horizontalLayout")->indexOf(child<QLabel>("poweredBy")));
    QVERIFY(child<QHBoxLayout>("horizontalLayout_2"));
    QCOMPARE(child<QCheckBox>("transliterationCheckBox")->toolTip(),
             QString("Show or hide the transliteration of the last translation"));
    // isHidden asks about the button itself. A check of isVisible would also be satisfied by a
    // hidden parent.
    QVERIFY(child<QToolButton>("speakButton")->isHidden());
    // The pop-ups and the check box can take the focus.
    for (const char *name : { "sourceLanguagePopup", "targetLanguagePopup", "transliterationCheckBox" })
        QVERIFY2(child<QWidget>(name)->focusPolicy() != Qt::NoFocus, name);
    // The tab order leads from the source pop-up straight into the source pane. The cast gives
    // QCOMPARE the same pointer type on both sides.
    QCOMPARE(child<QWidget>("sourceLanguagePopup")->nextInFocusChain(), static_cast<QWidget *>(source()));
}

void TestClassicEditorView::newDocumentIsUntitledWithTheDefaultLanguages()
{
    QCOMPARE(view()->documentName(), QString("untitled"));
    QCOMPARE(view()->filePath(), QString());
    // A list of exactly one title: building the view announces the name once, and a second
    // announcement would fail here.
    QCOMPARE(m_window->titles, QStringList("untitled"));
    // "--" is the code of automatic detection, the first entry of the source pop-up.
    QCOMPARE(view()->sourceLanguage().isoCode(), QString("--"));
    QCOMPARE(view()->targetLanguage().isoCode(), QString("de"));
    QCOMPARE(child<QComboBox>("sourceLanguagePopup")->currentIndex(), 0);
    QCOMPARE(child<QComboBox>("targetLanguagePopup")->currentData().value<omx::WebLanguage>().isoCode(), QString("de"));
    QCOMPARE(source()->language(), QString("--"));
    QCOMPARE(translation()->language(), QString("de"));
    QVERIFY(!view()->isModified());
}

void TestClassicEditorView::emptyNameIsUntitledAndAlwaysAnnounced()
{
    // Three calls must give three signals, though the second one repeats the name. The entry at
    // index 2 belongs to the empty name, which is announced as "untitled".
    QSignalSpy names(view(), &RVEditorView::notifyNameChanged);
    view()->setDocumentName("letter.rvd");
    view()->setDocumentName("letter.rvd");
    view()->setDocumentName(QString());
    QCOMPARE(names.count(), 3);
    QCOMPARE(names.at(2).first().toString(), QString("untitled"));
    // No such file is created. The document name is the last part of the path, and the window's
    // title follows it.
    view()->setFileName("/tmp/folder/notes.rvd");
    QCOMPARE(view()->documentName(), QString("notes.rvd"));
    QCOMPARE(view()->filePath(), QString("/tmp/folder/notes.rvd"));
    QCOMPARE(m_window->titles.last(), QString("notes.rvd"));
}

// Text in the translation pane must enable neither the button nor the action. Both are checked at
// each step, since they are separate objects that have to agree.
void TestClassicEditorView::translateDependsOnTheSourceTextAlone()
{
    QPushButton *translate = child<QPushButton>("m_translateButton");
    QVERIFY(!translate->isEnabled());
    translation()->setFocus();
    QTest::keyClicks(translation(), "only here");
    QVERIFY(!translate->isEnabled());
    QVERIFY(!m_window->isEnabled(RVActionManager::Translate));

    source()->setFocus();
    QTest::keyClicks(source(), "x");
    QVERIFY(translate->isEnabled());
    QVERIFY(m_window->isEnabled(RVActionManager::Translate));
    // One typed character and one Backspace cross the border between empty and not empty in both
    // directions.
    QTest::keyClick(source(), Qt::Key_Backspace);
    QVERIFY(!translate->isEnabled());
    QVERIFY(!m_window->isEnabled(RVActionManager::Translate));
}

// The action is on exactly while the source language is a definite one. Index 0 brings automatic
// detection back and must turn the action off again.
void TestClassicEditorView::noSwitchingFromAutomaticDetection()
{
    QVERIFY(!m_window->isEnabled(RVActionManager::SwitchLanguages));
    selectLanguage(child<QComboBox>("sourceLanguagePopup"), "en");
    QVERIFY(m_window->isEnabled(RVActionManager::SwitchLanguages));
    QCOMPARE(view()->sourceLanguage().isoCode(), QString("en"));
    child<QComboBox>("sourceLanguagePopup")->setCurrentIndex(0);
    QVERIFY(!m_window->isEnabled(RVActionManager::SwitchLanguages));
}

// init() leaves an unmodified document, so a mark found at the end could come only from the two
// language changes.
void TestClassicEditorView::languageChangeLeavesTheDocumentUnmodified()
{
    selectLanguage(child<QComboBox>("targetLanguagePopup"), "fr");
    selectLanguage(child<QComboBox>("sourceLanguagePopup"), "en");
    QCOMPARE(view()->targetLanguage().isoCode(), QString("fr"));
    QCOMPARE(translation()->language(), QString("fr"));
    QVERIFY(!view()->isModified());
}

void TestClassicEditorView::switchLanguagesTradesTextsAndLanguages()
{
    EditorViewCases::switchTradesTextsAndLanguages(subject(), child<QComboBox>("sourceLanguagePopup"),
                                                   child<QComboBox>("targetLanguagePopup"));
}

// Qt Test calls this once to fill the table, then runs the test of the same name for each row. The
// rows come from the cases that both editions share.
void TestClassicEditorView::switchLanguagesKeepsTheUnsavedMark_data()
{
    EditorViewCases::addKeepModifiedRows();
}

void TestClassicEditorView::switchLanguagesKeepsTheUnsavedMark()
{
    EditorViewCases::runKeepModified(subject());
}

void TestClassicEditorView::replacementIsOneUndoStep_data()
{
    EditorViewCases::addRows();
}

void TestClassicEditorView::replacementIsOneUndoStep()
{
    QFETCH(int, command);
    // A definite source language keeps Switch Languages available, which automatic detection turns
    // off.
    selectLanguage(child<QComboBox>("sourceLanguagePopup"), "en");
    EditorViewCases::run(subject(), command);
}

void TestClassicEditorView::enablingWithoutActivePane_data()
{
    EditorViewCases::addEnablingWithoutPaneRows();
}

// A newly built view has no active pane, so the shared case starts from that state without any
// preparation here.
void TestClassicEditorView::enablingWithoutActivePane()
{
    EditorViewCases::runEnablingWithoutPane(subject());
}

void TestClassicEditorView::enablingWithActivePane_data()
{
    EditorViewCases::addEnablingWithPaneRows();
}

void TestClassicEditorView::enablingWithActivePane()
{
    EditorViewCases::runEnablingWithPane(subject());
}

// The text-size commands need no active pane; a click makes a pane active,
// and setActiveEdit gives it the focus.
void TestClassicEditorView::editActionsFollowTheActivePane()
{
    // Setting the text from code makes no pane active, as the next line checks. The commands in
    // the loop must be enabled even so.
    source()->setPlainText("some words");
    QVERIFY(!view()->activeTextEdit());
    for (int id : { RVActionManager::ZoomIn, RVActionManager::ZoomOut, RVActionManager::ZoomReset,
                    RVActionManager::MakeTextBigger, RVActionManager::MakeTextSmaller, RVActionManager::ActualTextSize,
                    RVActionManager::TextFont })
        QVERIFY(m_window->isEnabled(id));

    // The click goes to the viewport, because that is the child widget of a scroll area which
    // receives mouse events.
    QTest::mouseClick(source()->viewport(), Qt::LeftButton);
    QCOMPARE(view()->activeTextEdit(), source());
    QCOMPARE(view()->activeEditKind(), int(RVSpellCheckView::SourceEdit));
    QVERIFY(m_window->isEnabled(RVActionManager::EditSelectAll));

    QCOMPARE(view()->setActiveEdit(RVSpellCheckView::TranslationEdit), translation());
    QCOMPARE(view()->activeEditKind(), int(RVSpellCheckView::TranslationEdit));
    // The focus may arrive through the event loop after setActiveEdit has returned, hence the
    // waiting check.
    QTRY_VERIFY(translation()->hasFocus());
    // A kind that names neither pane falls back to the source pane.
    QCOMPARE(view()->setActiveEdit(5), source());
}

void TestClassicEditorView::focusLeavingAPaneKeepsItActive()
{
    source()->setPlainText("keep me");
    QSignalSpy active(view(), &RVEditorView::notifyActiveTextEditDidChanged);
    QTest::mouseClick(source()->viewport(), Qt::LeftButton);
    QTRY_VERIFY(source()->hasFocus());
    // One click announces the active pane once, although it brings both a mouse press and the
    // focus.
    QCOMPARE(active.count(), 1);
    // Cut needs a selection. Without this the check of EditCut further down would say nothing
    // about the active pane.
    source()->selectAll();

    child<QComboBox>("targetLanguagePopup")->setFocus(Qt::TabFocusReason);
    QTRY_VERIFY(!source()->hasFocus());
    QCOMPARE(view()->activeTextEdit(), source());
    QVERIFY(m_window->isEnabled(RVActionManager::EditCut));

    // Tabbing back into a pane makes it active again, for every reason.
    source()->setFocus(Qt::TabFocusReason);
    // The source pane was still the active one, so the second signal shows that getting the focus
    // is announced even when the pane stays the same.
    QTRY_COMPARE(active.count(), 2);
}

void TestClassicEditorView::translatesThroughTheService()
{
    selectLanguage(child<QComboBox>("sourceLanguagePopup"), "en");
    source()->setFocus();
    QTest::keyClicks(source(), "Good morning. How are you?");
    QTest::mouseClick(child<QPushButton>("m_translateButton"), Qt::LeftButton);
    // The server answers with the text in upper case, which tells a translation from a plain copy.
    // The answer comes over a socket, so the check waits for it.
    QTRY_COMPARE(translation()->toPlainText(), QString("GOOD MORNING. HOW ARE YOU?"));
    QVERIFY(translation()->isModified());
    // "sl" and "tl" carry the source and target codes: "en" chosen above, "de" from the default
    // settings.
    const QUrlQuery query = m_server->queries().last();
    QCOMPARE(query.queryItemValue("sl"), QString("en"));
    QCOMPARE(query.queryItemValue("tl"), QString("de"));
    QVERIFY(m_window->errors.isEmpty());
}

void TestClassicEditorView::formattedSourceIsTranslatedAsPlainText()
{
    selectLanguage(child<QComboBox>("sourceLanguagePopup"), "en");
    QMimeData *data = new QMimeData;
    data->setHtml("<p><b>Bold</b> and <i>italic</i></p>");
    // The clipboard takes ownership of the data, so it is not deleted here.
    QApplication::clipboard()->setMimeData(data);
    source()->paste();
    // Shows that the pane really holds formatting; otherwise the check for plain text below would
    // prove nothing.
    QVERIFY(source()->toHtml().contains("font-weight:600"));
    view()->translate();
    QTRY_COMPARE(m_server->texts().size(), 1);
    QCOMPARE(m_server->texts().first(), QString("Bold and italic"));
    QTRY_COMPARE(translation()->toPlainText(), QString("BOLD AND ITALIC"));
}

void TestClassicEditorView::failedTranslationGoesToTheWindow()
{
    selectLanguage(child<QComboBox>("sourceLanguagePopup"), "en");
    // A text already in the pane makes it visible whether a failed translation touches it.
    translation()->setPlainText("earlier");
    m_server->setMode(TranslationApiServer::RateLimit);
    // This overload puts the text into the source pane before it translates, so the pane holds
    // "Hello." even though the request fails.
    view()->translate("Hello.");
    QTRY_COMPARE(m_window->errors.size(), 1);
    // Each recorded error is a list: the headline comes first and the reason last.
    QCOMPARE(m_window->errors.first().first(), QString("Sorry, the translation failed."));
    QVERIFY(m_window->errors.first().last().contains("too many requests"));
    QCOMPARE(source()->toPlainText(), QString("Hello."));
    QCOMPARE(translation()->toPlainText(), QString("earlier"));

    // Translating again after the error starts a fresh request.
    m_server->setMode(TranslationApiServer::Serve);
    view()->translate();
    QTRY_COMPARE(translation()->toPlainText(), QString("HELLO."));
    // Still the one error from before, so the second attempt added none.
    QCOMPARE(m_window->errors.size(), 1);
}

void TestClassicEditorView::secondTranslateWhileOneRunsShowsOnlyTheSecond()
{
    selectLanguage(child<QComboBox>("sourceLanguagePopup"), "en");
    m_server->setDelay(150);
    view()->translate("First.");
    // Waits until the first request has reached the server. Only then does the second call meet a
    // translation that is really running.
    QTRY_COMPARE(m_server->texts(), QStringList("First."));
    view()->translate("Second.");
    QTRY_COMPARE(translation()->toPlainText(), QString("SECOND."));
    // Twice the server's delay of 150 ms. An answer to the first request would have arrived by
    // then and replaced "SECOND.".
    QTest::qWait(300);
    QCOMPARE(translation()->toPlainText(), QString("SECOND."));
    QVERIFY(m_window->errors.isEmpty());
}

void TestClassicEditorView::equalLanguagesCopyWithoutTheService()
{
    // "de" is the default target, so both sides have the same language and the source text is
    // copied.
    EditorViewCases::equalLanguagesCopyTheSource(subject(), "de");
    // Gives a stray request time to reach the server before the list of requests is checked.
    QTest::qWait(50);
    QVERIFY(m_server->requests().isEmpty());
    QVERIFY(m_window->errors.isEmpty());
}

void TestClassicEditorView::transliterationPictureFollowsTheCheckBox()
{
    selectLanguage(child<QComboBox>("sourceLanguagePopup"), "en");
    selectLanguage(child<QComboBox>("targetLanguagePopup"), "ru");
    QCheckBox *checkBox = child<QCheckBox>("transliterationCheckBox");
    QVERIFY(checkBox->isEnabled());
    QTest::mouseClick(checkBox, Qt::LeftButton);
    QVERIFY(checkBox->isChecked());

    view()->translate("Hello friend.");
    QTRY_VERIFY(translation()->toPlainText().startsWith("HELLO FRIEND."));
    // A text document stands for a picture with the object replacement character in its plain
    // text, which is also why the line above compares only the beginning.
    QVERIFY(translation()->toPlainText().contains(QChar::ObjectReplacementCharacter));
    QVERIFY(translation()->toHtml().contains("rv_app://translit"));

    // Edits since are lost: the pane is rebuilt from the last translation.
    translation()->setPlainText("edited");
    // Clearing the mark makes the last check meaningful: it can be set again only by rebuilding
    // the pane.
    translation()->setModified(false);
    QTest::mouseClick(checkBox, Qt::LeftButton);
    QVERIFY(!checkBox->isChecked());
    // The full comparison also shows that the character standing for the picture is gone.
    QCOMPARE(translation()->toPlainText(), QString("HELLO FRIEND."));
    QVERIFY(translation()->isModified());
}

void TestClassicEditorView::checkBoxFollowsTheTargetsTransliteration_data()
{
    EditorViewCases::addTransliterationBoxRows();
}

void TestClassicEditorView::checkBoxFollowsTheTargetsTransliteration()
{
    EditorViewCases::transliterationBoxFollowsTheTarget(subject(), child<QCheckBox>("transliterationCheckBox"),
                                                        child<QComboBox>("targetLanguagePopup"));
    // A failed check inside the shared case returns from that function only, so this test has to
    // stop by itself.
    if (QTest::currentTestFailed())
        return;

    // Ticked, disabled, with the target French: no picture for a language without transliteration.
    selectLanguage(child<QComboBox>("sourceLanguagePopup"), "en");
    view()->translate("Hello.");
    QTRY_COMPARE(translation()->toPlainText(), QString("HELLO."));
}

void TestClassicEditorView::spellingDialogWalksThePanes()
{
    selectLanguage(child<QComboBox>("sourceLanguagePopup"), "en");
    // init() waits for exposure only, while the dialog and the panes pass the focus between them,
    // which needs an active window.
    QVERIFY(QTest::qWaitForWindowActive(m_window.data()));
    EditorViewCases::spellingDialogWalksThePanes(subject(), view(), m_window.data());
}

void TestClassicEditorView::unknownLanguageLeavesThePopUpWithoutEntry()
{
    QComboBox *popup = child<QComboBox>("targetLanguagePopup");
    // The pop-up starts with an entry selected, so the -1 below is the effect of the call.
    QVERIFY(popup->currentIndex() >= 0);
    view()->setTargetLanguage(omx::WebLanguage("Klingon", "tlh"));
    QCOMPARE(popup->currentIndex(), -1);
    // The pop-up's change gives its side the empty language; the pane keeps
    // the code asked for.
    QCOMPARE(view()->targetLanguage().name(), QString());
    QCOMPARE(translation()->language(), QString("tlh"));
}

void TestClassicEditorView::reloadedSettingsReachPanesAndAction()
{
    QAction *spelling = m_window->actions.action(RVActionManager::CheckSpellingAsYouType);
    // Spelling starts switched on, so that switching it off through the settings is a change that
    // can be seen.
    spelling->setChecked(true);
    QVERIFY(source()->isSpellCheckEnabled());
    RVSettings::instance()->setSpellCheck(false);
    RVSettings::instance()->setTargetLanguageIsoCode("fr");
    QFont font("DejaVu Sans", 17);
    RVSettings::instance()->setEditorFont(font);
    // The values above were written to the settings alone. This call carries them to both panes,
    // the pop-up and the checkable action.
    view()->reloadSettings();
    QVERIFY(!spelling->isChecked());
    QVERIFY(!source()->isSpellCheckEnabled());
    QVERIFY(!translation()->isSpellCheckEnabled());
    QCOMPARE(translation()->font().pointSize(), 17);
    QCOMPARE(view()->targetLanguage().isoCode(), QString("fr"));
}

// The class with Q_OBJECT is declared in this .cpp file, so moc's output is included below. Qt
// Test finds the test slots through that meta-object.
RV_APPLICATION_TEST_MAIN(TestClassicEditorView)
#include "TestClassicEditorView.moc"
