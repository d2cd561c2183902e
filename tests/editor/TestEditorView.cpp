// The editor view built directly, with the real panes, the real engine on the
// stand-in translation page (loopback) and the catalogue's languages.

#include "editor/RVActionId.h"
#include "editor/RVEditorView.h"
#include "editor/RVTextEdit.h"

#include "common/RVDocumentFile.h"
#include "common/RVLanguageManager.h"
#include "common/RVPrinting.h"
#include "common/RVSettings.h"
#include "common/RVSpellCheckDialog.h"

#include "support/BrokenDocuments.h"
#include "support/EditorViewCases.h"
#include "support/FileSizeLimit.h"
#include "support/TranslationPageServer.h"

#include "translator/GoogleTranslatorViewQt.h"

#include <QAction>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QPointer>
#include <QPrinter>
#include <QProgressDialog>
#include <QPushButton>
#include <QSplitter>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QWebFrame>
#include <QtTest>

#include <memory>

namespace {

// U+FFFC is the character a QTextDocument holds in its plain text where an embedded object such as
// a picture sits. The tests look for it to tell that a picture, or the trace of one, is in the
// pane.
const QChar ObjectReplacement(0xFFFC);

// The prefix is nine characters long, so "Untitled 12" gives "12" and then 12. A real path gives
// -1 and a name with no number after the prefix gives 0, which is why callers only take a result
// above 0 as a number.
int untitledNumber(const RVEditorView &view)
{
    const QString name = view.filePath();
    return name.startsWith("Untitled ") ? name.mid(9).toInt() : -1;
}

// A file that is missing or can't be opened reads as empty, the same as an empty file. Before two
// results are compared, one of them has to be known to hold something, as after a checked write.
QByteArray fileBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Counts the times a widget is shown.
class ShowCounter : public QObject
{
public:
    // The counter watches through an event filter and doesn't own the widget. Qt drops the filter
    // when the counter goes, so it may live on the stack next to a view that outlives it.
    explicit ShowCounter(QWidget *widget) { widget->installEventFilter(this); }
    int shown = 0;

protected:
    // Counting show events also catches a dialog that flashed up and was hidden again, which a
    // later isVisible() would miss. Returning false lets the event go on, so the widget acts as if
    // nobody watched it.
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Show)
            ++shown;
        return false;
    }
};

} // namespace

// Qt Test runs init() and cleanup() around each test and, for tests with a _data function, around
// each row. Every row therefore starts with cleared settings and an empty folder, while the page
// server and the language catalogue are shared by the whole run. Tests either use makeView() for a
// hidden view or settledView() when the engine must answer.
class TestEditorView : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    // Names, title, modified state
    void untitledNumbersGrowAcrossViews();
    void fileNameSignalsOnlyNewPaths();
    void titleShowsModification_data();
    void titleShowsModification();
    void setModifiedEndsPristineState();

    // Settings
    void settingsGiveLanguagesFontSpellingAndLayout();
    void applySettingsChangesOnlyFonts();

    // Languages
    void languageSettersStoreBeforeThePopupMoves_data();
    void languageSettersStoreBeforeThePopupMoves();
    void setLanguagesMarksModifiedOnlyOnChange();
    void choosingInAPopupFollowsThrough();
    void transliterationBoxFollowsTarget_data();
    void transliterationBoxFollowsTarget();
    void switchLanguagesTradesTextsAndLanguages();
    void replacementIsOneUndoStep_data();
    void replacementIsOneUndoStep();
    void commandsThatReplaceTextsKeepItModified_data();
    void commandsThatReplaceTextsKeepItModified();
    void toggleOrientation();

    // Active pane
    void activePaneFollowsReportedFocus();
    void setActiveEditChoosesPane_data();
    void setActiveEditChoosesPane();
    void spellingDialogWalksThePanes();

    // Translation
    void sameLanguageCopiesWithoutTheEngine();
    void translateButtonFollowsReadinessAndText_data();
    void translateButtonFollowsReadinessAndText();
    void translationArrivesAndMarksModified();
    void quickRequestNeverShowsProgress();
    void idleViewNeverShowsProgress();
    void transliterationPictureFollowsTheBox();
    void cancelLeavesTranslationEmpty();
    void failedTranslationIsReported();
    void blankTextEndsAtOnceWithoutABox();
    void pageThatNeverAnswersIsReported();
    void slowRequestShowsProgressUntilItsResult();
    void viewCanGoWhileARequestIsFed();

    // Commands
    void enablingWithoutActivePane_data();
    void enablingWithoutActivePane();
    void enablingOfOwnCommandsWithoutActivePane_data();
    void enablingOfOwnCommandsWithoutActivePane();
    void enablingWithActivePane_data();
    void enablingWithActivePane();
    void commandsWithoutActivePaneDoNothing();
    void commandsOfOthersDoNothingHere_data();
    void commandsOfOthersDoNothingHere();
    void reverseLanguagesNeedsARealSource();
    void zoomStepsCanBeUndone_data();
    void zoomStepsCanBeUndone();
    void spellingWhileTypingFollowsTheAction();

    // Documents
    void documentRoundTrip();
    void longDocumentArrivesWhole();
    void exportOfOnePaneKeepsNameAndState_data();
    void exportOfOnePaneKeepsNameAndState();
    void readsBrokenDocuments_data();
    void readsBrokenDocuments();
    void missingTargetCodeTakesTheSetting();
    void savedPictureBecomesObjectReplacement();
    void fullDiskKeepsFileNameAndState();

    // Printing
    void bothTextsPagePrintsLiterally();
    void printingGoesThroughTheDialog_data();
    void printingGoesThroughTheDialog();

private:
    // The view takes languages, fonts, spelling and layout from RVSettings while it is built, so a
    // test writes the settings it wants before calling this.
    std::unique_ptr<RVEditorView> makeView();
    // A view shown, with its engine's page loaded and ready.
    std::unique_ptr<RVEditorView> settledView(const QString &source = "en", const QString &target = "de");
    static RVTextEdit *source(const RVEditorView &view);
    // The view as the cases of both programs' editor views see it.
    static EditorViewCases::View subject(RVEditorView *view);
    static RVTextEdit *translation(const RVEditorView &view);
    static QComboBox *popup(const RVEditorView &view, const char *name);
    // Found by type alone, without an object name, so it relies on the view holding one engine
    // among its children.
    static GoogleTranslatorViewQt *engine(const RVEditorView &view);
    QString path(const QString &name) const;

    TranslationPageServer m_server;
    // Only a plain pointer to this is registered as the catalogue's instance. The ownership stays
    // here, so it has to live as long as views are made and used.
    QScopedPointer<RVLanguageManager> m_languages;
    QScopedPointer<QTemporaryDir> m_dir;
};

// The names are set before RVSettings is first touched, because a QSettings built without
// arguments finds its store through them. init() clears the store before every test, so it must be
// one that belongs to this program alone.
void TestEditorView::initTestCase()
{
    QCoreApplication::setOrganizationName("Rilvane");
    QCoreApplication::setApplicationName("TestEditorView");
    // QSignalSpy can only record arguments of a type the meta-object system knows.
    // activePaneFollowsReportedFocus() reads the pane back out of the recorded signal.
    qRegisterMetaType<RVTextEdit *>();
    QVERIFY(m_server.start());
    m_languages.reset(new RVLanguageManager);
    omx::WebLanguageManager::registerInstance(m_languages.data());
}

// Clearing comes before the values are written, or it would wipe them too. It also removes what an
// earlier test stored, such as the 500 ms answer wait of pageThatNeverAnswersIsReported(). Tests
// that say nothing about languages can count on English to German.
void TestEditorView::init()
{
    m_server.reset();
    RVSettings *settings = RVSettings::instance();
    settings->settings()->clear();
    settings->setValue(GoogleTranslatorViewQt::ServiceUrlKey, m_server.baseUrl().toString());
    settings->setSourceLanguageIsoCode("en");
    settings->setTargetLanguageIsoCode("de");
    // Replacing the pointer deletes the former QTemporaryDir and with it the files of the test
    // before, so names like "letter.rvd" can be used again in every test.
    m_dir.reset(new QTemporaryDir);
    QVERIFY(m_dir->isValid());
}

