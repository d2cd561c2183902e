/*
 * Drives a live RVTextEdit pane through its public methods and through synthetic events, then
 * checks its text, cursor, signals, undo state and layout. A fresh pane with an English dictionary
 * is built and shown before each test function and each data row, so cursor, zoom and undo history
 * don't carry over. Context menus are answered by a timer that is armed before the right click.
 * Several tests use texts taller than INT_MAX / 256 pixels, because Qt's layout and drawing behave
 * differently past that height. A stub translator supplies the transliteration that the pane draws
 * as a picture into its document.
 */
#include "editor/RVTextEdit.h"
#include "spelling/RVSpellChecker.h"
#include "support/FileSizeLimit.h"
#include "translator/RVTranslator.h"

#include <QAbstractTextDocumentLayout>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QFile>
#include <QMenu>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTextLayout>
#include <QTimer>

#include <algorithm>
#include <functional>

// QTest::addColumn() and QFETCH pass values through QVariant, which needs the enum as a metatype;
// the focus table has a column of it.
Q_DECLARE_METATYPE(Qt::FocusReason)

namespace {

// An unreadable file gives an empty array, the same as an empty file. The callers compare with
// non-empty bytes, so a missing file still fails their check.
QByteArray contentsOf(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Replaces the whole file. The QFile destructor flushes and closes it, so the bytes are on disk
// when the caller hands the path to the pane. A failed QVERIFY leaves only this helper: the test
// is marked as failed but its own function runs on.
void writeBytes(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// The least that satisfies the interface: language settings and requests are ignored, and only
// transliteration() returns something, as that is what the pane's picture is drawn from.
class StubTranslator : public RVTranslator
{
public:
    QWidget *widget() override { return nullptr; }
    void setLanguages(const QString &, const QString &) override { }
    void setSourceLanguage(const QString &) override { }
    void setTargetLanguage(const QString &) override { }
    QString translation() const override { return QString(); }
    QString transliteration() const override { return m_transliteration; }
    void translate(const QString &) override { }
    void cancel() override { }

    // Public so that a test can change it between two replacements and see whether the picture
    // follows.
    QString m_transliteration = QStringLiteral("Privet, mir");
};

// One entry of a menu as the user sees it: its text, "-" for a separator,
// in brackets when disabled.
QStringList entriesOf(const QMenu *menu)
{
    QStringList entries;
    for (const QAction *action : menu->actions()) {
        const QString text = action->isSeparator() ? QStringLiteral("-") : action->text();
        // A disabled "No Guesses Found" comes out as "[No Guesses Found]", so one string
        // comparison covers the text and the state of an entry.
        entries << (action->isEnabled() ? text : QLatin1Char('[') + text + QLatin1Char(']'));
    }
    return entries;
}

} // namespace

// Qt Test runs the private slots in the order of their declaration. A slot ending in _data fills
// the table for the slot of the same name, which then runs once per row, with init() and cleanup()
// around each run.
class TestTextEdit : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void ordinaryContextMenuIsLeftToTheController_data();
    void ordinaryContextMenuIsLeftToTheController();
    void misspelledWordWithoutGuessesGetsTheSpellingMenu();
    void suggestionReplacesExactlyTheWordUnderTheMouse();
    void ignoreFromTheMenuAcceptsTheWord();
    void findNextMisspelledWord_data();
    void findNextMisspelledWord();
    void findNextWithoutDictionaryFindsNothing();
    void replaceFoundReplacesTheFoundWord();
    void replaceFoundWithoutFindLeavesAUsableCursor();
    void zoomIsCountedAndReset();
    void undoAvailabilityCountsAsATextChange();
    void focusIsReportedForSomeReasonsOnly_data();
    void focusIsReportedForSomeReasonsOnly();
    void clickIntoThePaneReportsFocus();
    void modifiedFlagIsRelayed();
    void readFile_data();
    void readFile();
    void readFileReportsAMissingFile();
    void textReadBeforeThePaneIsShownIsKept();
    void pasteShowsTheWaitCursorWhileTheTextGoesIn();
    void pasteKeepsTextCursorUndoAndModifiedFlag_data();
    void pasteKeepsTextCursorUndoAndModifiedFlag();
    void newMarksInATallTextAreLaidOut_data();
    void newMarksInATallTextAreLaidOut();
    void tallNewTextIsLaidOut_data();
    void tallNewTextIsLaidOut();
    void textPastTheFirstPageEndIsDrawn();
    void writeFileWritesUtf8WithAByteOrderMark();
    void writeFileReportsAWriteErrorAndKeepsTheFile();
    void transliterationPictureHasThePanesWidth();
    void transliterationRequestWithoutTranslatorFallsThrough();
    void replacedTextBringsAFreshPicture();
    void longTransliterationPictureIsCutAndSaysSo();

private:
    // Runs answer on the pane's menu once it is open, then closes it.
    void answerMenu(const std::function<void(QMenu *)> &answer);
    // The position is in viewport coordinates, as pointOfWord() returns it.
    void rightClick(const QPoint &position);
    QPoint pointOfWord(const QString &word) const;

    // Replaced by init(), which removes the previous directory with its files; cleanup() leaves it
    // alone.
    QScopedPointer<QTemporaryDir> m_dir;
    QScopedPointer<RVTextEdit> m_edit;
};

// A check that fails here makes Qt Test skip the test function, so the tests may rely on an
// exposed window and a working English dictionary.
void TestTextEdit::init()
{
    m_dir.reset(new QTemporaryDir);
    m_edit.reset(new RVTextEdit);
    // A fixed size keeps wrapping, and so the height of the tall texts, independent of the window
    // system's default.
    m_edit->resize(500, 300);
    m_edit->setLanguage(QStringLiteral("en"));
    m_edit->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_edit.data()));
    QVERIFY(m_edit->spellChecker()->isValid());
}

