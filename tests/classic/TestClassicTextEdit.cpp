// rilvane-classic's text panes, driven as the editor view and the user do.

#include "classic/RVApplication.h"
#include "classic/RVTextEdit.h"
#include "classic/RVTranslator.h"
#include "spelling/RVSpellChecker.h"
#include "support/ApplicationTestMain.h"
#include "support/FileContents.h"
#include "support/FileSizeLimit.h"

#include <QAbstractTextDocumentLayout>
#include <QClipboard>
#include <QMenu>
#include <QMimeData>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextFragment>
#include <QtTest>

// Lets a QVariant carry the enum, which the test table needs to hold a column of focus reasons and
// QFETCH needs to read it back.
Q_DECLARE_METATYPE(Qt::FocusReason)

namespace {

// The entries of the context menu that a right click at the position opens;
// the menu is closed again without choosing, or with the entry named.
QStringList contextMenuAt(RVTextEdit *pane, const QPoint &position, const QString &choose = QString(),
                          QList<bool> *enabled = nullptr)
{
    QStringList entries;
    // Queued before the event goes out, because a menu that runs its own event loop keeps
    // sendEvent() from returning until it closes; the timer then fires inside that loop. The
    // lambda holds references to this function's locals, so it has to run before the function
    // returns.
    QTimer::singleShot(0, pane, [&] {
        // If no menu has opened, the list stays empty and the caller's comparison fails.
        QMenu *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
        if (!menu)
            return;
        QAction *chosen = nullptr;
        // Both lists get one item per action, separators included, so an index into one fits the
        // other. The states are appended to what the caller passes in, so a list used twice must
        // be cleared in between.
        for (QAction *action : menu->actions()) {
            entries << (action->isSeparator() ? QStringLiteral("--") : action->text());
            if (enabled)
                *enabled << action->isEnabled();
            if (action->text() == choose)
                chosen = action;
        }
        if (chosen)
            menu->setActiveAction(chosen), chosen->trigger();
        // Closing the menu ends its event loop and lets the sendEvent() below return.
        menu->close();
    });
    // A context menu event takes the position in the viewport's own coordinates and once more in
    // those of the screen.
    QContextMenuEvent event(QContextMenuEvent::Mouse, position, pane->viewport()->mapToGlobal(position));
    QApplication::sendEvent(pane->viewport(), &event);
    return entries;
}

// A point over the character that follows the given position. The cursor rectangle sits on the
// boundary between two characters, so one pixel is added to land right of it: position 2 in
// "house" gives a point on the "u".
QPoint positionOf(RVTextEdit *pane, int characterPosition)
{
    QTextCursor cursor(pane->document());
    cursor.setPosition(characterPosition);
    return pane->cursorRect(cursor).center() + QPoint(1, 0);
}

} // namespace

// Each test gets a new pane from init(), while the temporary folder and the application's
// clipboard outlive the single test. A function ending in _data fills the table for the test of
// the same name, which then runs once per row with init() and cleanup() around each run.
class TestClassicTextEdit : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void formattedPasteStaysFormattedButFilesTakePlainText();
    void pasteShowsTheWaitCursorWhileTheTextGoesIn_data();
    void pasteShowsTheWaitCursorWhileTheTextGoesIn();
    void longPasteIsLaidOutAndUndoneInOneStep_data();
    void longPasteIsLaidOutAndUndoneInOneStep();
    void contextMenuOverACorrectWordIsCutCopyPaste();
    void contextMenuOverAMisspelledWord_data();
    void contextMenuOverAMisspelledWord();
    void suggestionReplacesTheWordUnderTheMouse();
    void findNextMisspelledWordWrapsOnce();
    void replaceFoundBeforeAnySearchLeavesAUsableCursor();
    void focusIsReportedForEveryReason_data();
    void focusIsReportedForEveryReason();
    void zoomIsCounted();
    void undoAvailabilityCountsAsATextChange();
    void readsTextFiles_data();
    void readsTextFiles();
    void unreadableFileIsReported();
    void writesUtf8WithAByteOrderMark();
    void failedWriteLeavesTheFileAsItWas();
    void drawsTheTransliterationOfItsTranslator();

private:
    // Owns the pane as its child widget.
    QScopedPointer<QWidget> m_window;
    // Valid from init() to cleanup() only, since it is deleted along with the window.
    RVTextEdit *m_pane = nullptr;
    // Shared by all tests of the class, so files written by one are still there for the next.
    QTemporaryDir m_folder;
};