// printingGoesThroughTheDialog() installs a lambda that refers to its local variables. Those are
// gone when the test returns, also when a failed check returns early, so the answer is taken away
// here, where Qt Test gets in either case.
void TestEditorView::cleanup()
{
    RVPrinting::setDialogAnswer(nullptr);
}

// The view isn't shown, so it gets no focus and starts with no active pane. The tests about
// commands without an active pane rest on that.
std::unique_ptr<RVEditorView> TestEditorView::makeView()
{
    return std::make_unique<RVEditorView>(nullptr, nullptr);
}

// Returns null when the window isn't exposed or the page isn't ready within ten seconds. QVERIFY
// can't be used here, since it leaves with a bare return and this function has a result, so each
// caller must check the view before using it.
std::unique_ptr<RVEditorView> TestEditorView::settledView(const QString &sourceIso, const QString &targetIso)
{
    // Written before makeView(), which reads them. They replace the languages from init(), so
    // settledView("en", "ru") gives a Russian target without touching the pop-ups.
    RVSettings::instance()->setSourceLanguageIsoCode(sourceIso);
    RVSettings::instance()->setTargetLanguageIsoCode(targetIso);
    std::unique_ptr<RVEditorView> view = makeView();
    view->show();
    if (!QTest::qWaitForWindowExposed(view.get()))
        return nullptr;
    QWebFrame *frame = engine(*view)->page()->mainFrame();
    QElapsedTimer waited;
    // The typeof test comes first in the script because naming an undeclared standIn would raise
    // an error while the page is still loading. Until both conditions hold the result converts to
    // false and the loop waits another 20 ms, with events running so that the page can load at
    // all.
    waited.start();
    // Loaded, scripted, and switched out of translate-as-you-type.
    while (!frame->evaluateJavaScript("typeof standIn === 'object' && !standIn.interactive").toBool()) {
        if (waited.elapsed() > 10000)
            return nullptr;
        QTest::qWait(20);
    }
    // The script check sees only the page. This lets events already queued by the loading reach
    // the view before a test starts to type or click.
    QTest::qWait(200);
    return view;
}

// Bundles the view, its panes and its commands for the cases in EditorViewCases. The lambdas hold
// the plain view pointer and the panes are looked up once, so the result must not be used after
// the view is gone. The callers keep the view in a local variable for the whole call.
EditorViewCases::View TestEditorView::subject(RVEditorView *view)
{
    EditorViewCases::View subject;
    subject.edition = RVEdition::Current;
    subject.view = view;
    subject.source = source(*view);
    subject.translation = translation(*view);
    // Through the commands, as the menus and tool bars run them.
    subject.translate = [view] { view->performAction(RVTranslateActionId, nullptr); };
    subject.translateText = [view](const QString &text) { view->translate(text); };
    subject.switchLanguages = [view] { view->performAction(RVReverseLanguagesActionId, nullptr); };
    subject.isEnabled = [view](RVEditorViewBase::EditCommand command) {
        // A command without an entry here would yield a default-constructed id. isActionEnabled()
        // answers an id it doesn't know with the fallback, which is true below, so a new
        // EditCommand needs its own entry or it would look enabled whatever the panes hold.
        static const QMap<RVEditorViewBase::EditCommand, RVActionId> ids = {
            { RVEditorViewBase::EditCommand::Undo, RVUndoActionId },
            { RVEditorViewBase::EditCommand::Redo, RVRedoActionId },
            { RVEditorViewBase::EditCommand::Cut, RVCutActionId },
            { RVEditorViewBase::EditCommand::Copy, RVCopyActionId },
            { RVEditorViewBase::EditCommand::Paste, RVPasteActionId },
            { RVEditorViewBase::EditCommand::Delete, RVDeleteActionId },
            { RVEditorViewBase::EditCommand::SelectAll, RVSelectAllActionId }
        };
        // The last argument is the answer for ids the view doesn't decide itself;
        // enablingOfOwnCommandsWithoutActivePane() pins that down with the print command and an
        // unknown number.
        return view->isActionEnabled(ids.value(command), nullptr, true);
    };
    subject.isTranslateEnabled = [view] { return view->isActionEnabled(RVTranslateActionId, nullptr, true); };
    return subject;
}

// The pane is found by its object name. If the name changes in the view this returns null, and the
// tests, which use the result unchecked, would crash rather than fail.
RVTextEdit *TestEditorView::source(const RVEditorView &view)
{
    return view.findChild<RVTextEdit *>("sourceTextEdit");
}

RVTextEdit *TestEditorView::translation(const RVEditorView &view)
{
    return view.findChild<RVTextEdit *>("targetTextEdit");
}

QComboBox *TestEditorView::popup(const RVEditorView &view, const char *name)
{
    return view.findChild<QComboBox *>(name);
}

GoogleTranslatorViewQt *TestEditorView::engine(const RVEditorView &view)
{
    return view.findChild<GoogleTranslatorViewQt *>();
}

QString TestEditorView::path(const QString &name) const
{
    return m_dir->filePath(name);
}

// Names, title, modified state

void TestEditorView::untitledNumbersGrowAcrossViews()
{
    // With a first number of 1, the second view is "Untitled 2", clearing its name makes it
    // "Untitled 3", and the third view gets 4. The real start depends on the tests run before,
    // since the count goes on for the whole process, so everything is measured from the first
    // number.
    auto first = makeView();
    const int number = untitledNumber(*first);
    QVERIFY(number > 0);
    // The first view is destroyed before the second is made, to show that a number isn't handed
    // out again once its view has gone.
    first.reset();

    auto second = makeView();
    QCOMPARE(second->filePath(), QString("Untitled %1").arg(number + 1));
    second->setFileName(QString());
    QCOMPARE(second->filePath(), QString("Untitled %1").arg(number + 2));
    auto third = makeView();
    QCOMPARE(untitledNumber(*third), number + 3);
}

// Three calls and one signal: a new path is reported, the same path again isn't, and neither is
// the empty name, although that one does change filePath() to a fresh untitled name.
void TestEditorView::fileNameSignalsOnlyNewPaths()
{
    auto view = makeView();
    QSignalSpy renamed(view.get(), &RVEditorView::notifyFileNameChanged);
    view->setFileName(path("letter.rvd"));
    QCOMPARE(renamed.count(), 1);
    QCOMPARE(renamed.at(0).at(0).toString(), path("letter.rvd"));
    view->setFileName(path("letter.rvd"));
    QCOMPARE(renamed.count(), 1);
    view->setFileName(QString());
    QCOMPARE(renamed.count(), 1);
}

void TestEditorView::titleShowsModification_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<bool>("sourceModified");
    QTest::addColumn<bool>("translationModified");
    QTest::addColumn<QString>("title");
    // The path need not exist. setFileName() only names the document here, and the title is the
    // last part of the path.
    QTest::newRow("a saved document shows its file name") << "/work/letter.rvd" << false << false << "letter.rvd";
    QTest::newRow("an edited source adds a star") << "/work/letter.rvd" << true << false << "letter.rvd*";
    QTest::newRow("an edited translation adds a star") << "/work/letter.rvd" << false << true << "letter.rvd*";
    // An untitled number can't be known when the rows are built, so for an empty path the title
    // column holds only what follows the name. The test puts the view's own filePath() in front,
    // giving for example "Untitled 7" here and "Untitled 7*" in the next row.
    QTest::newRow("an untitled document shows its name") << "" << false << false << "";
    QTest::newRow("an edited untitled document has a star") << "" << true << true << "*";
}

void TestEditorView::titleShowsModification()
{
    QFETCH(QString, path);
    QFETCH(bool, sourceModified);
    QFETCH(bool, translationModified);
    QFETCH(QString, title);
    auto view = makeView();
    if (!path.isEmpty())
        view->setFileName(path);
    else
        title.prepend(view->filePath());
    // The panes are marked directly, not through the view, to show that the title is worked out
    // from both of them and that one modified pane is enough for the star.
    source(*view)->setModified(sourceModified);
    translation(*view)->setModified(translationModified);
    QCOMPARE(view->documentTitle(), title);
}