// Deletes the pane after each run, while the application object still exists, together with its
// document and undo history.
void TestTextEdit::cleanup()
{
    m_edit.reset();
}

// Must be called before rightClick(). The open menu keeps rightClick() from returning, and the
// zero timer fires in the event loop that runs meanwhile. That is why the tests can read what the
// answer collected right after the click.
void TestTextEdit::answerMenu(const std::function<void(QMenu *)> &answer)
{
    // The function is captured by value: the reference parameter may be bound to a temporary that
    // is gone when the timer fires.
    QTimer::singleShot(0, this, [answer]() {
        QMenu *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
        // Without a menu this ends only the lambda and marks the test as failed; the answer isn't
        // run on a null pointer.
        QVERIFY(menu);
        answer(menu);
        // An answer that only reads the entries leaves the menu open, and the click that opened it
        // would wait on. One that triggers an entry may have closed it already.
        if (menu->isVisible())
            menu->close();
    });
}

// The event goes straight to the viewport, so neither the window system nor the real mouse
// position plays a part. sendEvent() is synchronous, which allows the event to live on the stack.
// It carries the position twice, local to the viewport and global.
void TestTextEdit::rightClick(const QPoint &position)
{
    QContextMenuEvent event(QContextMenuEvent::Mouse, position, m_edit->viewport()->mapToGlobal(position));
    QApplication::sendEvent(m_edit->viewport(), &event);
}

QPoint TestTextEdit::pointOfWord(const QString &word) const
{
    QTextCursor cursor(m_edit->document());
    // One past the start puts the cursor behind the word's first letter, inside the word and not
    // on its edge. In "the weather is fine", "weather" starts at 4, so the point is taken at
    // position 5. Only the first occurrence is found; a word that doesn't occur gives -1 + 1 = 0,
    // the start of the text.
    cursor.setPosition(m_edit->toPlainText().indexOf(word) + 1);
    return m_edit->cursorRect(cursor).center();
}

// Three reasons for having no spelling menu: the word is right, there is no word under the mouse,
// or nothing can be checked.
void TestTextEdit::ordinaryContextMenuIsLeftToTheController_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("clicked");
    QTest::newRow("a correctly spelled word") << "en"
                                              << "the weather is fine"
                                              << "weather";
    // The four blanks are first found right behind "fine", so the click lands after the first
    // blank of the gap. The misspelling further on shows that the pane doesn't pick a neighbouring
    // word instead.
    QTest::newRow("white space") << "en"
                                 << "fine          qzxqzxqzx"
                                 << "    ";
    QTest::newRow("a pane without dictionary") << "xx"
                                               << "qzxqzxqzx"
                                               << "qzxqzxqzx";
}

// The pane must hand over exactly one request, with itself and the global mouse position, and open
// no menu of its own. No answerMenu() is armed, as none is expected.
void TestTextEdit::ordinaryContextMenuIsLeftToTheController()
{
    QFETCH(QString, language);
    QFETCH(QString, text);
    QFETCH(QString, clicked);
    m_edit->setLanguage(language);
    m_edit->setPlainText(text);
    QSignalSpy wanted(m_edit.data(), &RVTextEdit::notifyShowContextMenu);
    const QPoint position = pointOfWord(clicked);
    rightClick(position);
    QCOMPARE(wanted.count(), 1);
    QCOMPARE(wanted.at(0).at(0).value<RVTextEdit *>(), m_edit.data());
    QCOMPARE(wanted.at(0).at(1).toPoint(), m_edit->viewport()->mapToGlobal(position));
    QVERIFY(!QApplication::activePopupWidget());
}

// The counterpart of the test above: once the pane shows its spelling menu, the controller must
// not be asked for one as well. A word without suggestions gets a disabled entry in their place.
void TestTextEdit::misspelledWordWithoutGuessesGetsTheSpellingMenu()
{
    m_edit->setPlainText(QStringLiteral("fine qzxqzxqzx"));
    QSignalSpy wanted(m_edit.data(), &RVTextEdit::notifyShowContextMenu);
    QStringList entries;
    answerMenu([&entries](QMenu *menu) { entries = entriesOf(menu); });
    rightClick(pointOfWord(QStringLiteral("qzxqzxqzx")));
    QCOMPARE(entries, QStringList({ "[No Guesses Found]", "-", "Ignore spelling", "Learn spelling", "-" }));
    QCOMPARE(wanted.count(), 0);
}

void TestTextEdit::suggestionReplacesExactlyTheWordUnderTheMouse()
{
    m_edit->setPlainText(QStringLiteral("I say helo to you"));
    QTextCursor cursor = m_edit->textCursor();
    // The user's cursor is put far from the word, which spans 6 to 10. The check for position 1
    // below then shows that the replacement works without moving or selecting anything at that
    // cursor.
    cursor.setPosition(1);
    m_edit->setTextCursor(cursor);
    QStringList entries;
    answerMenu([&entries](QMenu *menu) {
        entries = entriesOf(menu);
        for (QAction *action : menu->actions()) {
            if (action->text() == QLatin1String("hello"))
                action->trigger();
        }
    });
    rightClick(pointOfWord(QStringLiteral("helo")));
    QVERIFY(entries.contains(QStringLiteral("hello")));
    // Only the tail is compared. The suggestions before it, and their number, depend on the
    // installed dictionary.
    QCOMPARE(entries.mid(entries.size() - 4), QStringList({ "-", "Ignore spelling", "Learn spelling", "-" }));
    QCOMPARE(m_edit->toPlainText(), QStringLiteral("I say hello to you"));
    QCOMPARE(m_edit->textCursor().position(), 1);
    QVERIFY(!m_edit->textCursor().hasSelection());
}