// The spelling tests rely on the English language set here, and the menu tests on the window being
// on screen. Clearing the clipboard gives Paste a known state, whatever an earlier test copied.
void TestClassicTextEdit::init()
{
    m_window.reset(new QWidget);
    m_window->resize(500, 300);
    m_pane = new RVTextEdit(m_window.data());
    m_pane->resize(480, 280);
    m_pane->setLanguage("en");
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window.data()));
    QApplication::clipboard()->clear();
}

void TestClassicTextEdit::cleanup()
{
    m_window.reset();
}

void TestClassicTextEdit::formattedPasteStaysFormattedButFilesTakePlainText()
{
    // The clipboard takes ownership of the data, so it is not deleted here.
    QMimeData *data = new QMimeData;
    data->setHtml("<b>bold</b> words");
    data->setText("bold words");
    QApplication::clipboard()->setMimeData(data);
    m_pane->paste();

    QCOMPARE(m_pane->toPlainText(), QString("bold words"));
    // A fragment ends where the character format changes, so the first one holds "bold" alone if
    // the formatting came through.
    const QTextFragment first = m_pane->document()->firstBlock().begin().fragment();
    QCOMPARE(first.text(), QString("bold"));
    QCOMPARE(first.charFormat().fontWeight(), int(QFont::Bold));

    const QString path = m_folder.filePath("pasted.txt");
    QVERIFY(m_pane->writeFile(path));
    // The literal is split after the mark because a hex escape takes in every hex digit that
    // follows, and the "b" of "bold" is one.
    QCOMPARE(contentsOf(path),
             QByteArray("\xEF\xBB\xBF"
                        "bold words"));
}

void TestClassicTextEdit::pasteShowsTheWaitCursorWhileTheTextGoesIn_data()
{
    QTest::addColumn<QString>("html");

    // An empty string here means that the clipboard offers no HTML at all.
    QTest::newRow("plain text") << QString();
    QTest::newRow("formatted text") << QStringLiteral("<p>teh cat</p><p>and teh dog</p>");
}

void TestClassicTextEdit::pasteShowsTheWaitCursorWhileTheTextGoesIn()
{
    QFETCH(QString, html);
    QMimeData *data = new QMimeData;
    if (!html.isEmpty())
        data->setHtml(html);
    data->setText("teh cat\nand teh dog");
    QApplication::clipboard()->setMimeData(data);
    QList<int> shapes;
    // Notes the override cursor at the moment of each change to the document, with -1 for none.
    // Looking only after paste() would miss a cursor that is set and taken back within the call.
    connect(m_pane->document(), &QTextDocument::contentsChange, this, [&shapes] {
        const QCursor *cursor = QApplication::overrideCursor();
        shapes.append(cursor ? int(cursor->shape()) : -1);
    });
    m_pane->paste();
    // Without this check, a paste that changed nothing would pass the next comparison as 0 equals
    // 0.
    QVERIFY(!shapes.isEmpty());
    QCOMPARE(shapes.count(int(Qt::WaitCursor)), shapes.size());
    QVERIFY(!QApplication::overrideCursor());
    QCOMPARE(m_pane->toPlainText(), QString("teh cat\nand teh dog"));
}

void TestClassicTextEdit::longPasteIsLaidOutAndUndoneInOneStep_data()
{
    QTest::addColumn<bool>("formatted");

    QTest::newRow("plain text") << false;
    QTest::newRow("formatted text") << true;
}