// Only a change to modified ends the pristine state. Setting modified to false, as happens after
// loading, must leave it alone.
void TestEditorView::setModifiedEndsPristineState()
{
    auto view = makeView();
    QVERIFY(!view->isPristine());
    view->setPristine(true);
    QSignalSpy modified(view.get(), &RVEditorView::notifyModificationChanged);
    view->setModified(false);
    QVERIFY(view->isPristine());
    view->setModified(true);
    QVERIFY(!view->isPristine());
    QVERIFY(source(*view)->isModified());
    QVERIFY(translation(*view)->isModified());
    // Asks for one report of true among those recorded and doesn't count them, since the two panes
    // are both marked by the one call.
    QVERIFY(modified.contains({ true }));
}

// Settings

void TestEditorView::settingsGiveLanguagesFontSpellingAndLayout()
{
    // Each value differs from what init() or the defaults give, so a view that ignored a setting
    // would show up. All of them must be stored before makeView().
    RVSettings *settings = RVSettings::instance();
    settings->setSourceLanguageIsoCode("fr");
    settings->setTargetLanguageIsoCode("ru");
    settings->setEditorFontFamily("DejaVu Serif");
    settings->setEditorFontSize(15);
    settings->setSpellCheck(false);
    settings->setLayoutOrientation(Qt::Horizontal);
    auto view = makeView();

    // One language is kept in four places: the view, its pop-up, the pane (for spelling) and the
    // engine. The checks go through all of them for both sides, because a missed one would
    // translate or check the text in another language than the one shown.
    QCOMPARE(view->sourceLanguage().isoCode(), QString("fr"));
    QCOMPARE(view->targetLanguage().isoCode(), QString("ru"));
    QCOMPARE(popup(*view, "sourceLanguagePopup")->currentText(), view->sourceLanguage().name());
    QCOMPARE(popup(*view, "targetLanguagePopup")->currentText(), view->targetLanguage().name());
    QCOMPARE(source(*view)->language(), QString("fr"));
    QCOMPARE(translation(*view)->language(), QString("ru"));
    QCOMPARE(engine(*view)->sourceLanguage(), QString("fr"));
    QCOMPARE(engine(*view)->targetLanguage(), QString("ru"));
    for (RVTextEdit *pane : { source(*view), translation(*view) }) {
        QCOMPARE(pane->font().family(), QString("DejaVu Serif"));
        QCOMPARE(pane->font().pointSize(), 15);
        QVERIFY(!pane->isSpellCheckEnabled());
    }
    QCOMPARE(view->findChild<QSplitter *>("splitter")->orientation(), Qt::Horizontal);
    // Loading the settings is not an edit.
    QVERIFY(!view->isModified());
}

void TestEditorView::applySettingsChangesOnlyFonts()
{
    auto view = makeView();
    RVSettings *settings = RVSettings::instance();
    // The language and the spelling are changed along with the font, yet the view must keep
    // English and spelling on. applySettings() may run on an open document, whose languages belong
    // to the document and not to the settings.
    settings->setEditorFontFamily("DejaVu Sans Mono");
    settings->setEditorFontSize(17);
    settings->setSourceLanguageIsoCode("fr");
    settings->setSpellCheck(false);
    view->applySettings();
    QCOMPARE(source(*view)->font().pointSize(), 17);
    QCOMPARE(translation(*view)->font().family(), QString("DejaVu Sans Mono"));
    QCOMPARE(view->sourceLanguage().isoCode(), QString("en"));
    QVERIFY(view->isSpellCheckEnabled());
    QVERIFY(!view->isModified());
}

// Languages

void TestEditorView::languageSettersStoreBeforeThePopupMoves_data()
{
    QTest::addColumn<bool>("target");
    QTest::newRow("the source language") << false;
    QTest::newRow("the target language") << true;
}

// The pop-up's change signal comes back into the view while the setter runs;
// the language must already be stored then, or the view would take it for
// the user's choice and mark the document modified.
void TestEditorView::languageSettersStoreBeforeThePopupMoves()
{
    QFETCH(bool, target);
    auto view = makeView();
    QSignalSpy modified(view.get(), &RVEditorView::notifyModificationChanged);
    QComboBox *languages = popup(*view, target ? "targetLanguagePopup" : "sourceLanguagePopup");
    // French is neither of the languages set by init(), so the pop-up really has to move. Exactly
    // one move shows that the signal coming back into the view didn't set the pop-up again.
    QSignalSpy moved(languages, QOverload<int>::of(&QComboBox::currentIndexChanged));
    if (target)
        view->setTargetLanguage(QString("fr"));
    else
        view->setSourceLanguage(QString("fr"));

    QCOMPARE(moved.count(), 1);
    QCOMPARE(languages->currentText(), QString("French"));
    QCOMPARE((target ? view->targetLanguage() : view->sourceLanguage()).isoCode(), QString("fr"));
    QCOMPARE((target ? translation(*view) : source(*view))->language(), QString("fr"));
    QCOMPARE(target ? engine(*view)->targetLanguage() : engine(*view)->sourceLanguage(), QString("fr"));
    QVERIFY(!view->isModified());
    // isModified() alone would miss a view that was marked modified and then reset. No signal at
    // all proves that it never happened.
    QCOMPARE(modified.count(), 0);
}

// Unlike the single setters, setLanguages() counts as an edit, but only if a language differs.
// English to German set again changes nothing; English to French marks the document.
void TestEditorView::setLanguagesMarksModifiedOnlyOnChange()
{
    auto view = makeView();
    const omx::WebLanguage english = view->sourceLanguage();
    const omx::WebLanguage german = view->targetLanguage();
    view->setLanguages(english, german);
    QVERIFY(!view->isModified());

    const omx::WebLanguage french = m_languages->languageWithISOCode("fr");
    view->setLanguages(english, french);
    QVERIFY(view->isModified());
    QCOMPARE(view->sourceLanguage(), english);
    QCOMPARE(view->targetLanguage(), french);
}

void TestEditorView::choosingInAPopupFollowsThrough()
{
    auto view = makeView();
    QComboBox *languages = popup(*view, "sourceLanguagePopup");
    // Choosing the entry already shown makes QComboBox send no change signal, so nothing reaches
    // the view and the document stays unmodified.
    languages->setCurrentIndex(languages->currentIndex());
    QVERIFY(!view->isModified());

    // Moving the pop-up from here acts like the user's choice: the signal arrives while the view
    // still holds the old language. That difference is what makes the view store the new one, pass
    // it on and mark the document modified.
    languages->setCurrentIndex(languages->findText("Italian"));
    QCOMPARE(view->sourceLanguage().isoCode(), QString("it"));
    QCOMPARE(source(*view)->language(), QString("it"));
    QCOMPARE(engine(*view)->sourceLanguage(), QString("it"));
    QVERIFY(view->isModified());
}

void TestEditorView::transliterationBoxFollowsTarget_data()
{
    EditorViewCases::addTransliterationBoxRows();
}

void TestEditorView::transliterationBoxFollowsTarget()
{
    auto view = makeView();
    EditorViewCases::transliterationBoxFollowsTheTarget(subject(view.get()),
                                                        view->findChild<QCheckBox *>("transliterationCheckBox"),
                                                        popup(*view, "targetLanguagePopup"));
}

void TestEditorView::replacementIsOneUndoStep_data()
{
    EditorViewCases::addRows();
}

void TestEditorView::replacementIsOneUndoStep()
{
    QFETCH(int, command);
    // The commands run include translating, so the view needs an engine with its page loaded.
    // makeView() alone would leave the request without an answer.
    auto view = settledView();
    QVERIFY(view);
    EditorViewCases::run(subject(view.get()), command);
}

void TestEditorView::switchLanguagesTradesTextsAndLanguages()
{
    auto view = makeView();
    EditorViewCases::switchTradesTextsAndLanguages(subject(view.get()), popup(*view, "sourceLanguagePopup"),
                                                   popup(*view, "targetLanguagePopup"));
}

void TestEditorView::commandsThatReplaceTextsKeepItModified_data()
{
    EditorViewCases::addKeepModifiedRows();
}

void TestEditorView::commandsThatReplaceTextsKeepItModified()
{
    auto view = makeView();
    EditorViewCases::runKeepModified(subject(view.get()));
    // The shared cases look at the modified state only. This adds that the star in the title
    // agrees with it in whatever state the case has left the view.
    QCOMPARE(view->documentTitle().endsWith('*'), view->isModified());
}