// The ignored word is one that no other test expects to be misspelled, as ignoring can outlast the
// pane.
void TestTextEdit::ignoreFromTheMenuAcceptsTheWord()
{
    m_edit->setPlainText(QStringLiteral("fine xqzxqzxq"));
    answerMenu([](QMenu *menu) {
        for (QAction *action : menu->actions()) {
            if (action->text() == QLatin1String("Ignore spelling"))
                action->trigger();
        }
    });
    rightClick(pointOfWord(QStringLiteral("xqzxqzxq")));
    QVERIFY(m_edit->spellChecker()->isCorrect(QStringLiteral("xqzxqzxq")));
    // "fine" is correct, so finding nothing means that the search accepts the ignored word too,
    // not just the checker when asked directly.
    QVERIFY(!m_edit->findNextMisspelledWord());
}

// cursorIn names the word that the cursor is put into, behind its first letter; found is the word
// that the search must select from there.
void TestTextEdit::findNextMisspelledWord_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("cursorIn");
    QTest::addColumn<QString>("found");
    QTest::newRow("the search starts after the word at the cursor") << "Ths is helo fine wrold"
                                                                    << "Ths"
                                                                    << "helo";
    QTest::newRow("from the last misspelling it wraps to the first") << "Ths is helo fine wrold"
                                                                     << "wrold"
                                                                     << "Ths";
    // The shortest possible word: a search that steps over single letters would miss it. The
    // letter isn't ASCII, hence fromUtf8().
    QTest::newRow("a one-letter misspelling is found")
        << QString::fromUtf8("fine ø fine") << "fine" << QString::fromUtf8("ø");
    // The search starts behind the word at the cursor, so this word is reached only by wrapping to
    // the start of the text.
    QTest::newRow("a single misspelling under the cursor is found again after the wrap") << "fine helo fine"
                                                                                         << "helo"
                                                                                         << "helo";
}

void TestTextEdit::findNextMisspelledWord()
{
    QFETCH(QString, text);
    QFETCH(QString, cursorIn);
    QFETCH(QString, found);
    m_edit->setPlainText(text);
    QTextCursor cursor = m_edit->textCursor();
    cursor.setPosition(text.indexOf(cursorIn) + 1);
    m_edit->setTextCursor(cursor);
    QSignalSpy reported(m_edit.data(), &RVTextEdit::notifyMisspelledWordFound);
    QVERIFY(m_edit->findNextMisspelledWord());
    QCOMPARE(m_edit->textCursor().selectedText(), found);
    // Comparing the start as well as the text makes sure that the selection covers the word in its
    // place. Each found word occurs once in its text, so indexOf() is unambiguous.
    QCOMPARE(m_edit->textCursor().selectionStart(), text.indexOf(found));
    QCOMPARE(reported.count(), 1);
    QCOMPARE(reported.at(0).at(0).toString(), found);
}

void TestTextEdit::findNextWithoutDictionaryFindsNothing()
{
    const QString text = QStringLiteral("all is fine here");
    m_edit->setPlainText(text);
    QTextCursor cursor = m_edit->textCursor();
    // Position 5 lies inside "is", so a search that moved the cursor to a word's edge or to the
    // start of the text would be noticed.
    cursor.setPosition(5);
    m_edit->setTextCursor(cursor);
    QSignalSpy reported(m_edit.data(), &RVTextEdit::notifyMisspelledWordFound);
    // No misspelling at all: one wrap, then false, with the cursor left alone.
    QVERIFY(!m_edit->findNextMisspelledWord());
    QCOMPARE(m_edit->textCursor().position(), 5);
    // Now the text is one that English would reject, yet without a dictionary nothing counts as
    // misspelled. The spy covers both halves: neither may report a word.
    m_edit->setLanguage(QStringLiteral("xx"));
    m_edit->setPlainText(QStringLiteral("qzxqzxqzx"));
    QVERIFY(!m_edit->findNextMisspelledWord());
    QCOMPARE(reported.count(), 0);
}

void TestTextEdit::replaceFoundReplacesTheFoundWord()
{
    m_edit->setPlainText(QStringLiteral("I say helo to you"));
    QVERIFY(m_edit->findNextMisspelledWord());
    m_edit->replaceFound(QStringLiteral("hello"));
    QCOMPARE(m_edit->toPlainText(), QStringLiteral("I say hello to you"));
    QCOMPARE(m_edit->textCursor().position(), 11);
}

// With no word found before, the call must change nothing. Typing afterwards proves more than
// isNull() does: the cursor still belongs to the document and stands at its end.
void TestTextEdit::replaceFoundWithoutFindLeavesAUsableCursor()
{
    m_edit->setPlainText(QStringLiteral("some text"));
    m_edit->setFocus();
    m_edit->moveCursor(QTextCursor::End);
    m_edit->replaceFound(QStringLiteral("ignored"));
    QCOMPARE(m_edit->toPlainText(), QStringLiteral("some text"));
    QVERIFY(!m_edit->textCursor().isNull());
    QTest::keyClicks(m_edit.data(), QStringLiteral(" typed"));
    QCOMPARE(m_edit->toPlainText(), QStringLiteral("some text typed"));
}

// A step is one point: two up and one down leave the font one point larger. The reset takes back
// the net number of steps, so it is tried from +1 and then from -2.
void TestTextEdit::zoomIsCountedAndReset()
{
    const qreal original = m_edit->font().pointSizeF();
    m_edit->increaseZoom();
    m_edit->increaseZoom();
    m_edit->decreaseZoom();
    QCOMPARE(m_edit->font().pointSizeF(), original + 1);
    m_edit->resetZoom();
    QCOMPARE(m_edit->font().pointSizeF(), original);
    m_edit->decreaseZoom();
    m_edit->decreaseZoom();
    m_edit->resetZoom();
    QCOMPARE(m_edit->font().pointSizeF(), original);
    // The counter is back at 0: another reset changes nothing.
    m_edit->resetZoom();
    QCOMPARE(m_edit->font().pointSizeF(), original);
}