void TestClassicTextEdit::longPasteIsLaidOutAndUndoneInOneStep()
{
    QFETCH(bool, formatted);
    // In a large font the text is taller than Qt's first page end
    // (INT_MAX / 256 pixels), which a single layout pass cannot go past.
    QFont font = m_pane->font();
    font.setPointSize(80);
    m_pane->setFont(font);
    QStringList lines;
    int characters = 0;
    // Each line counts 23 characters with its newline, so the loop stops at 45634 lines, or
    // 1049582 characters, just past 2^20 + 1000. To exceed INT_MAX / 256 = 8388607 pixels, a line
    // must then average about 184 pixels in height, which is why the font is large and the pane
    // narrow enough to wrap.
    while (characters < (1 << 20) + 1000) {
        lines.append(QStringLiteral("the cat sat on teh mat"));
        characters += lines.last().size() + 1;
    }
    const QString text = lines.join(QLatin1Char('\n'));
    QMimeData *data = new QMimeData;
    if (formatted)
        data->setHtml(QStringLiteral("<p>") + lines.join(QStringLiteral("</p><p>")) + QStringLiteral("</p>"));
    data->setText(text);
    QApplication::clipboard()->setMimeData(data);
    // The paste has to join onto existing text, and undo has to come back to exactly this text.
    m_pane->setPlainText(QStringLiteral("Start "));
    m_pane->moveCursor(QTextCursor::End);
    // Marks this state as the unmodified one, so the undo below must land on it for isModified()
    // to turn false again.
    m_pane->setModified(false);

    m_pane->paste();
    QCOMPARE(m_pane->toPlainText(), QStringLiteral("Start ") + text);
    // characterCount() includes the final paragraph separator, so the last position a cursor can
    // take is one less.
    QCOMPARE(m_pane->textCursor().position(), m_pane->document()->characterCount() - 1);
    QVERIFY(m_pane->isModified());
    QTextDocument *document = m_pane->document();
    QVERIFY(document->documentLayout()->documentSize().height() > INT_MAX / 256);
    // A block that the layout has not reached has no lines yet, so this finds text that was
    // inserted but never laid out.
    for (QTextBlock block = document->begin(); block.isValid(); block = block.next())
        QVERIFY(block.layout()->lineCount() > 0);
    // The cursor rectangle is in viewport coordinates; it meets the viewport only if the pane has
    // scrolled to the end of the pasted text.
    QVERIFY(m_pane->viewport()->rect().intersects(m_pane->cursorRect()));

    // A single undo must take out the whole paste, even if it went in piece by piece.
    m_pane->undo();
    QCOMPARE(m_pane->toPlainText(), QStringLiteral("Start "));
    QVERIFY(!m_pane->isModified());
    m_pane->redo();
    QCOMPARE(m_pane->toPlainText(), QStringLiteral("Start ") + text);
}

void TestClassicTextEdit::contextMenuOverACorrectWordIsCutCopyPaste()
{
    // The lack of spelling entries in the menu means something only while a dictionary is at work.
    QVERIFY(m_pane->spellChecker()->isValid());
    m_pane->setPlainText("house garden");
    QList<bool> enabled;
    QCOMPARE(contextMenuAt(m_pane, positionOf(m_pane, 2), QString(), &enabled),
             QStringList({ "Cut", "Copy", "Paste" }));
    // Nothing is selected, so Cut and Copy are off, and init() emptied the clipboard, so Paste is
    // off too.
    QCOMPARE(enabled, QList<bool>({ false, false, false }));

    // With a selection and text on the clipboard, all three can act.
    QApplication::clipboard()->setText("pasted");
    QTextCursor cursor = m_pane->textCursor();
    cursor.setPosition(0);
    cursor.setPosition(5, QTextCursor::KeepAnchor);
    m_pane->setTextCursor(cursor);
    enabled.clear();
    // The click lands in "garden", outside the selected "house". The selection must survive it, as
    // the cut below has to take "house" and not the word under the mouse.
    QCOMPARE(contextMenuAt(m_pane, positionOf(m_pane, 8), "Cut", &enabled), QStringList({ "Cut", "Copy", "Paste" }));
    QCOMPARE(enabled, QList<bool>({ true, true, true }));
    QCOMPARE(m_pane->toPlainText(), QString(" garden"));
    QCOMPARE(QApplication::clipboard()->text(), QString("house"));
}

void TestClassicTextEdit::contextMenuOverAMisspelledWord_data()
{
    QTest::addColumn<QString>("word");
    QTest::addColumn<bool>("hasGuesses");
    QTest::newRow("a misspelling with suggestions lists them first") << "hosue" << true;
    QTest::newRow("a misspelling without suggestions says so") << "qxzvbnmwq" << false;
}