void TestEditorView::toggleOrientation()
{
    auto view = makeView();
    auto *splitter = view->findChild<QSplitter *>("splitter");
    // Vertical is the layout with no setting stored, since init() has cleared them all. Each run
    // of the command turns it once, so two runs lead back to the start, in the splitter and in the
    // stored setting alike.
    QCOMPARE(splitter->orientation(), Qt::Vertical);
    view->performAction(RVChangeLayoutOrientationActionId, nullptr);
    QCOMPARE(splitter->orientation(), Qt::Horizontal);
    view->performAction(RVChangeLayoutOrientationActionId, nullptr);
    QCOMPARE(splitter->orientation(), Qt::Vertical);
    QCOMPARE(RVSettings::instance()->layoutOrientation(), int(Qt::Vertical));
}

// Active pane

void TestEditorView::activePaneFollowsReportedFocus()
{
    auto view = makeView();
    view->show();
    // Focus events only come to widgets of the active window, so the checks below have no meaning
    // before the window is active.
    QVERIFY(QTest::qWaitForWindowActive(view.get()));
    QSignalSpy activated(view.get(), &RVEditorView::notifyActiveTextEditDidChanged);

    // The source pane took the focus at setup.
    QCOMPARE(view->activeEditKind(), int(RVEditorView::SourceEdit));
    // The click goes to the viewport because a text edit is a scroll area, which takes its mouse
    // events there. A click on the edit itself wouldn't arrive as a user's click does.
    QTest::mouseClick(translation(*view)->viewport(), Qt::LeftButton);
    QCOMPARE(view->activeEditKind(), int(RVEditorView::TranslationEdit));
    // Looks at the last report only, since leaving the source pane may bring a report of its own
    // before the translation pane's.
    QCOMPARE(activated.last().at(0).value<RVTextEdit *>(), translation(*view));

    // Tab focus is not reported: the active pane stays.
    source(*view)->setFocus(Qt::TabFocusReason);
    QCOMPARE(view->activeTextEdit(), translation(*view));

    // Losing the focus from the pane that is not active changes nothing...
    translation(*view)->setFocus(Qt::TabFocusReason);
    source(*view)->clearFocus();
    QCOMPARE(view->activeTextEdit(), translation(*view));
    // ...from the active one, it leaves no active pane.
    translation(*view)->setFocus(Qt::OtherFocusReason);
    translation(*view)->clearFocus();
    QCOMPARE(view->activeEditKind(), int(RVEditorView::NoEdit));
    QVERIFY(!view->activeTextEdit());
}

void TestEditorView::setActiveEditChoosesPane_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("active");
    QTest::newRow("the source pane") << int(RVEditorView::SourceEdit) << int(RVEditorView::SourceEdit);
    QTest::newRow("the translation pane") << int(RVEditorView::TranslationEdit) << int(RVEditorView::TranslationEdit);
    QTest::newRow("no pane means the source pane") << int(RVEditorView::NoEdit) << int(RVEditorView::SourceEdit);
    QTest::newRow("any other number means the source pane") << 5 << int(RVEditorView::SourceEdit);
}

void TestEditorView::setActiveEditChoosesPane()
{
    QFETCH(int, kind);
    QFETCH(int, active);
    auto view = makeView();
    // A hidden view has no active pane, so whatever is active after the next call was put there by
    // setActiveEdit() and not by focus.
    QCOMPARE(view->activeEditKind(), int(RVEditorView::NoEdit));
    RVTextEdit *pane = view->setActiveEdit(kind);
    QCOMPARE(view->activeEditKind(), active);
    // Two panes are enough for the choice, as no row expects NoEdit: setActiveEdit() always ends
    // with a pane, taking the source pane for 0-like or unknown kinds, such as 5.
    QCOMPARE(pane, active == RVEditorView::SourceEdit ? source(*view) : translation(*view));
    QCOMPARE(view->activeTextEdit(), pane);
}

void TestEditorView::spellingDialogWalksThePanes()
{
    auto view = makeView();
    view->show();
    QVERIFY(QTest::qWaitForWindowActive(view.get()));
    EditorViewCases::spellingDialogWalksThePanes(subject(view.get()), view.get(), view.get());
}

// Translation

void TestEditorView::sameLanguageCopiesWithoutTheEngine()
{
    // The engine is loaded although it must not be used. Only a ready engine could take the text
    // by mistake, so only then does its silence prove something.
    auto view = settledView("en", "en");
    QVERIFY(view);
    m_server.clearRequests();
    // Declared after the view, so it is destroyed first and takes its filter off a dialog that
    // still exists.
    ShowCounter progress(view->findChild<QProgressDialog *>());
    EditorViewCases::equalLanguagesCopyTheSource(subject(view.get()), "en");
    // A request started by mistake would finish later than the copy. The wait gives it time to
    // fill engine()->translation() or show the dialog before both are checked.
    QTest::qWait(300);
    QCOMPARE(engine(*view)->translation(), QString());
    QCOMPARE(progress.shown, 0);
    QCOMPARE(translation(*view)->toPlainText(), QString::fromUtf8("Grüß Gott\nsecond line"));
}

// After the text is typed, reports are given to the view one by one, and enabled holds the
// button's state expected after the report at the same place. Both lists of a row must have the
// same length, since the test walks over reports and reads enabled with the same index.
void TestEditorView::translateButtonFollowsReadinessAndText_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QList<bool>>("reports");
    QTest::addColumn<QList<bool>>("enabled");
    QTest::newRow("not ready, then ready again, with a text")
        << "Hello" << QList<bool> { false, true } << QList<bool> { false, true };
    QTest::newRow("a repeated report leaves the button alone")
        << "Hello" << QList<bool> { true, true } << QList<bool> { true, true };
    QTest::newRow("an empty source stays disabled whatever the engine says")
        << "" << QList<bool> { true, false, true } << QList<bool> { false, false, false };
}

void TestEditorView::translateButtonFollowsReadinessAndText()
{
    QFETCH(QString, text);
    QFETCH(QList<bool>, reports);
    QFETCH(QList<bool>, enabled);
    auto view = settledView();
    QVERIFY(view);
    auto *button = view->findChild<QPushButton *>("m_translateButton");
    // The engine is ready but the source is empty, so the button is off. It takes both, readiness
    // and a text, to turn it on.
    QVERIFY(!button->isEnabled());
    QTest::keyClicks(source(*view), text);
    QCOMPARE(button->isEnabled(), !text.isEmpty());
    for (int i = 0; i < reports.size(); ++i) {
        view->setTranslatorReady(reports.at(i));
        QCOMPARE(button->isEnabled(), enabled.at(i));
    }
    // The command stays available while the engine is busy.
    view->setTranslatorReady(false);
    // The button and the command differ on purpose here: after a report of not ready the button is
    // off, while the command follows the text alone.
    QCOMPARE(view->isActionEnabled(RVTranslateActionId, nullptr, true), !text.isEmpty());
}

void TestEditorView::translationArrivesAndMarksModified()
{
    auto view = settledView();
    QVERIFY(view);
    QTest::keyClicks(source(*view), "Hello world");
    // Typing has already marked the document. The mark is removed so that the one found below can
    // only come from the arriving translation.
    view->setModified(false);
    QTest::mouseClick(view->findChild<QPushButton *>("m_translateButton"), Qt::LeftButton);
    QTRY_COMPARE(translation(*view)->toPlainText(), QString("Hallo welt"));
    QVERIFY(view->isModified());
    QVERIFY(view->documentTitle().endsWith('*'));
}

void TestEditorView::quickRequestNeverShowsProgress()
{
    auto view = settledView();
    QVERIFY(view);
    auto *dialog = view->findChild<QProgressDialog *>();
    ShowCounter progress(dialog);
    view->translate("good morning");
    QTRY_COMPARE(translation(*view)->toPlainText(), QString("guten morgen"));
    // Leaves time for a dialog that would come up late, after the result. The counter then covers
    // the whole request, so a short flash counts as well.
    QTest::qWait(100);
    QCOMPARE(progress.shown, 0);
    QVERIFY(!dialog->isVisible());
}