void TestTextEdit::undoAvailabilityCountsAsATextChange()
{
    m_edit->setFocus();
    QTest::keyClicks(m_edit.data(), QStringLiteral("word"));
    QVERIFY(m_edit->canUndo());
    QVERIFY(!m_edit->canRedo());
    // Created after the typing, so the only change it counts is the one from clearing the stacks.
    QSignalSpy changed(m_edit.data(), &QTextEdit::textChanged);
    m_edit->document()->clearUndoRedoStacks();
    QVERIFY(!m_edit->canUndo());
    QCOMPARE(m_edit->toPlainText(), QStringLiteral("word"));
    // The text is the same as before. The signal comes because undo is no longer available, which
    // lets listeners of textChanged refresh their undo and redo state too.
    QCOMPARE(changed.count(), 1);
    QTest::keyClicks(m_edit.data(), QStringLiteral("s"));
    m_edit->undo();
    QVERIFY(m_edit->canRedo());
}

// Reasons by which the user or the program turns to the pane are reported; keyboard traversal,
// pop-ups, shortcuts and the menu bar are not.
void TestTextEdit::focusIsReportedForSomeReasonsOnly_data()
{
    QTest::addColumn<Qt::FocusReason>("reason");
    QTest::addColumn<bool>("reported");
    QTest::newRow("a click") << Qt::MouseFocusReason << true;
    QTest::newRow("the window becoming active") << Qt::ActiveWindowFocusReason << true;
    QTest::newRow("the program") << Qt::OtherFocusReason << true;
    QTest::newRow("the Tab key") << Qt::TabFocusReason << false;
    QTest::newRow("the Backtab key") << Qt::BacktabFocusReason << false;
    QTest::newRow("a pop-up") << Qt::PopupFocusReason << false;
    QTest::newRow("a shortcut") << Qt::ShortcutFocusReason << false;
    QTest::newRow("the menu bar") << Qt::MenuBarFocusReason << false;
}

// Both events are sent directly, so the reason is exactly that of the row, whatever the window
// system does. A reported reason gives two signals, true for gaining and false for losing the
// focus; the others give none.
void TestTextEdit::focusIsReportedForSomeReasonsOnly()
{
    QFETCH(Qt::FocusReason, reason);
    QFETCH(bool, reported);
    QSignalSpy focus(m_edit.data(), &RVTextEdit::notifyFocusChanged);
    QFocusEvent in(QEvent::FocusIn, reason);
    QApplication::sendEvent(m_edit.data(), &in);
    QFocusEvent out(QEvent::FocusOut, reason);
    QApplication::sendEvent(m_edit.data(), &out);
    QCOMPARE(focus.count(), reported ? 2 : 0);
    if (reported) {
        QCOMPARE(focus.at(0).at(0).value<RVTextEdit *>(), m_edit.data());
        QCOMPARE(focus.at(0).at(1).toBool(), true);
        QCOMPARE(focus.at(1).at(1).toBool(), false);
    }
}

// Complements the table above with a real click, which hits the viewport, a child of the pane, and
// not the pane itself.
void TestTextEdit::clickIntoThePaneReportsFocus()
{
    QWidget window;
    RVTextEdit *first = new RVTextEdit(&window);
    RVTextEdit *second = new RVTextEdit(&window);
    // Without the move the panes would lie on top of each other at the window's origin.
    second->move(0, 200);
    window.resize(400, 400);
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    // The other pane must hold the focus first, or the click would bring no change to report.
    first->setFocus(Qt::TabFocusReason);
    QSignalSpy focus(second, &RVTextEdit::notifyFocusChanged);
    QTest::mouseClick(second->viewport(), Qt::LeftButton);
    QTRY_COMPARE(focus.count(), 1);
    QCOMPARE(focus.at(0).at(1).toBool(), true);
}

// Each change of the flag must arrive once and with its new value, in order.
void TestTextEdit::modifiedFlagIsRelayed()
{
    QSignalSpy modified(m_edit.data(), &RVTextEdit::notifyModificationChanged);
    m_edit->setModified(true);
    QVERIFY(m_edit->isModified());
    m_edit->setModified(false);
    QCOMPARE(modified.count(), 2);
    QCOMPARE(modified.at(0).at(0).toBool(), true);
    QCOMPARE(modified.at(1).at(0).toBool(), false);
}

void TestTextEdit::readFile_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("text");
    const QString text = QString::fromUtf8("Grüße\nfrom Zürich");
    QTest::newRow("UTF-8 with a byte-order mark") << QByteArray("\xEF\xBB\xBF") + text.toUtf8() << text;
    QTest::newRow("UTF-8 without a byte-order mark") << text.toUtf8() << text;
    // FF FE marks little-endian UTF-16. Each code unit takes two bytes: the 17 characters of the
    // text give 34 bytes, 36 with the mark.
    QByteArray utf16("\xFF\xFE");
    utf16.append(reinterpret_cast<const char *>(text.utf16()), text.size() * 2);
    QTest::newRow("UTF-16 named by its byte-order mark") << utf16 << text;
}

void TestTextEdit::readFile()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, text);
    const QString path = m_dir->filePath(QStringLiteral("in.txt"));
    writeBytes(path, bytes);
    QVERIFY(m_edit->readFile(path));
    QCOMPARE(m_edit->toPlainText(), text);
    // The text counts as modified after reading, since it is new to the pane.
    QVERIFY(m_edit->isModified());
    // The wait cursor is a stack in QApplication; an entry left on it would stay on the whole
    // program.
    QVERIFY(!QApplication::overrideCursor());
}

