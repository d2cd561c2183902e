// The classic editor view's documents, text files and printing.

#include "ClassicEditorFixture.h"
#include "classic/RVApplication.h"
#include "common/RVDocumentFile.h"
#include "common/RVPrinting.h"
#include "common/RVSettings.h"
#include "support/ApplicationTestMain.h"
#include "support/BrokenDocuments.h"
#include "support/FileContents.h"
#include "support/FileSizeLimit.h"

#include <QComboBox>
#include <QPrinter>
#include <QTemporaryDir>
#include <QtTest>

// Drives the classic editor's view through opening, saving, importing, exporting and printing, and
// checks the result both in the widgets and in the bytes on disk. Qt Test calls init() and
// cleanup() around every test function and every data row, so each run starts with cleared
// settings, a new window and an empty folder. Tests usually put content into the panes with
// fillWith(), act through the view, and read the outcome back with shown() or contentsOf().
// Failures are observed through the errors list of the window, which tests compare entry by entry.
class TestClassicDocuments : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void documentRoundTrip();
    void readsBrokenDocuments_data();
    void readsBrokenDocuments();
    void legacyDocumentIsSavedInTheCurrentFormat();
    void missingLanguageTakesTheSettingsDefault();
    void failedWriteChangesNothing();
    void importIntoTheSourcePaneMarksOnlyThatPane();
    void exportLeavesNameAndModifiedFlags();
    void failedTextImportIsReportedToTheWindow();
    void printsEachKind_data();
    void printsEachKind();
    void cancelledPrintDialogPrintsNothing();

private:
    RVEditorView *view() const { return m_window->view; }
    // The panes are looked up by object name on each call. findChild() returns null if the widget
    // is renamed in the editor, and the tests use the pointer without checking it.
    RVTextEdit *source() const { return view()->findChild<RVTextEdit *>("sourceTextEdit"); }
    RVTextEdit *translation() const { return view()->findChild<RVTextEdit *>("targetTextEdit"); }
    void fillWith(const RVDocumentState &state);
    RVDocumentState shown();

    QScopedPointer<ClassicEditorWindow> m_window;
    // Holds the files a test writes. QTemporaryDir removes the directory when it is destroyed,
    // which happens when the next init() replaces it or the test object goes away.
    QScopedPointer<QTemporaryDir> m_folder;
};

void TestClassicDocuments::init()
{
    // Clearing comes before the window is built, so a value set by one test, such as the target
    // language "fr", is gone when the next window starts.
    RVSettings::instance()->settings()->clear();
    m_folder.reset(new QTemporaryDir);
    m_window.reset(new ClassicEditorWindow);
}

void TestClassicDocuments::cleanup()
{
    m_window.reset();
}

// Goes through the widgets instead of loading a document, so file name and path are not set here.
// Tests that depend on a modified flag set it after this call, because replacing the text can
// reset it.
void TestClassicDocuments::fillWith(const RVDocumentState &state)
{
    view()->setSourceLanguage(state.sourceIsoCode());
    view()->setTargetLanguage(state.targetIsoCode());
    source()->setPlainText(state.sourceText());
    translation()->setPlainText(state.targetText());
}

// Collects languages and texts through the view's own saveState(), so one comparison covers the
// whole document.
RVDocumentState TestClassicDocuments::shown()
{
    RVDocumentState state;
    view()->saveState(state);
    return state;
}

void TestClassicDocuments::documentRoundTrip()
{
    const RVDocumentState letter("en", "Dear reader,\nthe weather is fine.", "de",
                                 QString::fromUtf8("Liebe Leserin,\ndas Wetter ist schön."));
    fillWith(letter);
    // Without this the later isModified() check would not show that saving clears the flag.
    source()->setModified(true);
    const QString path = m_folder->filePath("letter.rvd");
    QVERIFY(view()->exportFile(path, RVEditorView::DocumentContent));
    QCOMPARE(contentsOf(path), RVDocumentFile::encode(letter));
    QCOMPARE(view()->filePath(), path);
    QCOMPARE(view()->documentName(), QString("letter.rvd"));
    QCOMPARE(m_window->titles.last(), QString("letter.rvd"));
    QVERIFY(!view()->isModified());

    // A second window has none of the first one's content, so whatever it shows must have come
    // from the file.
    ClassicEditorWindow other;
    QVERIFY(other.view->importFile(path, RVEditorView::DocumentContent));
    RVDocumentState state;
    other.view->saveState(state);
    QCOMPARE(state, letter);
    QCOMPARE(other.view->documentName(), QString("letter.rvd"));
    QCOMPARE(other.view->filePath(), path);
    QVERIFY(!other.view->isModified());
    // Checks the entry selected in the popup itself, as well as the language reported by the
    // state.
    QCOMPARE(
        other.view->findChild<QComboBox *>("sourceLanguagePopup")->currentData().value<omx::WebLanguage>().isoCode(),
        QString("en"));
    QVERIFY(other.errors.isEmpty());
}