// Qt's progress dialog shows itself a few seconds after it is made (four by
// default); a view that translates nothing must never show it.
void TestEditorView::idleViewNeverShowsProgress()
{
    auto view = makeView();
    view->show();
    auto *dialog = view->findChild<QProgressDialog *>();
    ShowCounter progress(dialog);
    // Half a second more than the dialog's default delay of four seconds, so a timer still running
    // from its construction would have fired by now.
    QTest::qWait(4500);
    QCOMPARE(progress.shown, 0);
    QVERIFY(!dialog->isVisible());
}

void TestEditorView::transliterationPictureFollowsTheBox()
{
    auto view = settledView("en", "ru");
    QVERIFY(view);
    auto *box = view->findChild<QCheckBox *>("transliterationCheckBox");
    view->translate("hello world");
    QTRY_COMPARE(translation(*view)->toPlainText(), QString::fromUtf8("привет мир"));

    // The translation has marked the document. Clearing the mark shows that ticking the box, which
    // puts a picture into the text, is a change in itself.
    view->setModified(false);
    QTest::mouseClick(box, Qt::LeftButton);
    QVERIFY(box->isChecked());
    QVERIFY(view->isModified());
    QTextDocument *document = translation(*view)->document();
    // The picture stands in a paragraph of its own under the translation, so the plain text is the
    // translation, a line break and U+FFFC.
    QVERIFY(document->toPlainText().startsWith(QString::fromUtf8("привет мир\n")));
    QVERIFY(document->toPlainText().endsWith(ObjectReplacement));
    // In plain text one object looks like any other. Only the HTML names the picture's address,
    // which tells that it is the transliteration.
    QVERIFY(document->toHtml().contains("rv_app://translit"));

    QTest::mouseClick(box, Qt::LeftButton);
    QVERIFY(!document->toHtml().contains("rv_app://translit"));
    // Compares the whole text, because the line break that came with the picture must go too, not
    // just the picture.
    QCOMPARE(document->toPlainText(), QString::fromUtf8("привет мир"));

    // Ticked, then a target language without transliteration: the box keeps
    // its tick, disabled, and the next result comes without the picture.
    QTest::mouseClick(box, Qt::LeftButton);
    QVERIFY(document->toHtml().contains("rv_app://translit"));
    popup(*view, "targetLanguagePopup")->setCurrentIndex(popup(*view, "targetLanguagePopup")->findText("German"));
    QVERIFY(box->isChecked());
    QVERIFY(!box->isEnabled());
    view->translate("hello world");
    // A whole match again: the old picture, still in the pane when the language changed, must not
    // survive the new result, and the ticked but disabled box must not add another.
    QTRY_COMPARE(document->toPlainText(), QString("hallo welt"));
    QVERIFY(!document->toHtml().contains("rv_app://translit"));
    QVERIFY(!document->toPlainText().contains(ObjectReplacement));
}

void TestEditorView::cancelLeavesTranslationEmpty()
{
    auto view = settledView();
    QVERIFY(view);
    auto *dialog = view->findChild<QProgressDialog *>();
    // The pane needs a text to begin with, or an empty pane at the end would prove nothing. The
    // mark is then cleared, so that isModified() below can serve as the sign that the request has
    // touched the pane.
    translation(*view)->setPlainText("an old translation");
    view->setModified(false);
    // Cancel with the dialog's button while the engine feeds the text.
    QTimer::singleShot(0, dialog, [dialog] { dialog->findChild<QPushButton *>()->click(); });
    // translate() runs the event loop while it feeds the lines, so the click queued just before is
    // delivered in the middle of the call. Queued after it, the click would come too late. The
    // four lines keep the feeding going long enough for that.
    view->translate("hello\nworld\ngood\nmorning");
    QTRY_VERIFY(view->isModified());
    // The page may still answer for the lines it got before the cancel. The wait gives such an
    // answer time to arrive, and the pane must stay empty all the same.
    QTest::qWait(300);
    QCOMPARE(translation(*view)->toPlainText(), QString());
    QVERIFY(!dialog->isVisible());
}

void TestEditorView::failedTranslationIsReported()
{
    auto view = makeView();
    QSignalSpy errors(view.get(), QOverload<QString, QString>::of(&RVEditorView::notifyErrorOccured));
    // The slot is called by name, as no engine failure is needed to test the message. A renamed
    // slot isn't noticed by the compiler, but invokeMethod() then returns false and the check
    // fails.
    QVERIFY(QMetaObject::invokeMethod(view.get(), "translationProcessFinishedWithError",
                                      Q_ARG(QString, "the page did not answer")));
    QCOMPARE(errors.count(), 1);
    // The first argument is the headline for the user, the second the reason as the engine gave
    // it, passed on unchanged.
    QCOMPARE(errors.at(0).at(0).toString(), QString("Sorry, the translation failed."));
    QCOMPARE(errors.at(0).at(1).toString(), QString("the page did not answer"));
}

// Blanks alone have no translation: Translate ends at once, with an empty
// translation pane and no message, and is available again.
void TestEditorView::blankTextEndsAtOnceWithoutABox()
{
    auto view = settledView();
    QVERIFY(view);
    QSignalSpy errors(view.get(), QOverload<QString, QString>::of(&RVEditorView::notifyErrorOccured));
    auto *button = view->findChild<QPushButton *>("m_translateButton");
    translation(*view)->setPlainText("an old translation");
    // Blanks are a text as far as the button and the command are concerned, so both are enabled.
    // That there is nothing to translate is only found when the request is made.
    source(*view)->setPlainText("   \n   ");
    QVERIFY(button->isEnabled());
    QVERIFY(view->isActionEnabled(RVTranslateActionId, nullptr, true));
    QTest::mouseClick(button, Qt::LeftButton);
    // Read right after the click, without waiting, since the request has to end within the call.
    // The pane must have lost its old translation by then.
    QCOMPARE(translation(*view)->toPlainText(), QString());
    QVERIFY(button->isEnabled());
    QVERIFY(view->isActionEnabled(RVTranslateActionId, nullptr, true));
    QVERIFY(!view->findChild<QProgressDialog *>()->isVisible());
    // Catches an error message sent from a timer after the request has ended.
    QTest::qWait(700);
    QCOMPARE(errors.count(), 0);
    QCOMPARE(engine(*view)->translation(), QString());
}

// A real request whose page shows nothing ends, after the answer wait, in the
// failure message; the engine is ready again.
void TestEditorView::pageThatNeverAnswersIsReported()
{
    // The page options are set before settledView(), which loads the page. The answer wait is cut
    // to 500 ms so that the failure comes well within the five seconds QTRY_COMPARE waits by
    // default.
    TranslationPageServer::PageOptions silent;
    silent.renderNothing = true;
    m_server.setPageOptions(silent);
    RVSettings::instance()->setValue(GoogleTranslatorViewQt::AnswerWaitKey, 500);
    auto view = settledView();
    QVERIFY(view);
    QSignalSpy errors(view.get(), QOverload<QString, QString>::of(&RVEditorView::notifyErrorOccured));
    auto *button = view->findChild<QPushButton *>("m_translateButton");
    QTest::keyClicks(source(*view), "hello");
    QTest::mouseClick(button, Qt::LeftButton);
    QTRY_COMPARE(errors.count(), 1);
    QCOMPARE(errors.at(0).at(0).toString(), QString("Sorry, the translation failed."));
    QVERIFY(!errors.at(0).at(1).toString().isEmpty());
    // The source still holds "hello", so the button being on means the engine has been reported
    // ready again and the user can retry.
    QVERIFY(button->isEnabled());
    QVERIFY(!view->findChild<QProgressDialog *>()->isVisible());
}

// A request whose feeding takes longer than two seconds (many lines) shows
// the progress dialog; its end hides it again.
void TestEditorView::slowRequestShowsProgressUntilItsResult()
{
    auto view = settledView();
    QVERIFY(view);
    auto *dialog = view->findChild<QProgressDialog *>();
    ShowCounter progress(dialog);
    // The text is 80 lines of 12 characters less the last line break, 959 in all. Without
    // chopped(1) the text would end in an empty 81st line. The expected translation is made the
    // same way, with 11 characters a line.
    const QString text = QString("hello world\n").repeated(80).chopped(1);
    view->translate(text);
    // Checked directly after translate() returns: the feeding happens inside the call, so the
    // dialog must have come up by now, and only once.
    QCOMPARE(progress.shown, 1);
    QTRY_COMPARE(translation(*view)->toPlainText(), QString("hallo welt\n").repeated(80).chopped(1));
    QVERIFY(!dialog->isVisible());
}