void TestTextEdit::readFileReportsAMissingFile()
{
    m_edit->setPlainText(QStringLiteral("kept"));
    // The signal is overloaded, so qOverload picks the form with a message and a detail. The
    // message names the file without its directory, and the detail is the system's own error text.
    QSignalSpy error(m_edit.data(), qOverload<QString, QString>(&RVTextEdit::notifyErrorOccured));
    QVERIFY(!m_edit->readFile(m_dir->filePath(QStringLiteral("missing.txt"))));
    QCOMPARE(error.count(), 1);
    QCOMPARE(error.at(0).at(0).toString(), QStringLiteral("Could not read file \"missing.txt\"."));
    QCOMPARE(error.at(0).at(1).toString(), QStringLiteral("No such file or directory"));
    // A failed read must not cost the user the text that was there.
    QCOMPARE(m_edit->toPlainText(), QStringLiteral("kept"));
    QVERIFY(!QApplication::overrideCursor());
}

void TestTextEdit::textReadBeforeThePaneIsShownIsKept()
{
    // Nothing is laid out before the pane is shown; that is no reason to
    // refuse the text.
    RVTextEdit pane;
    pane.resize(500, 300);
    QSignalSpy errors(&pane, qOverload<QString, QString>(&RVTextEdit::notifyErrorOccured));
    const QString path = m_dir->filePath(QStringLiteral("letter.txt"));
    writeBytes(path, "hello\nworld\n");
    QVERIFY(pane.readFile(path));
    // Gives work that the pane may have put off a chance to run while it is still hidden; the wait
    // after show() does the same for the shown pane.
    QTest::qWait(50);
    pane.show();
    QVERIFY(QTest::qWaitForWindowExposed(&pane));
    QTest::qWait(50);
    QCOMPARE(errors.count(), 0);
    QCOMPARE(pane.toPlainText(), QStringLiteral("hello\nworld\n"));
}

// contentsChange is emitted while the text goes in, so the slot sees the override cursor of that
// moment; after paste() it would be too late.
void TestTextEdit::pasteShowsTheWaitCursorWhileTheTextGoesIn()
{
    m_edit->setPlainText(QStringLiteral("First "));
    m_edit->moveCursor(QTextCursor::End);
    QApplication::clipboard()->setText(QStringLiteral("teh cat\nand teh dog"));
    QList<int> shapes;
    connect(m_edit->document(), &QTextDocument::contentsChange, this, [&shapes] {
        const QCursor *cursor = QApplication::overrideCursor();
        shapes.append(cursor ? int(cursor->shape()) : -1);
    });
    m_edit->paste();
    // One element means that the paste reached the document as a single change, and its value that
    // the wait cursor was up; -1 would mean no override cursor.
    QCOMPARE(shapes, QList<int> { Qt::WaitCursor });
    QVERIFY(!QApplication::overrideCursor());
    QCOMPARE(m_edit->toPlainText(), QStringLiteral("First teh cat\nand teh dog"));
    // The pasted blocks are checked as typed ones are.
    for (int block = 0; block < 2; ++block) {
        const auto formats = m_edit->document()->findBlockByNumber(block).layout()->formats();
        QCOMPARE(formats.size(), 1);
        QCOMPARE(formats.first().format.underlineStyle(), QTextCharFormat::SpellCheckUnderline);
        // Format positions count from the start of the block: "teh" is at 6 in "First teh cat" and
        // at 4 in "and teh dog".
        QCOMPARE(formats.first().start, block == 0 ? 6 : 4);
    }
}

void TestTextEdit::pasteKeepsTextCursorUndoAndModifiedFlag_data()
{
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("replaced");
    QTest::addColumn<QString>("pasted");

    // In a large font a long text is taller than Qt's first page end
    // (INT_MAX / 256 pixels), which a single layout pass cannot go past.
    QString text;
    // A line has 23 characters, so the loop stops after 45634 lines with 1049582 characters, just
    // over the 1 << 20 by which the test below tells the long rows from the short one.
    while (text.size() < (1 << 20) + 1000)
        text += QStringLiteral("the cat sat on teh mat\n");
    // Without a newline at its end, so the last pasted block has text, and a misspelling whose
    // underline can be checked.
    text += QStringLiteral("and teh dog");
    QTest::newRow("a short text") << QStringLiteral("First  end") << QString()
                                  << QStringLiteral("teh cat\nand teh dog");
    QTest::newRow("a long text into an empty pane") << QString() << QString() << text;
    QTest::newRow("a long text over a selection")
        << QStringLiteral("First middle end") << QStringLiteral("middle") << text;
}