void TestClassicTextEdit::contextMenuOverAMisspelledWord()
{
    QFETCH(QString, word);
    QFETCH(bool, hasGuesses);

    m_pane->setPlainText(word + " garden");
    QList<bool> enabled;
    const QStringList entries = contextMenuAt(m_pane, positionOf(m_pane, 2), QString(), &enabled);
    // The menu of a misspelled word ends with these four entries; whatever stands before them is
    // the list of guesses.
    const QStringList tail = { "--", "Ignore spelling", "Learn spelling", "--" };
    QCOMPARE(entries.mid(entries.size() - 4), tail);
    if (hasGuesses) {
        QCOMPARE(entries.mid(0, entries.size() - 4), m_pane->spellChecker()->suggestions(word));
    } else {
        QCOMPARE(entries.mid(0, entries.size() - 4), QStringList("No Guesses Found"));
        // The line that stands in for the guesses is shown but cannot be chosen.
        QCOMPARE(enabled.first(), false);
    }
}

// The caret stands in "garden" at 14 while the click is on the "s" of "hosue" at 6, so the test
// tells the word under the mouse from the one at the caret. Both spellings have five letters, so
// the caret must still be at 14 afterwards.
void TestClassicTextEdit::suggestionReplacesTheWordUnderTheMouse()
{
    m_pane->setPlainText("the hosue garden");
    QTextCursor cursor = m_pane->textCursor();
    cursor.setPosition(14);
    m_pane->setTextCursor(cursor);
    const QStringList entries = contextMenuAt(m_pane, positionOf(m_pane, 6), "house");
    QVERIFY(entries.contains("house"));
    QCOMPARE(m_pane->toPlainText(), QString("the house garden"));
    QCOMPARE(m_pane->textCursor().position(), 14);
}

void TestClassicTextEdit::findNextMisspelledWordWrapsOnce()
{
    m_pane->setPlainText("one hosue two gardne three");
    QSignalSpy found(m_pane, &RVTextEdit::notifyMisspelledWordFound);
    QTextCursor cursor = m_pane->textCursor();
    // Position 16 is inside "gardne", which spans 14 to 19.
    cursor.setPosition(16);
    m_pane->setTextCursor(cursor);

    // From inside the last misspelling, the search wraps to the first.
    QVERIFY(m_pane->findNextMisspelledWord());
    QCOMPARE(m_pane->textCursor().selectedText(), QString("hosue"));
    QVERIFY(m_pane->findNextMisspelledWord());
    QCOMPARE(m_pane->textCursor().selectedText(), QString("gardne"));
    // One signal for each word found, carrying the word as its argument.
    QCOMPARE(found.count(), 2);
    QCOMPARE(found.last().first().toString(), QString("gardne"));

    m_pane->replaceFound("garden");
    QCOMPARE(m_pane->toPlainText(), QString("one hosue two garden three"));

    // From the last word of a line the search goes on after it.
    m_pane->setPlainText("fine hosue\nnext gardne");
    cursor = m_pane->textCursor();
    // Position 7 is inside "hosue", which ends the first line, so the next hit must come from the
    // second line.
    cursor.setPosition(7);
    m_pane->setTextCursor(cursor);
    QVERIFY(m_pane->findNextMisspelledWord());
    QCOMPARE(m_pane->textCursor().selectedText(), QString("gardne"));

    m_pane->setPlainText("nothing wrong here");
    QVERIFY(!m_pane->findNextMisspelledWord());
    // Two hits in the first text and one in the second; the search that fails adds no signal.
    QCOMPARE(found.count(), 3);
}

// With nothing found yet there is nothing to replace, so text and caret stay put. Typing
// afterwards shows that the pane still has a working cursor: "!" goes in at position 4, right
// after "some".
void TestClassicTextEdit::replaceFoundBeforeAnySearchLeavesAUsableCursor()
{
    m_pane->setPlainText("some text");
    QTextCursor cursor = m_pane->textCursor();
    cursor.setPosition(4);
    m_pane->setTextCursor(cursor);
    m_pane->replaceFound("word");
    QCOMPARE(m_pane->toPlainText(), QString("some text"));
    QVERIFY(!m_pane->textCursor().isNull());
    QCOMPARE(m_pane->textCursor().position(), 4);
    m_pane->setFocus();
    QTest::keyClicks(m_pane, "!");
    QCOMPARE(m_pane->toPlainText(), QString("some! text"));
}

void TestClassicTextEdit::focusIsReportedForEveryReason_data()
{
    QTest::addColumn<Qt::FocusReason>("reason");
    QTest::newRow("a click") << Qt::MouseFocusReason;
    QTest::newRow("the Tab key") << Qt::TabFocusReason;
    QTest::newRow("the Backtab key") << Qt::BacktabFocusReason;
    QTest::newRow("a shortcut") << Qt::ShortcutFocusReason;
    QTest::newRow("a pop-up") << Qt::PopupFocusReason;
    QTest::newRow("the menu bar") << Qt::MenuBarFocusReason;
    QTest::newRow("window activation") << Qt::ActiveWindowFocusReason;
}