// The window may close while the engine feeds a request and waits in the
// event loop.
void TestEditorView::viewCanGoWhileARequestIsFed()
{
    auto view = settledView();
    QVERIFY(view);
    // The QPointer turns null when the view is destroyed, which is the only way to ask about it
    // afterwards. release() gives up the ownership, since the view is deleted by the timer and the
    // unique_ptr would otherwise delete it a second time.
    QPointer<RVEditorView> watched = view.get();
    RVEditorView *raw = view.release();
    QTimer::singleShot(0, raw, [raw] { delete raw; });
    // The queued deletion runs in the event loop inside translate(), so the view is destroyed
    // while its own method is still on the stack. On the way out neither the view nor the engine
    // may touch a member again.
    raw->translate("hello\nworld\ngood\nmorning");
    QTRY_VERIFY(watched.isNull());
    // Events and timers left over from the request get a chance to fire. One that still reached
    // for the deleted view would crash here, inside this test.
    QTest::qWait(300);
}

// Commands

namespace {
const QList<RVActionId> ActivePaneCommands = { RVUndoActionId, RVRedoActionId,      RVCutActionId,
                                               RVCopyActionId, RVSelectAllActionId, RVDeleteActionId };
}

void TestEditorView::enablingWithoutActivePane_data()
{
    EditorViewCases::addEnablingWithoutPaneRows();
}

void TestEditorView::enablingWithoutActivePane()
{
    auto view = makeView();
    EditorViewCases::runEnablingWithoutPane(subject(view.get()));
}

// The two source text commands name their pane and so answer without an active one. The other rows
// expect true only because the test passes true as the fallback.
void TestEditorView::enablingOfOwnCommandsWithoutActivePane_data()
{
    QTest::addColumn<int>("id");
    QTest::addColumn<bool>("enabled");
    QTest::newRow("undo in the source pane asks the source pane") << int(RVUndoSourceTextActionId) << true;
    QTest::newRow("redo in the source pane asks the source pane") << int(RVRedoSourceTextActionId) << false;
    QTest::newRow("print takes the fallback") << int(RVPrintActionId) << true;
    QTest::newRow("an unknown command takes the fallback") << 4711 << true;
}

void TestEditorView::enablingOfOwnCommandsWithoutActivePane()
{
    QFETCH(int, id);
    QFETCH(bool, enabled);
    QApplication::clipboard()->setText("clip");
    auto view = makeView();
    // Typed without the focus being reported: no pane is active.
    source(*view)->textCursor().insertText("Hello");
    // The text above went in through a text cursor because that can be undone, while
    // setPlainText() would clear the undo history. So undo is available and redo isn't, as the
    // rows expect.
    source(*view)->selectAll();
    QVERIFY(!view->activeTextEdit());
    QCOMPARE(view->isActionEnabled(id, nullptr, true), enabled);
}

void TestEditorView::enablingWithActivePane_data()
{
    EditorViewCases::addEnablingWithPaneRows();
}

void TestEditorView::enablingWithActivePane()
{
    auto view = makeView();
    EditorViewCases::runEnablingWithPane(subject(view.get()));
}

void TestEditorView::commandsWithoutActivePaneDoNothing()
{
    auto view = makeView();
    source(*view)->setPlainText("Hello");
    translation(*view)->setPlainText("Hallo");
    source(*view)->selectAll();
    QApplication::clipboard()->setText("clip");
    // Everything is prepared so that a command acting on the wrong pane leaves a trace: cut or
    // delete would empty the selected source, copy would replace "clip", paste would insert it,
    // and select all would select in the translation.
    for (RVActionId id : ActivePaneCommands + QList<RVActionId> { RVPasteActionId })
        view->performAction(id, nullptr);
    QCOMPARE(source(*view)->toPlainText(), QString("Hello"));
    QCOMPARE(translation(*view)->toPlainText(), QString("Hallo"));
    QVERIFY(!translation(*view)->textCursor().hasSelection());
    QCOMPARE(QApplication::clipboard()->text(), QString("clip"));
}

// These commands are carried out elsewhere, so performAction() must ignore them, as it must ignore
// numbers outside its range. An id moved into the view needs its row taken out here.
void TestEditorView::commandsOfOthersDoNothingHere_data()
{
    QTest::addColumn<int>("id");
    QTest::newRow("spelling belongs to the controller") << int(RVSpellingActionId);
    QTest::newRow("font belongs to the preferences") << int(RVFontActionId);
    QTest::newRow("close belongs to the window") << int(RVCloseActionId);
    QTest::newRow("save belongs to the controller") << int(RVSaveActionId);
    QTest::newRow("save as belongs to the controller") << int(RVSaveAsActionId);
    QTest::newRow("import belongs to the controller") << int(RVImportSourceTextActionId);
    QTest::newRow("export of the source belongs to the controller") << int(RVExportSourceTextActionId);
    QTest::newRow("export of the translation belongs to the controller") << int(RVExportTranslationActionId);
    QTest::newRow("a number below the commands") << 2010;
    QTest::newRow("a number above the commands") << 2041;
}

void TestEditorView::commandsOfOthersDoNothingHere()
{
    QFETCH(int, id);
    auto view = makeView();
    // An active pane with a typed text gives a command every chance to act, so a view that stays
    // the same does so because it ignores the id and not for want of a pane.
    view->setActiveEdit(RVEditorView::SourceEdit);
    QTest::keyClicks(source(*view), "Hello");
    view->setModified(false);
    RVDocumentState before;
    view->saveState(before);
    const QString name = view->filePath();
    QSignalSpy errors(view.get(), QOverload<QString, QString>::of(&RVEditorView::notifyErrorOccured));
    QAction action;
    view->performAction(id, &action);
    RVDocumentState after;
    view->saveState(after);
    // The saved states hold both texts and both languages, so one comparison covers them. The
    // name, the modified mark and the error signal aren't part of the state and are checked on
    // their own.
    QCOMPARE(after, before);
    QCOMPARE(view->filePath(), name);
    QVERIFY(!view->isModified());
    QCOMPARE(errors.count(), 0);
}

void TestEditorView::reverseLanguagesNeedsARealSource()
{
    auto view = makeView();
    QVERIFY(view->isActionEnabled(RVReverseLanguagesActionId, nullptr, true));
    // "--" is the code of the first entry, which stands for no particular source language.
    // Reversing would have to make it the target, so the command is off until the source is a real
    // language, even one equal to the target.
    view->setSourceLanguage(QString("--"));
    QCOMPARE(popup(*view, "sourceLanguagePopup")->currentIndex(), 0);
    QVERIFY(!view->isActionEnabled(RVReverseLanguagesActionId, nullptr, true));
    view->setLanguages(view->targetLanguage(), view->targetLanguage());
    QVERIFY(view->isActionEnabled(RVReverseLanguagesActionId, nullptr, true));
}

// The steps of a row must not cancel out: bigger, bigger, smaller ends one step up, while bigger,
// smaller would end at the start and fail the check that the size has changed.
void TestEditorView::zoomStepsCanBeUndone_data()
{
    QTest::addColumn<QList<int>>("steps");
    QTest::newRow("two steps bigger") << QList<int> { RVMakeTextBiggerActionId, RVMakeTextBiggerActionId };
    QTest::newRow("one step smaller") << QList<int> { RVMakeTextSmallerActionId };
    QTest::newRow("bigger, bigger, smaller")
        << QList<int> { RVMakeTextBiggerActionId, RVMakeTextBiggerActionId, RVMakeTextSmallerActionId };
}