void TestTextEdit::pasteKeepsTextCursorUndoAndModifiedFlag()
{
    QFETCH(QString, before);
    QFETCH(QString, replaced);
    QFETCH(QString, pasted);
    QFont font = m_edit->font();
    font.setPointSize(80);
    m_edit->setFont(font);
    m_edit->setPlainText(before);
    // Makes this the unmodified state of the document, to which the undo further down has to
    // return.
    m_edit->setModified(false);
    // An empty "replaced" means a plain insertion. In "First  end" the double blank is at 5, so
    // the paste goes between the blanks at 6. In an empty text -1 + 1 gives 0. With a selection
    // the start is that of "middle", also 6.
    const int start = replaced.isEmpty() ? before.indexOf(QStringLiteral("  ")) + 1 : before.indexOf(replaced);
    QTextCursor cursor = m_edit->textCursor();
    // The first call sets the anchor, the second extends the selection over the replaced text;
    // with nothing to replace both positions are equal and nothing is selected.
    cursor.setPosition(std::max(start, 0));
    cursor.setPosition(std::max(start, 0) + replaced.size(), QTextCursor::KeepAnchor);
    m_edit->setTextCursor(cursor);
    QApplication::clipboard()->setText(pasted);

    m_edit->paste();
    QString after = before;
    after.replace(std::max(start, 0), replaced.size(), pasted);
    QCOMPARE(m_edit->toPlainText(), after);
    QCOMPARE(m_edit->textCursor().position(), std::max(start, 0) + pasted.size());
    QVERIFY(!m_edit->textCursor().hasSelection());
    QVERIFY(m_edit->isModified());
    QVERIFY(!QApplication::overrideCursor());
    // Laid out to the end, with the underlines of the last pasted block.
    QTextDocument *document = m_edit->document();
    if (pasted.size() > (1 << 20))
        QVERIFY(document->documentLayout()->documentSize().height() > INT_MAX / 256);
    // A block that the layout hasn't reached has no lines, so one gap anywhere in the text fails
    // here, even if the document's height looks right.
    for (QTextBlock block = document->begin(); block.isValid(); block = block.next())
        QVERIFY(block.layout()->lineCount() > 0);
    // The last pasted character is looked up, not the last block of the document, which needn't
    // have come from the paste. Text that followed the selection, such as " end", shares that
    // block.
    const QTextBlock last = document->findBlock(std::max(start, 0) + pasted.size() - 1);
    const auto formats = last.layout()->formats();
    QCOMPARE(formats.size(), 1);
    QCOMPARE(formats.first().format.underlineStyle(), QTextCharFormat::SpellCheckUnderline);
    QCOMPARE(last.text().mid(formats.first().start, formats.first().length), QStringLiteral("teh"));
    // The cursor is in view.
    QVERIFY(m_edit->viewport()->rect().intersects(m_edit->cursorRect()));

    // One step undoes the paste, and one redoes it.
    m_edit->undo();
    QCOMPARE(m_edit->toPlainText(), before);
    QVERIFY(!m_edit->isModified());
    m_edit->redo();
    QCOMPARE(m_edit->toPlainText(), after);
    QVERIFY(m_edit->isModified());
}

// marks is the number of underlined words left in a line that starts out with two, "teh" and
// "qzxignored".
void TestTextEdit::newMarksInATallTextAreLaidOut_data()
{
    QTest::addColumn<QString>("change");
    QTest::addColumn<int>("marks");

    // Learning a word goes the same way as ignoring one, but would stay in
    // the test's dictionary.
    QTest::newRow("spelling turned off") << QStringLiteral("off") << 0;
    QTest::newRow("a language without dictionary") << QStringLiteral("language") << 0;
    // Last: the word stays ignored for the other rows.
    QTest::newRow("a word ignored") << QStringLiteral("ignore") << 1;
}

// Crosses the two ways into the pane, reading a file and setting the text, with tall and ordinary
// texts. 100000 lines pass the 8388607 pixels of INT_MAX / 256 once a line is 84 pixels high.
// Prose stays below, so for it only the complete layout is checked.
void TestTextEdit::tallNewTextIsLaidOut_data()
{
    QTest::addColumn<bool>("imported");
    QTest::addColumn<int>("pointSize");
    QTest::addColumn<QString>("line");
    QTest::addColumn<int>("lines");
    QTest::addColumn<bool>("tall");

    // A list of words in a large font is taller than Qt's first page end.
    QTest::newRow("a word list, imported") << true << 80 << QStringLiteral("word") << 100000 << true;
    QTest::newRow("a word list, set as a document's text") << false << 80 << QStringLiteral("word") << 100000 << true;
    QTest::newRow("prose") << false << 11
                           << QStringLiteral("The cat sat on the mat while the dog slept in the warm sun by the door.")
                           << 15000 << false;
    QTest::newRow("prose, imported") << true << 11
                                     << QStringLiteral("The cat sat on the mat while the dog slept in the warm sun.")
                                     << 15000 << false;
}

void TestTextEdit::tallNewTextIsLaidOut()
{
    QFETCH(bool, imported);
    QFETCH(int, pointSize);
    QFETCH(QString, line);
    QFETCH(int, lines);
    QFETCH(bool, tall);
    QFont font = m_edit->font();
    font.setPointSize(pointSize);
    m_edit->setFont(font);
    QString text;
    for (int i = 0; i < lines; ++i)
        text += line + QLatin1Char('\n');
    if (imported) {
        const QString path = m_dir->filePath(QStringLiteral("words.txt"));
        writeBytes(path, text.toUtf8());
        QVERIFY(m_edit->readFile(path));
    } else {
        m_edit->setPlainText(text);
    }
    // The text ends with a newline, so the last block is the empty one behind it. Such a block
    // gets a line too once the layout arrives there, which makes it a sign that the whole text is
    // done.
    QCOMPARE(m_edit->toPlainText(), text);
    QTextDocument *document = m_edit->document();
    // Before, Qt's timer stuck at the page end with such a text, for ever.
    QTRY_VERIFY_WITH_TIMEOUT(document->lastBlock().layout()->lineCount() > 0, 60000);
    if (tall)
        QVERIFY(document->documentLayout()->documentSize().height() > INT_MAX / 256);
}