void TestClassicTextEdit::focusIsReportedForEveryReason()
{
    QFETCH(Qt::FocusReason, reason);
    QSignalSpy focus(m_pane, &RVTextEdit::notifyFocusChanged);
    // The events are sent straight to the pane, so each reason can be tried without a real change
    // of focus.
    QFocusEvent in(QEvent::FocusIn, reason);
    QApplication::sendEvent(m_pane, &in);
    QFocusEvent out(QEvent::FocusOut, reason);
    QApplication::sendEvent(m_pane, &out);
    QCOMPARE(focus.count(), 2);
    // The signal carries the pane and whether it gained the focus.
    QCOMPARE(focus.at(0).at(0).value<RVTextEdit *>(), m_pane);
    QCOMPARE(focus.at(0).at(1).toBool(), true);
    QCOMPARE(focus.at(1).at(1).toBool(), false);
}

// The pane counts zoom steps of one point and resetZoom() takes back that count, rather than
// restoring a remembered size. Three steps up from 10 give 13; after the font is set to 20, the
// reset takes off 3 and gives 17. Two steps down give 15, the reset adds 2 again, and a further
// reset finds a count of zero and changes nothing.
void TestClassicTextEdit::zoomIsCounted()
{
    QFont font = m_pane->font();
    font.setPointSize(10);
    m_pane->setFont(font);
    m_pane->increaseZoom();
    m_pane->increaseZoom();
    m_pane->increaseZoom();
    QCOMPARE(m_pane->font().pointSize(), 13);
    // A font set in between does not change the count.
    font.setPointSize(20);
    m_pane->setFont(font);
    m_pane->resetZoom();
    QCOMPARE(m_pane->font().pointSize(), 17);

    m_pane->decreaseZoom();
    m_pane->decreaseZoom();
    QCOMPARE(m_pane->font().pointSize(), 15);
    m_pane->resetZoom();
    QCOMPARE(m_pane->font().pointSize(), 17);
    m_pane->resetZoom();
    QCOMPARE(m_pane->font().pointSize(), 17);
}

void TestClassicTextEdit::undoAvailabilityCountsAsATextChange()
{
    m_pane->setFocus();
    QTest::keyClicks(m_pane, "ab");
    QVERIFY(m_pane->canUndo());
    QSignalSpy changed(m_pane, &QTextEdit::textChanged);
    m_pane->undo();
    // The undo changes the text once and makes redo available once.
    QVERIFY(m_pane->canRedo());
    QVERIFY(changed.count() >= 2);
    changed.clear();
    // Clearing the stacks leaves the text alone, so a textChanged() here can only come from the
    // change in what can be undone or redone.
    m_pane->document()->clearUndoRedoStacks();
    QVERIFY(!m_pane->canUndo() && !m_pane->canRedo());
    QVERIFY(changed.count() >= 1);
    QCOMPARE(m_pane->toPlainText(), QString());
}

void TestClassicTextEdit::readsTextFiles_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("text");
    const QString text = QString::fromUtf8("Grüße\naus Köln");
    QTest::newRow("UTF-8 without a byte-order mark") << text.toUtf8() << text;
    QTest::newRow("UTF-8 with a byte-order mark") << QByteArray("\xEF\xBB\xBF") + text.toUtf8() << text;
    QByteArray utf16("\xFF\xFE");
    // Low byte first, to match the mark above: "ü", U+00FC, becomes FC 00.
    for (const QChar c : text)
        utf16 += char(c.unicode() & 0xFF), utf16 += char(c.unicode() >> 8);
    QTest::newRow("UTF-16 with its byte-order mark") << utf16 << text;
    QTest::newRow("Windows line ends") << QByteArray("one\r\ntwo") << QString("one\ntwo");
}

void TestClassicTextEdit::readsTextFiles()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, text);
    const QString path = m_folder.filePath("in.txt");
    QVERIFY(writeContents(path, bytes));
    // Makes sure that the modified state checked at the end comes from reading the file.
    QVERIFY(!m_pane->isModified());
    QVERIFY(m_pane->readFile(path));
    QCOMPARE(m_pane->toPlainText(), text);
    QVERIFY(m_pane->isModified());
}