void TestEditorView::zoomStepsCanBeUndone()
{
    QFETCH(QList<int>, steps);
    auto view = makeView();
    // Zoom acts on both panes, whichever is active.
    view->setActiveEdit(RVEditorView::TranslationEdit);
    const QFont sourceFont = source(*view)->font();
    const QFont translationFont = translation(*view)->font();
    for (int id : steps)
        view->performAction(id, nullptr);
    QVERIFY(source(*view)->font().pointSizeF() != sourceFont.pointSizeF());
    QCOMPARE(source(*view)->font().pointSizeF(), translation(*view)->font().pointSizeF());
    // One command goes back over all steps at once, to the size each pane had before the first of
    // them.
    view->performAction(RVActualTextSizeActionId, nullptr);
    QCOMPARE(source(*view)->font().pointSizeF(), sourceFont.pointSizeF());
    QCOMPARE(translation(*view)->font().pointSizeF(), translationFont.pointSizeF());
}

void TestEditorView::spellingWhileTypingFollowsTheAction()
{
    auto view = makeView();
    QAction action("Check Spelling as You Type");
    action.setCheckable(true);
    action.setChecked(false);
    // The view reads the action's checked state and doesn't toggle anything itself. The state
    // therefore has to be set before the call, as a clicked menu item has it, and running the
    // command twice with the same state changes nothing more.
    view->performAction(RVCheckSpellingAsYouTypeActionId, &action);
    QVERIFY(!source(*view)->isSpellCheckEnabled());
    QVERIFY(!translation(*view)->isSpellCheckEnabled());
    QVERIFY(!view->isSpellCheckEnabled());
    action.setChecked(true);
    view->performAction(RVCheckSpellingAsYouTypeActionId, &action);
    QVERIFY(view->isSpellCheckEnabled());
    QVERIFY(translation(*view)->isSpellCheckEnabled());
}

// Documents

void TestEditorView::documentRoundTrip()
{
    auto view = makeView();
    view->setLanguages(m_languages->languageWithISOCode("fr"), m_languages->languageWithISOCode("it"));
    source(*view)->setPlainText("Bonjour\ntout le monde");
    translation(*view)->setPlainText("Buongiorno\na tutti");
    QSignalSpy renamed(view.get(), &RVEditorView::notifyFileNameChanged);
    // Writing the whole document makes the file the view's own: it takes the name, reports it and
    // clears the modified mark. Exporting one pane does none of this, as
    // exportOfOnePaneKeepsNameAndState() shows.
    QVERIFY(view->exportFile(path("letter.rvd"), RVEditorView::DocumentContent));
    QCOMPARE(view->filePath(), path("letter.rvd"));
    QCOMPARE(renamed.count(), 1);
    QVERIFY(!view->isModified());
    // fromHex() skips the blank in the string, so eight bytes are compared. This also proves that
    // the file isn't empty, which the byte comparison at the end relies on.
    QVERIFY(fileBytes(path("letter.rvd")).startsWith(QByteArray::fromHex("4F47525600 0007D0")));

    auto other = makeView();
    QVERIFY(other->importFile(path("letter.rvd"), RVEditorView::DocumentContent));
    QCOMPARE(other->sourceLanguage().isoCode(), QString("fr"));
    QCOMPARE(other->targetLanguage().isoCode(), QString("it"));
    QCOMPARE(source(*other)->toPlainText(), QString("Bonjour\ntout le monde"));
    QCOMPARE(translation(*other)->toPlainText(), QString("Buongiorno\na tutti"));
    QCOMPARE(other->filePath(), path("letter.rvd"));
    QVERIFY(!other->isModified());

    // Saved again unchanged, the file is the same to the byte.
    QVERIFY(other->writeDocument(path("again.rvd")));
    QCOMPARE(fileBytes(path("again.rvd")), fileBytes(path("letter.rvd")));
}

// A long text must arrive as one text that cannot be undone piece by piece.
void TestEditorView::longDocumentArrivesWhole()
{
    QString text;
    // Whole lines are added until the text has at least 307200 characters. The last line added
    // after the loop has no line break, so a reader that drops an unfinished line would be
    // noticed.
    for (int line = 0; text.size() < 300 * 1024; ++line)
        text += QString("Line %1 of a long letter, with some words in it.\n").arg(line);
    text += "and an unfinished last line";
    RVDocumentFile file;
    QVERIFY(file.write(path("long.rvd"), RVDocumentState("en", text, "de", "kurz")));

    auto view = makeView();
    source(*view)->setPlainText("typed before");
    QVERIFY(view->readDocument(path("long.rvd")));
    QCOMPARE(source(*view)->toPlainText(), text);
    // Line breaks separate the blocks, so there is one block more than there are breaks. A text
    // put in by pieces with an extra break between them would have too many.
    QCOMPARE(source(*view)->document()->blockCount(), text.count('\n') + 1);
    QCOMPARE(translation(*view)->toPlainText(), QString("kurz"));
    // Nothing to undo means neither the old text nor a part of the new one can be brought back, so
    // the user can't step into a half-loaded document.
    QVERIFY(!source(*view)->document()->isUndoAvailable());
    QVERIFY(!view->isModified());
    QCOMPARE(source(*view)->textCursor().position(), 0);
}

void TestEditorView::exportOfOnePaneKeepsNameAndState_data()
{
    QTest::addColumn<int>("kind");
    QTest::newRow("the source text") << int(RVEditorView::SourceContent);
    QTest::newRow("the translation") << int(RVEditorView::TranslationContent);
}

void TestEditorView::exportOfOnePaneKeepsNameAndState()
{
    QFETCH(int, kind);
    auto view = makeView();
    source(*view)->setPlainText("Source");
    translation(*view)->setPlainText("Translation");
    // Marked first, because an export that wrongly took the pane's file for a save would clear the
    // mark. On a clean view that wouldn't be seen.
    view->setModified(true);
    const QString name = view->filePath();
    QVERIFY(view->exportFile(path("text.txt"), RVEditorView::ContentKind(kind)));
    QCOMPARE(view->filePath(), name);
    QVERIFY(view->isModified());
    // Looks for the text within the bytes, as an exported file may carry more than the text, such
    // as a byte-order mark. The import below then has to give the bare text again.
    QVERIFY(fileBytes(path("text.txt")).contains(kind == RVEditorView::SourceContent ? "Source" : "Translation"));

    auto other = makeView();
    const QString otherName = other->filePath();
    QVERIFY(other->importFile(path("text.txt"), RVEditorView::ContentKind(kind)));
    RVTextEdit *pane = kind == RVEditorView::SourceContent ? source(*other) : translation(*other);
    QCOMPARE(pane->toPlainText(), kind == RVEditorView::SourceContent ? QString("Source") : QString("Translation"));
    QCOMPARE(other->filePath(), otherName);
    // Importing into one pane is an edit of the open document: it becomes modified and keeps its
    // name, whereas reading a document takes the file's name and ends unmodified.
    QVERIFY(other->isModified());
}

void TestEditorView::readsBrokenDocuments_data()
{
    BrokenDocument::addRows();
}

void TestEditorView::readsBrokenDocuments()
{
    QFETCH(BrokenDocument, document);
    auto view = makeView();
    // The view gets a document, a name and a clean state before the broken file is read, so that a
    // refused file has something to spoil. Without them a view that was emptied by the failure
    // might look unchanged.
    view->restoreState(BrokenDocument::openDocument());
    view->setFileName(path("open.rvd"));
    view->setModified(false);
    RVDocumentState before;
    view->saveState(before);
    QSignalSpy errors(view.get(), QOverload<QString, QString>::of(&RVEditorView::notifyErrorOccured));

    const bool opened = view->readDocument(document.path());
    QCOMPARE(opened, document.outcome == BrokenDocument::Outcome::Opens);
    // Checked before the two outcomes part, since a wait cursor left behind would stay on the
    // whole application after a success as well as after a failure.
    QCOMPARE(QApplication::overrideCursor(), nullptr);
    RVDocumentState after;
    view->saveState(after);
    if (opened) {
        QCOMPARE(errors.count(), 0);
        QCOMPARE(after, document.state);
        QCOMPARE(view->filePath(), document.path());
        return;
    }
    // One message for one refused file. The hint is compared only for rows that name one.
    QCOMPARE(errors.count(), 1);
    QCOMPARE(errors.at(0).at(0).toString(), document.expectedMessage(RVEdition::Current));
    if (!document.expectedHint(RVEdition::Current).isEmpty())
        QCOMPARE(errors.at(0).at(1).toString(), document.expectedHint(RVEdition::Current));
    // A refused file leaves the open document as it was.
    QCOMPARE(after, before);
    QCOMPARE(view->filePath(), path("open.rvd"));
    QVERIFY(!view->isModified());
}