// Layout alone isn't enough: the lines past the limit must also be painted. The test compares the
// ink at the very bottom of the document with that at its top.
void TestTextEdit::textPastTheFirstPageEndIsDrawn()
{
    // Qt draws no line below INT_MAX / 256 pixels by itself.
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPointSize(11);
    m_edit->setFont(font);
    QString text;
    // With 500000 lines, 17 pixels a line are enough to pass the limit.
    for (int i = 0; i < 500000; ++i)
        text += QStringLiteral("word\n");
    m_edit->setPlainText(text);
    QTextDocument *document = m_edit->document();
    // Two more viewport heights ensure that the view at the bottom lies entirely past the limit
    // and not across it.
    QVERIFY(document->documentLayout()->documentSize().height() > INT_MAX / 256 + 2 * m_edit->viewport()->height());
    QTest::qWait(50);
    m_edit->moveCursor(QTextCursor::End);
    m_edit->verticalScrollBar()->setValue(m_edit->verticalScrollBar()->maximum());
    QTest::qWait(50);
    const QImage shown = m_edit->viewport()->grab().toImage();
    // Counts pixels darker than middle grey, which are text on a light ground.
    int inked = 0;
    for (int y = 0; y < shown.height(); ++y) {
        for (int x = 0; x < shown.width(); ++x)
            inked += qGray(shown.pixel(x, y)) < 128;
    }
    // Lines of "word" fill the pane, as at the top.
    m_edit->verticalScrollBar()->setValue(0);
    QTest::qWait(50);
    const QImage top = m_edit->viewport()->grab().toImage();
    int inkedAtTop = 0;
    for (int y = 0; y < top.height(); ++y) {
        for (int x = 0; x < top.width(); ++x)
            inkedAtTop += qGray(top.pixel(x, y)) < 128;
    }
    // Half of the ink is asked for, not all of it, since the bottom view also holds the empty last
    // line and may cut its lines at other heights.
    QVERIFY2(inked > inkedAtTop / 2,
             qPrintable(QStringLiteral("%1 dark pixels, %2 at the top").arg(inked).arg(inkedAtTop)));
}

// Changing the marks of all blocks makes Qt lay the text out again, so the height, the lines of
// each block and the visible cursor have to be right a second time, after the paste.
void TestTextEdit::newMarksInATallTextAreLaidOut()
{
    QFETCH(QString, change);
    QFETCH(int, marks);
    // Taller than Qt's first page end, as in the paste test.
    QFont font = m_edit->font();
    font.setPointSize(80);
    m_edit->setFont(font);
    QString text;
    while (text.size() < (1 << 20) + 1000)
        text += QStringLiteral("the cat sat on teh qzxignored mat\n");
    QApplication::clipboard()->setText(text);
    m_edit->paste();
    QTextDocument *document = m_edit->document();
    // The last block is empty because the text ends with a newline; the one before it is the last
    // full line. Its two marks are the starting point for the count after the change.
    QCOMPARE(document->lastBlock().previous().layout()->formats().size(), 2);

    if (change == QLatin1String("off"))
        m_edit->setSpellCheckEnabled(false);
    else if (change == QLatin1String("ignore"))
        m_edit->ignoreWord(QStringLiteral("qzxignored"));
    else
        m_edit->setLanguage(QStringLiteral("xx"));
    QVERIFY(document->documentLayout()->documentSize().height() > INT_MAX / 256);
    for (QTextBlock block = document->begin(); block.isValid(); block = block.next())
        QVERIFY(block.layout()->lineCount() > 0);
    QCOMPARE(document->lastBlock().previous().layout()->formats().size(), marks);
    QVERIFY(m_edit->viewport()->rect().intersects(m_edit->cursorRect()));
}

// The file starts with the byte-order mark that readFile() accepts as well.
void TestTextEdit::writeFileWritesUtf8WithAByteOrderMark()
{
    const QString path = m_dir->filePath(QStringLiteral("out.txt"));
    m_edit->setPlainText(QString::fromUtf8("Grüße\nzwei"));
    m_edit->setModified(true);
    QVERIFY(m_edit->writeFile(path));
    QCOMPARE(contentsOf(path), QByteArray("\xEF\xBB\xBF") + QString::fromUtf8("Grüße\nzwei").toUtf8());
    // Writing leaves the flag as it was, which is checked in both states: true stays true here,
    // and false stays false below. Clearing it is up to the caller.
    QVERIFY(m_edit->isModified());
    m_edit->setModified(false);
    QVERIFY(m_edit->writeFile(path));
    QVERIFY(!m_edit->isModified());
}

// 300000 letters are as many bytes in UTF-8, well over the limit of 65536, so the write fails part
// of the way.
void TestTextEdit::writeFileReportsAWriteErrorAndKeepsTheFile()
{
    const QString path = m_dir->filePath(QStringLiteral("full.txt"));
    writeBytes(path, "old text");
    m_edit->setPlainText(QString(300000, QLatin1Char('x')));
    QSignalSpy error(m_edit.data(), qOverload<QString, QString>(&RVTextEdit::notifyErrorOccured));
    {
        // The braces confine the limit to the write; the checks below run after its end.
        const FileSizeLimit limit(64 * 1024);
        QVERIFY(!m_edit->writeFile(path));
    }
    QCOMPARE(error.count(), 1);
    QCOMPARE(error.at(0).at(0).toString(), QStringLiteral("Could not save file \"full.txt\"."));
    QCOMPARE(error.at(0).at(1).toString(), QStringLiteral("File too large"));
    // The former content must survive, so the target may not be emptied before the new text is
    // completely written.
    QCOMPARE(contentsOf(path), QByteArray("old text"));
}

void TestTextEdit::transliterationPictureHasThePanesWidth()
{
    StubTranslator translator;
    m_edit->setTranslator(&translator);
    m_edit->setViewSize(QSizeF(300.7, 100));
    const QImage image = m_edit->renderTextImage(QStringLiteral("Privet"));
    // The fraction is cut off, not rounded: with a margin of 4, for example, 300.7 - 8 = 292.7
    // gives 292.
    QCOMPARE(image.width(), int(300.7 - 2 * m_edit->document()->documentMargin()));
    QVERIFY(image.height() > 0);
    QCOMPARE(image.pixelColor(0, 0), QColor(255, 252, 208));

    // The pane supplies the picture itself when the document asks for this name. The width must
    // match that of the direct call although the transliteration differs, since it follows from
    // the view size alone.
    m_edit->setHtml(QStringLiteral("<p>Hello</p><hr><p><img src=\"rv_app://translit\" /></p>"));
    const QVariant picture = m_edit->document()->resource(QTextDocument::ImageResource, QUrl("rv_app://translit"));
    QVERIFY(picture.canConvert<QImage>());
    QCOMPARE(picture.value<QImage>().width(), image.width());
    QVERIFY(m_edit->toPlainText().contains(QChar(QChar::ObjectReplacementCharacter)));
}