// Qt Test runs this first and then calls readsBrokenDocuments() once for each row added here.
void TestClassicDocuments::readsBrokenDocuments_data()
{
    BrokenDocument::addRows();
}

void TestClassicDocuments::readsBrokenDocuments()
{
    QFETCH(BrokenDocument, document);
    const RVDocumentState before = BrokenDocument::openDocument();
    fillWith(before);
    // The path only serves as a marker. A rejected file must leave it in place, while an accepted
    // one must replace it.
    view()->setFileName("/documents/open.rvd");
    source()->setModified(true);

    const bool read = view()->importFile(document.path(), RVEditorView::DocumentContent);
    // Checked before the branch, so a leftover wait cursor is caught for accepted and rejected
    // files alike.
    QCOMPARE(QApplication::overrideCursor(), nullptr);
    // Some rows are expected to open despite their damage. They must load without an error and
    // take over name and path like any other document.
    if (document.outcome == BrokenDocument::Outcome::Opens) {
        QVERIFY(read);
        QVERIFY(m_window->errors.isEmpty());
        QCOMPARE(shown(), document.state);
        QCOMPARE(view()->filePath(), document.path());
        QCOMPARE(view()->documentName(), document.fileName);
        QVERIFY(!view()->isModified());
        return;
    }
    QVERIFY(!read);
    QCOMPARE(m_window->errors.size(), 1);
    // An error entry holds the message at index 0 and the hint at index 1.
    QCOMPARE(m_window->errors.first().at(0), document.expectedMessage(RVEdition::Classic));
    QCOMPARE(m_window->errors.first().at(1), document.expectedHint(RVEdition::Classic));
    // The open document stays as it was.
    QCOMPARE(shown(), before);
    QCOMPARE(view()->filePath(), QString("/documents/open.rvd"));
    QCOMPARE(view()->documentName(), QString("open.rvd"));
    QVERIFY(source()->isModified());
}

void TestClassicDocuments::legacyDocumentIsSavedInTheCurrentFormat()
{
    const QString path = m_folder->filePath("old.rvd");
    // Works on a copy because the test saves over the file it has opened.
    QVERIFY(QFile::copy(QStringLiteral(RV_TEST_DATA_DIR "/documents/legacy-inner-zero.rvd"), path));
    QVERIFY(view()->importFile(path, RVEditorView::DocumentContent));
    const RVDocumentState legacy = shown();
    QCOMPARE(legacy.sourceText(), QString("Guten Tag"));

    // Saving writes under the same name, now in the current format.
    QVERIFY(view()->exportFile(view()->filePath(), RVEditorView::DocumentContent));
    QCOMPARE(contentsOf(path), RVDocumentFile::encode(legacy));
}

void TestClassicDocuments::missingLanguageTakesTheSettingsDefault()
{
    RVSettings::instance()->setTargetLanguageIsoCode("fr");
    RVDocumentState state;
    // Only the source text is stored, so both languages and the translation are absent when the
    // file is read.
    state.insert(RVDocumentState::SourceTextKey, QStringLiteral("text only"));
    const QString path = m_folder->filePath("sparse.rvd");
    QVERIFY(RVDocumentFile(RVEdition::Classic).write(path, state));
    // Fills every field with other values first. If reading skipped an absent field, "vorher" or
    // "de" would still be visible afterwards.
    fillWith(RVDocumentState("en", "before", "de", "vorher"));

    QVERIFY(view()->readDocument(path));
    // The two languages fall back differently: the source becomes "--", the first popup entry,
    // while the target takes "fr" from the settings.
    QCOMPARE(view()->sourceLanguage().isoCode(), QString("--"));
    QCOMPARE(view()->findChild<QComboBox *>("sourceLanguagePopup")->currentIndex(), 0);
    QCOMPARE(view()->targetLanguage().isoCode(), QString("fr"));
    QCOMPARE(source()->toPlainText(), QString("text only"));
    QCOMPARE(translation()->toPlainText(), QString());
}

void TestClassicDocuments::failedWriteChangesNothing()
{
    const QString path = m_folder->filePath("kept.rvd");
    QVERIFY(writeContents(path, "the old document"));
    fillWith(RVDocumentState("en", QString(8192, 'x'), "de", QString(8192, 'y')));
    view()->setFileName("/documents/open.rvd");
    translation()->setModified(true);

    // Starts as true so that only the result of exportFile() can make the check below pass. It is
    // declared outside the block to outlive the limit.
    bool written = true;
    {
        // The two texts have 8192 characters each against a limit of 1024. The block ends the
        // limit object's life before the results are examined.
        FileSizeLimit limit(1024);
        written = view()->exportFile(path, RVEditorView::DocumentContent);
    }
    QVERIFY(!written);
    QCOMPARE(m_window->errors.size(), 1);
    QCOMPARE(m_window->errors.first().at(0), QString("Sorry, cannot save file \"kept.rvd\"."));
    QCOMPARE(contentsOf(path), QByteArray("the old document"));
    // The folder must list the old file alone, so a failed save may not leave a partly written
    // file beside it.
    QCOMPARE(QDir(m_folder->path()).entryList(QDir::Files), QStringList("kept.rvd"));
    QCOMPARE(view()->filePath(), QString("/documents/open.rvd"));
    QCOMPARE(view()->documentName(), QString("open.rvd"));
    QVERIFY(translation()->isModified());
}