void TestEditorView::missingTargetCodeTakesTheSetting()
{
    RVDocumentState state = BrokenDocument::openDocument();
    state.remove(RVDocumentState::TargetIsoKey);
    state.insert(RVDocumentState::SourceIsoKey, QString());
    auto view = makeView();
    // Stored after the view was built with German as its target. Getting Russian shows that the
    // setting is read when the state is restored and isn't remembered from the construction.
    RVSettings::instance()->setTargetLanguageIsoCode("ru");
    view->restoreState(state);
    QCOMPARE(view->targetLanguage().isoCode(), QString("ru"));
    // A present but empty code is used as it stands.
    QCOMPARE(view->sourceLanguage().isoCode(), QString());
}

void TestEditorView::savedPictureBecomesObjectReplacement()
{
    auto view = settledView("en", "ru");
    QVERIFY(view);
    // Ticked before the translation is asked for, so the result arrives with its picture in one
    // go.
    view->findChild<QCheckBox *>("transliterationCheckBox")->setChecked(true);
    view->translate("hello");
    QTRY_VERIFY(translation(*view)->document()->toHtml().contains("rv_app://translit"));
    QVERIFY(view->writeDocument(path("picture.rvd")));

    RVDocumentFile file;
    RVDocumentState saved;
    QVERIFY(file.read(path("picture.rvd"), saved));
    // A document stores plain text. What is left of the picture is its U+FFFC after the translated
    // word, and the picture itself isn't in the file.
    QVERIFY(saved.targetText().startsWith(QString::fromUtf8("привет")));
    QVERIFY(saved.targetText().contains(ObjectReplacement));

    auto other = makeView();
    QVERIFY(other->readDocument(path("picture.rvd")));
    QVERIFY(translation(*other)->toPlainText().contains(ObjectReplacement));
    // The character comes back as an ordinary one: the reopened pane holds U+FFFC but no image
    // behind it.
    QVERIFY(!translation(*other)->document()->toHtml().contains("<img"));
}

// A write that fails part-way (here: the file-size limit, as a full disk)
// leaves the file, the name and the modified state as they were.
void TestEditorView::fullDiskKeepsFileNameAndState()
{
    auto view = makeView();
    source(*view)->setPlainText("first version");
    QVERIFY(view->writeDocument(path("letter.rvd")));
    const QByteArray onDisk = fileBytes(path("letter.rvd"));

    auto other = makeView();
    // The new text has 4096 characters against 13 in the saved one, so the document goes far
    // beyond the 16 bytes the limit leaves above the old size, and the write has to stop part-way.
    source(*other)->setPlainText(QString(4096, 'x'));
    other->setModified(true);
    const QString name = other->filePath();
    QSignalSpy errors(other.get(), QOverload<QString, QString>::of(&RVEditorView::notifyErrorOccured));
    bool written = true;
    {
        // The limit lasts only to the end of this block. It must be lifted before the checks, as
        // it would also hit other files the process writes.
        FileSizeLimit limit(onDisk.size() + 16);
        written = other->writeDocument(path("letter.rvd"));
    }
    QVERIFY(!written);
    QCOMPARE(errors.count(), 1);
    QCOMPARE(errors.at(0).at(0).toString(), QString("Could not save file \"letter.rvd\"."));
    QVERIFY(!errors.at(0).at(1).toString().isEmpty());
    // The old file has to be there byte for byte, so the failed write can't have opened it for
    // overwriting and cut it short.
    QCOMPARE(fileBytes(path("letter.rvd")), onDisk);
    QCOMPARE(other->filePath(), name);
    QVERIFY(other->isModified());
    QCOMPARE(QApplication::overrideCursor(), nullptr);
}

// Printing

void TestEditorView::bothTextsPagePrintsLiterally()
{
    QTextDocument page;
    page.setHtml(
        RVPrinting::bothTextsPage("English", "a < b && c > d\n<b>not bold</b>\nthird", "Detect language", QString()));
    // A line break inside a paragraph may appear as the Unicode line separator, not as "\n", so
    // both are made the same before splitting. Empty lines are dropped because the spacing of the
    // page doesn't matter here; the empty translation therefore leaves no line of its own.
    QStringList lines = page.toPlainText().replace(QChar(QChar::LineSeparator), '\n').split('\n');
    lines.removeAll(QString());
    // The texts are handed over as plain text and must be escaped: "<b>" and "&&" come out as
    // typed. Left unescaped, the tags would vanish and the words turn bold.
    QCOMPARE(lines,
             QStringList({ "Source: (English)", "a < b && c > d", "<b>not bold</b>", "third",
                           "Translation: (Detect language)" }));
}

// A command of 0 means that print() is called directly with the row's kind. For the other rows the
// kind isn't used, since the command itself decides what is printed.
void TestEditorView::printingGoesThroughTheDialog_data()
{
    QTest::addColumn<int>("command");
    QTest::addColumn<int>("kind");
    QTest::addColumn<bool>("accepted");
    QTest::addColumn<QStringList>("printed");
    const QStringList both { "Source: (English)", "Hello", "Translation: (German)", "Hallo" };
    const int direct = 0;
    QTest::newRow("both texts") << direct << int(RVEditorView::DocumentContent) << true << both;
    QTest::newRow("the source pane") << direct << int(RVEditorView::SourceContent) << true << QStringList { "Hello" };
    QTest::newRow("the translation pane")
        << direct << int(RVEditorView::TranslationContent) << true << QStringList { "Hallo" };
    QTest::newRow("any other kind prints both texts") << direct << 7 << true << both;
    QTest::newRow("a cancelled dialog prints nothing")
        << direct << int(RVEditorView::DocumentContent) << false << QStringList();
    QTest::newRow("Print... prints both texts") << int(RVPrintActionId) << 0 << true << both;
    QTest::newRow("Print Source Text... prints the source text")
        << int(RVPrintSourceTextActionId) << 0 << true << QStringList { "Hello" };
    QTest::newRow("Print Translation... prints the translation")
        << int(RVPrintTranslationActionId) << 0 << true << QStringList { "Hallo" };
}

void TestEditorView::printingGoesThroughTheDialog()
{
    QFETCH(int, command);
    QFETCH(int, kind);
    QFETCH(bool, accepted);
    QFETCH(QStringList, printed);
    const QString output = path("printed.pdf");
    int asked = 0;
    // Takes the place of the print dialog. It sends the output to a PDF file, as a user might in
    // the dialog, and returns whether the dialog was accepted. It refers to the test's local
    // variables, so cleanup() has to remove it.
    RVPrinting::setDialogAnswer([&](QPrinter *printer) {
        ++asked;
        printer->setOutputFormat(QPrinter::PdfFormat);
        printer->setOutputFileName(output);
        return accepted;
    });
    auto view = makeView();
    source(*view)->setPlainText("Hello");
    translation(*view)->setPlainText("Hallo");
    // The last printed text is kept from one print to the next, also across rows. After a
    // cancelled dialog it must equal this earlier value, which need not be empty.
    const QString before = RVPrinting::lastPrintedText();
    if (command)
        view->performAction(command, nullptr);
    else
        view->print(kind);
    QCOMPARE(asked, 1);
    // QFileInfo gives a size of 0 for a file that doesn't exist, so the one comparison covers both
    // cases: a written PDF when accepted, and none when cancelled.
    QCOMPARE(QFileInfo(output).size() > 0, accepted);
    if (!accepted) {
        QCOMPARE(RVPrinting::lastPrintedText(), before);
        return;
    }
    QStringList lines = RVPrinting::lastPrintedText().replace(QChar(QChar::LineSeparator), '\n').split('\n');
    lines.removeAll(QString());
    QCOMPARE(lines, printed);
}

// Creates the QApplication that widgets need and runs the test slots in the order they are
// declared. As the class with Q_OBJECT is defined in a .cpp file, its .moc file has to be included
// after it.
QTEST_MAIN(TestEditorView)
#include "TestEditorView.moc"