// init() sets no translator, so there is nothing to draw. The request must end in an invalid
// resource, not in an empty picture or a null pointer access.
void TestTextEdit::transliterationRequestWithoutTranslatorFallsThrough()
{
    m_edit->setViewSize(QSizeF(300, 100));
    m_edit->setHtml(QStringLiteral("<p><img src=\"rv_app://translit\" /></p>"));
    const QVariant picture = m_edit->document()->resource(QTextDocument::ImageResource, QUrl("rv_app://translit"));
    QVERIFY(!picture.isValid());
}

// Each replacement draws the translator's transliteration of the moment; an
// undo brings the text back, with the picture, as one step.
void TestTextEdit::replacedTextBringsAFreshPicture()
{
    StubTranslator translator;
    m_edit->setTranslator(&translator);
    m_edit->setViewSize(QSizeF(300, 100));
    const QUrl name("rv_app://translit");
    QStringList drawn;
    for (const QString &transliteration : { QStringLiteral("Privet"), QStringLiteral("Dobroe utro, mir") }) {
        // Set before replaceText(), which draws what the translator returns at that time.
        translator.m_transliteration = transliteration;
        m_edit->replaceText(transliteration.toUpper(), true);
        // The document may ask for the picture only when it is laid out, hence the wait.
        QTRY_VERIFY(m_edit->document()->resource(QTextDocument::ImageResource, name).isValid());
        const QImage picture = m_edit->document()->resource(QTextDocument::ImageResource, name).value<QImage>();
        // A picture kept from the first round would differ from a fresh drawing of the second
        // text, so this catches a stale resource.
        QCOMPARE(picture, m_edit->renderTextImage(transliteration));
        QVERIFY(m_edit->toHtml().contains(QStringLiteral("rv_app://translit")));
        QVERIFY(m_edit->isModified());
    }
    // As appending the picture to a new text would show it.
    const auto withPicture = [](const QString &text) {
        // A plain QTextEdit works out which blocks the rule and the picture add, so the test
        // needn't spell them out. The picture can't be loaded there, but its placeholder character
        // is in the text all the same.
        QTextEdit reference;
        reference.setPlainText(text);
        reference.append(QStringLiteral("<hr><p><img src=\"rv_app://translit\" /></p>"));
        return reference.toPlainText();
    };
    QCOMPARE(m_edit->toPlainText(), withPicture(QStringLiteral("DOBROE UTRO, MIR")));
    // A single undo must take back the text and the appended picture together; were they separate
    // steps, the second text would still be there without its picture.
    m_edit->undo();
    QCOMPARE(m_edit->toPlainText(), withPicture(QStringLiteral("PRIVET")));
    // Without the second argument no picture is added, and the one belonging to the former text
    // goes with it. The undo after it brings both back.
    m_edit->replaceText(QStringLiteral("plain"));
    QCOMPARE(m_edit->toPlainText(), QStringLiteral("plain"));
    QVERIFY(!m_edit->toHtml().contains(QStringLiteral("rv_app://translit")));
    m_edit->undo();
    QCOMPARE(m_edit->toPlainText(), withPicture(QStringLiteral("PRIVET")));
}

// The long text begins with the same 20 lines as the short one, so the upper parts of both
// pictures can be compared pixel by pixel.
void TestTextEdit::longTransliterationPictureIsCutAndSaysSo()
{
    m_edit->setViewSize(QSizeF(300, 100));
    QString shortText;
    for (int i = 0; i < 20; ++i)
        shortText += QStringLiteral("Privet, mir %1\n").arg(i);
    QString longText = shortText;
    while (longText.size() < 200000)
        longText += QStringLiteral("Privet, mir\n");
    const QImage whole = m_edit->renderTextImage(shortText);
    const QImage cut = m_edit->renderTextImage(longText);
    // Its memory is bounded, however long the text.
    QCOMPARE(cut.height(), RVTextPane::MaximumTextImageHeight);
    QCOMPARE(cut.width(), whole.width());
    // The lines above the cut are those of the text, as drawn alone (but
    // for the empty line after the last one).
    const int line = QFontMetrics(m_edit->font()).height();
    // Two line heights are left off at the bottom, which covers the empty line after the last
    // newline and the space beneath it.
    const QRect top(0, 0, whole.width(), whole.height() - 2 * line);
    QCOMPARE(cut.copy(top), whole.copy(top));
    // The last line says that the picture is cut, on the same ground.
    const QImage note = cut.copy(0, cut.height() - 3 * line, cut.width(), 3 * line);
    int inked = 0;
    for (int y = 0; y < note.height(); ++y) {
        for (int x = 0; x < note.width(); ++x)
            inked += note.pixelColor(x, y) != QColor(255, 252, 208);
    }
    // Any pixel that differs from the ground counts as part of the note; the corner checked next
    // must still be plain ground, so the cut leaves no blank or black strip.
    QVERIFY(inked > 0);
    QCOMPARE(cut.pixelColor(cut.width() - 1, cut.height() - 1), QColor(255, 252, 208));
}

// Supplies main() with the application object that widgets need. The class with Q_OBJECT is
// defined in this source file and not in a header, so the generated moc code has to be included at
// its end.
QTEST_MAIN(TestTextEdit)
#include "TestTextEdit.moc"