void TestClassicDocuments::importIntoTheSourcePaneMarksOnlyThatPane()
{
    const QString path = m_folder->filePath("source.txt");
    // The three leading bytes are the UTF-8 byte order mark. The import must drop them, since the
    // pane is expected to hold just "imported text".
    QVERIFY(writeContents(path,
                          "\xEF\xBB\xBF"
                          "imported text"));
    view()->setFileName("/documents/open.rvd");
    QVERIFY(view()->importFile(path, RVEditorView::SourceContent));
    QCOMPARE(source()->toPlainText(), QString("imported text"));
    QVERIFY(source()->isModified());
    QVERIFY(!translation()->isModified());
    QCOMPARE(view()->filePath(), QString("/documents/open.rvd"));
    QCOMPARE(view()->documentName(), QString("open.rvd"));
}

void TestClassicDocuments::exportLeavesNameAndModifiedFlags()
{
    // The two panes get opposite flags, so an export that set or cleared both would be noticed.
    translation()->setPlainText("the translation");
    translation()->setModified(true);
    source()->setModified(false);
    const QString path = m_folder->filePath("translation.txt");
    QVERIFY(view()->exportFile(path, RVEditorView::TranslationContent));
    // A text export starts with the UTF-8 byte order mark, the counterpart of what the import
    // strips.
    QCOMPARE(contentsOf(path),
             QByteArray("\xEF\xBB\xBF"
                        "the translation"));
    QVERIFY(translation()->isModified());
    QVERIFY(!source()->isModified());
    QCOMPARE(view()->documentName(), QString("untitled"));
    QCOMPARE(view()->filePath(), QString());
}

void TestClassicDocuments::failedTextImportIsReportedToTheWindow()
{
    // The folder is new and empty, so the file cannot exist.
    QVERIFY(!view()->importFile(m_folder->filePath("missing.txt"), RVEditorView::TranslationContent));
    QCOMPARE(m_window->errors.size(), 1);
    QCOMPARE(m_window->errors.first().at(0), QString("Sorry, cannot read file \"missing.txt\"."));
}

void TestClassicDocuments::printsEachKind_data()
{
    QTest::addColumn<int>("kind");
    QTest::newRow("the whole document") << int(RVEditorView::DocumentContent);
    QTest::newRow("the source pane") << int(RVEditorView::SourceContent);
    QTest::newRow("the translation pane") << int(RVEditorView::TranslationContent);
    // 7 stands for a value outside the three named kinds, and print() has to accept it and still
    // produce output.
    QTest::newRow("any other kind prints both texts") << 7;
}

void TestClassicDocuments::printsEachKind()
{
    QFETCH(int, kind);
    fillWith(RVDocumentState("en", "Source text", "de", "Translation text"));
    const QString path = m_folder->filePath("printed.pdf");
    // Answers in place of the print dialog: it directs the printer to a PDF file, and true means
    // accepted. The lambda captures the local path by reference, so it must not stay installed
    // after this function returns.
    RVPrinting::setDialogAnswer([&](QPrinter *printer) {
        printer->setOutputFormat(QPrinter::PdfFormat);
        printer->setOutputFileName(path);
        return true;
    });
    view()->print(kind);
    // Removed before any check, because a failing QVERIFY returns at once and would leave the
    // lambda behind with a dangling reference.
    RVPrinting::setDialogAnswer(RVPrinting::DialogAnswer());
    QVERIFY(contentsOf(path).startsWith("%PDF"));
}

void TestClassicDocuments::cancelledPrintDialogPrintsNothing()
{
    fillWith(RVDocumentState("en", "Source text", "de", "Translation text"));
    const QString path = m_folder->filePath("printed.pdf");
    int asked = 0;
    RVPrinting::setDialogAnswer([&](QPrinter *printer) {
        ++asked;
        // The printer is set up fully even though the answer is false. If printing went ahead
        // anyway, the file would appear at this path and fail the last check.
        printer->setOutputFormat(QPrinter::PdfFormat);
        printer->setOutputFileName(path);
        return false;
    });
    view()->print(RVEditorView::DocumentContent);
    RVPrinting::setDialogAnswer(RVPrinting::DialogAnswer());
    // Shows that the dialog was reached exactly once, so the missing file results from the refusal
    // and not from print() stopping earlier.
    QCOMPARE(asked, 1);
    QVERIFY(!QFile::exists(path));
}

// The class uses Q_OBJECT inside a source file, so its generated moc code has to be included here,
// after the declaration.
RV_APPLICATION_TEST_MAIN(TestClassicDocuments)
#include "TestClassicDocuments.moc"