void TestClassicTextEdit::unreadableFileIsReported()
{
    m_pane->setPlainText("kept");
    QSignalSpy errors(m_pane, &RVTextEdit::notifyErrorOccured);
    const QString path = m_folder.filePath("missing.txt");
    QVERIFY(!m_pane->readFile(path));
    QCOMPARE(errors.count(), 1);
    // The message names the file without its folder.
    QCOMPARE(errors.first().at(0).toString(), QString("Sorry, cannot read file \"missing.txt\"."));
    // Opening the missing file once more yields the system's own wording, which differs between
    // platforms and so is not spelled out here.
    QFile missing(path);
    missing.open(QIODevice::ReadOnly);
    QCOMPARE(errors.first().at(1).toString(), missing.errorString());
    QCOMPARE(m_pane->toPlainText(), QString("kept"));
}

// Writing leaves the modified state as it was, whether set or not; clearing it after a save is up
// to the caller.
void TestClassicTextEdit::writesUtf8WithAByteOrderMark()
{
    m_pane->setPlainText(QString::fromUtf8("zwei\nZeilen ß"));
    m_pane->setModified(true);
    const QString path = m_folder.filePath("out.txt");
    QVERIFY(m_pane->writeFile(path));
    QCOMPARE(contentsOf(path), QByteArray("\xEF\xBB\xBF") + QString::fromUtf8("zwei\nZeilen ß").toUtf8());
    QVERIFY(m_pane->isModified());
    m_pane->setModified(false);
    QVERIFY(m_pane->writeFile(path));
    QVERIFY(!m_pane->isModified());
}

void TestClassicTextEdit::failedWriteLeavesTheFileAsItWas()
{
    // A folder of its own, because the listing at the end must show this file only, and the shared
    // folder holds files of other tests.
    QTemporaryDir folder;
    const QString path = folder.filePath("full.txt");
    QVERIFY(writeContents(path, "old content"));
    m_pane->setPlainText(QString(4096, 'x'));
    QSignalSpy errors(m_pane, &RVTextEdit::notifyErrorOccured);
    // Starts as true, so that only the result of writeFile() can make the check below pass.
    bool written = true;
    {
        // The text takes 4099 bytes with its byte-order mark, well over this limit, so the write
        // fails partway. The block confines the limit to this one call.
        FileSizeLimit limit(1024);
        written = m_pane->writeFile(path);
    }
    QVERIFY(!written);
    QCOMPARE(errors.count(), 1);
    QCOMPARE(errors.first().at(0).toString(), QString("Sorry, cannot save file \"full.txt\"."));
    QVERIFY(!errors.first().at(1).toString().isEmpty());
    QCOMPARE(contentsOf(path), QByteArray("old content"));
    // No partly written file may be left beside the old one.
    QCOMPARE(QDir(folder.path()).entryList(QDir::Files), QStringList("full.txt"));
}

void TestClassicTextEdit::drawsTheTransliterationOfItsTranslator()
{
    const QString name = QString::fromLatin1(RVTextEdit::TransliterationImageName);
    // Without a translator the pane knows no such picture.
    QVERIFY(m_pane->document()->resource(QTextDocument::ImageResource, QUrl(name)).isNull());

    RVTranslator translator(m_window.data());
    m_pane->setTranslator(&translator);
    m_pane->setViewSize(QSizeF(300, 100));
    m_pane->setPlainText("Privet");
    m_pane->append(QString("<hr><p><img src=\"%1\" /></p>").arg(name));
    // The same request that gave nothing before now yields a picture, with the translator, the
    // view size and the text in place.
    const QVariant picture = m_pane->document()->resource(QTextDocument::ImageResource, QUrl(name));
    QVERIFY(picture.canConvert<QImage>());
    const QImage image = picture.value<QImage>();
    QVERIFY(!image.isNull());
    // The corner pixel lies outside the writing and shows the background colour.
    QCOMPARE(image.pixelColor(0, 0), QColor(255, 252, 208));
    // An image in the text takes up one character, the object replacement character.
    QVERIFY(m_pane->toPlainText().contains(QChar::ObjectReplacementCharacter));
}

RV_APPLICATION_TEST_MAIN(TestClassicTextEdit)
#include "TestClassicTextEdit.moc"
