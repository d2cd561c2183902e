/*
 * Drives the spell-check dialog by its buttons, list and chooser against a fake view with two text
 * panes, and compares what the dialog shows with what the panes were asked to do. A search runs in
 * a pane, which selects the misspelling and signals it; the view passes the signal on, and the
 * dialog fills its line edit and suggestions from it. Both panes share one real checker, loaded
 * from a tiny dictionary written to a temporary directory. A test puts text in the panes first,
 * then makes the dialog, then starts a search, because the dialog stays empty until a word has
 * been signalled.
 */
#include "common/RVSpellCheckDialog.h"
#include "common/RVSpellCheckPane.h"
#include "common/RVSpellCheckView.h"
#include "spelling/RVSpellChecker.h"

#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

// Stand-ins for an editor view and its panes: just enough to show what the
// dialog asks of them and in which order. The pane class takes the name the
// views' signal uses for it.
class RVTextEdit : public QPlainTextEdit, public RVSpellCheckPane
{
    Q_OBJECT

public:
    // The parent owns the pane, so deleting the view deletes both panes.
    explicit RVTextEdit(QWidget *parent)
        : QPlainTextEdit(parent)
    {
    }

    // Not owned. While it is null or holds no valid dictionary, searches find nothing.
    RVSpellChecker *checker = nullptr;
    // The words passed to the three calls, in call order. An empty list proves that the dialog
    // made no such call.
    QStringList replaced, learned, ignored;
    // Counts calls, not hits: it goes up before the checker is looked at, so a search that finds
    // nothing is counted too.
    int searches = 0;

    RVSpellChecker *spellChecker() const override { return checker; }

    // Selects the next misspelling, announces it and returns true. When there is none it returns
    // false without moving the cursor or emitting, so whoever listens keeps its last state.
    bool findNextMisspelledWord() override
    {
        ++searches;
        if (!checker || !checker->isValid())
            return false;
        // The word after the cursor's, wrapping once.
        const QString text = toPlainText();
        // A word is a run of letters, digits or underscores, so punctuation and blanks are never
        // handed to the checker.
        const QRegularExpression word(QStringLiteral("\\w+"));
        // Starting at the end of the selection skips the word found last. In "the cta sat" the
        // first search starts at 0 and selects "cta" at 4 to 7; the next one starts at 7.
        const int from = textCursor().selectionEnd();
        // The second pass starts at 0 and runs over the whole text again, so a lone misspelling is
        // found again: from 7 "sat" passes, then "the" passes and "cta" is back.
        for (int start : { from, 0 }) {
            QRegularExpressionMatchIterator it = word.globalMatch(text, start);
            while (it.hasNext()) {
                const QRegularExpressionMatch match = it.next();
                // A result of 1 or more accepts the word; anything lower makes it a misspelling.
                if (checker->spell(match.captured()) >= 1)
                    continue;
                QTextCursor cursor(document());
                // The first position sets the anchor, the second keeps it there and stretches the
                // selection to the end of the word.
                cursor.setPosition(match.capturedStart());
                cursor.setPosition(match.capturedEnd(), QTextCursor::KeepAnchor);
                // Kept apart from the pane's own cursor, so that a replacement still hits the
                // found word after the user has moved the cursor.
                m_found = cursor;
                // The cursor moves before the word is announced. A cursor move in the active pane
                // can clear the dialog, so the word has to come after it to stay on show.
                setTextCursor(cursor);
                emit notifyMisspelledWordFound(match.captured());
                return true;
            }
        }
        return false;
    }

    void replaceFound(const QString &text) override
    {
        replaced << text;
        // Inserting replaces the selected misspelling and leaves the cursor behind the new text
        // without a selection.
        m_found.insertText(text);
        // Puts the pane's cursor behind the replacement, where the next search starts. After "teh"
        // becomes "the" in "teh cta sat" that is position 3, and "cta" comes next; the new word is
        // met again only after wrapping.
        setTextCursor(m_found);
    }
    void learnWord(const QString &word) override
    {
        learned << word;
        // Needs a checker, as does ignoring. Once the word is learned the search passes over it in
        // both panes, because they share the checker.
        checker->learnWord(word);
    }
    void ignoreWord(const QString &word) override
    {
        ignored << word;
        checker->ignoreWord(word);
    }

signals:
    void notifyMisspelledWordFound(const QString &word);

private:
    // The last misspelling found. It is a cursor of the document, so Qt shifts it along when text
    // before it changes.
    QTextCursor m_found;
};

// Stands between dialog and panes: it says which pane is active and passes the panes' signals on.
// Tests reach into its public members to set up text, checker and active pane.
class FakeEditorView : public QWidget, public RVSpellCheckView
{
    Q_OBJECT

public:
    FakeEditorView()
        : source(new RVTextEdit(this))
        , translation(new RVTextEdit(this))
    {
        // Both panes feed one signal, so the word arrives without telling which pane it came from.
        for (RVTextEdit *pane : { source, translation })
            connect(pane, &RVTextEdit::notifyMisspelledWordFound, this, &FakeEditorView::notifyMisspelledWordChanged);
        // The cursor signals stay separate for source and translation, which lets a listener
        // ignore the pane that is not being checked.
        connect(source, &QPlainTextEdit::cursorPositionChanged, this,
                &FakeEditorView::notifySourceCursorPositionChanged);
        connect(translation, &QPlainTextEdit::cursorPositionChanged, this,
                &FakeEditorView::notifyTranslationCursorPositionChanged);
    }

    RVTextEdit *source;
    RVTextEdit *translation;
    // Null until a pane is focused or chosen; tests also set it to null to act as if the focus
    // were elsewhere.
    RVTextEdit *active = nullptr;

    RVTextEdit *activeTextEdit() const override { return active; }
    int activeEditKind() const override
    {
        // The panes are never null, so a null active pane matches neither and gives NoEdit.
        return active == source ? SourceEdit : active == translation ? TranslationEdit : NoEdit;
    }
    // Changes the active pane without emitting notifyActiveTextEditDidChanged, unlike focusPane. A
    // kind other than TranslationEdit selects the source, NoEdit included.
    RVTextEdit *setActiveEdit(int kind) override
    {
        active = kind == TranslationEdit ? translation : source;
        return active;
    }
    // What a pane taking the focus does in the views.
    void focusPane(RVTextEdit *pane)
    {
        active = pane;
        // Emitted even when the pane was active already, which followsThePaneTheUserWorksIn relies
        // on for its second call.
        emit notifyActiveTextEditDidChanged(pane);
    }

signals:
    void notifyMisspelledWordChanged(const QString &word);
    void notifyActiveTextEditDidChanged(RVTextEdit *textEdit);
    void notifySourceCursorPositionChanged();
    void notifyTranslationCursorPositionChanged();
};

// QtTest calls init before and cleanup after every test and data row, so each starts with a new
// checker and view. The dialog is made by the test itself, because several tests need text or an
// active pane in place beforehand.
class TestSpellCheckDialog : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void opensEmptyOnAPaneWithoutMisspellings();
    void findNextShowsTheWordAndItsSuggestions();
    void buttonsActOnTheLineEditThenSearchOn_data();
    void buttonsActOnTheLineEditThenSearchOn();
    void buttonsWithAnEmptyLineEditOnlySearch_data();
    void buttonsWithAnEmptyLineEditOnlySearch();
    void pickedSuggestionIsWhatChangePutsIn();
    void doubleClickReplacesAtOnce();
    void lastMisspellingChangedKeepsTheDialog();
    void chooserOfTheCheckedPaneDoesNothing();
    void chooserSwitchesPaneAndSearchesIt();
    void followsThePaneTheUserWorksIn();
    void startsOnTheActivePane();
    void cursorOfTheActivePaneClearsTheDialog_data();
    void cursorOfTheActivePaneClearsTheDialog();

private:
    // The widgets are found by object name, so renaming one in the dialog makes its getter return
    // null here. The getters need makeDialog to have run.
    QLineEdit *lineEdit() const { return m_dialog->findChild<QLineEdit *>(QStringLiteral("m_misspellLineEdit")); }
    QListWidget *list() const { return m_dialog->findChild<QListWidget *>(QStringLiteral("m_suggestionsList")); }
    QComboBox *chooser() const { return m_dialog->findChild<QComboBox *>(QStringLiteral("m_editChooserComboBox")); }
    QPushButton *button(const char *name) const { return m_dialog->findChild<QPushButton *>(QLatin1String(name)); }
    QStringList suggestions() const;
    void makeDialog();

    // Members are destroyed in reverse order: the view with its panes goes before the checker they
    // point to, and the directory goes last.
    QTemporaryDir m_dictionaries;
    QScopedPointer<RVSpellChecker> m_checker;
    QScopedPointer<FakeEditorView> m_view;
    RVSpellCheckDialog *m_dialog = nullptr;
};

// The texts of the suggestion list from top to bottom, so an index in the result is also a row of
// the list.
QStringList TestSpellCheckDialog::suggestions() const
{
    QStringList result;
    for (int row = 0; row < list()->count(); ++row)
        result << list()->item(row)->text();
    return result;
}

void TestSpellCheckDialog::initTestCase()
{
    QVERIFY(m_dictionaries.isValid());
    const QString dir = m_dictionaries.path() + QLatin1Char('/');
    QFile aff(dir + "tiny.aff");
    QVERIFY(aff.open(QIODevice::WriteOnly));
    // TRY gives the letters to put in when guessing at corrections. Without suggestions such as
    // "cat" for "cta", the tests that pick one could not run.
    aff.write("SET UTF-8\nTRY esianrtolcdugmfphbyvkwzxjq\n");
    // Closing writes the buffered text out before a checker reads the file; the word list is
    // closed when its QFile goes out of scope.
    aff.close();
    QFile dic(dir + "tiny.dic");
    QVERIFY(dic.open(QIODevice::WriteOnly));
    // The first line is the number of words, so it has to change with the list. Texts in the tests
    // count as correct only if built from these six words.
    dic.write("6\nthe\ncat\nsat\non\nmat\ndog\n");
}

void TestSpellCheckDialog::init()
{
    // A fresh checker each time: learned and ignored words stay out of the
    // next case.
    m_checker.reset(new RVSpellChecker);
    // If loading fails, the init step fails and QtTest skips the test, instead of searching with a
    // checker that accepts nothing.
    QVERIFY(m_checker->load(QStringLiteral("tiny"), m_dictionaries.path(), m_dictionaries.path() + "/user"));
    m_view.reset(new FakeEditorView);
    m_view->source->checker = m_checker.data();
    m_view->translation->checker = m_checker.data();
}

void TestSpellCheckDialog::cleanup()
{
    // Cleared first so that no getter can reach a dialog of the test before. The view goes next,
    // before init replaces the checker its panes still point to.
    m_dialog = nullptr;
    m_view.reset();
}

void TestSpellCheckDialog::makeDialog()
{
    // Made on the heap and not deleted by the tests; the view is handed in for both arguments.
    m_dialog = new RVSpellCheckDialog(m_view.data(), m_view.data());
}

void TestSpellCheckDialog::opensEmptyOnAPaneWithoutMisspellings()
{
    m_view->source->setPlainText(QStringLiteral("the cat sat on the mat"));
    makeDialog();
    // The slot is called directly where the click is not what is tested; other tests click the
    // button with the mouse.
    m_dialog->on_m_findNextButton_clicked();

    QVERIFY(lineEdit()->text().isEmpty());
    QCOMPARE(list()->count(), 0);
    QVERIFY(!button("m_ignoreButton")->isEnabled());
    QVERIFY(!button("m_learnButton")->isEnabled());
    QVERIFY(button("m_changeButton")->isEnabled());
    QVERIFY(button("m_findNextButton")->isEnabled());
    // No pane was focused in this test, so the source became active through the dialog's own call
    // to setActiveEdit.
    QCOMPARE(m_view->activeEditKind(), int(RVSpellCheckView::SourceEdit));
    QCOMPARE(chooser()->currentText(), QStringLiteral("Source"));
}

void TestSpellCheckDialog::findNextShowsTheWordAndItsSuggestions()
{
    m_view->source->setPlainText(QStringLiteral("the cta sat"));
    makeDialog();
    QTest::mouseClick(button("m_findNextButton"), Qt::LeftButton);

    QCOMPARE(lineEdit()->text(), QStringLiteral("cta"));
    // The list must have the checker's words in the checker's order, not just contain the right
    // one.
    QCOMPARE(suggestions(), m_checker->suggestions(QStringLiteral("cta")));
    QVERIFY(suggestions().contains(QStringLiteral("cat")));
    QVERIFY(button("m_ignoreButton")->isEnabled());
    QVERIFY(button("m_learnButton")->isEnabled());
    QCOMPARE(m_view->source->textCursor().selectedText(), QStringLiteral("cta"));
}

void TestSpellCheckDialog::buttonsActOnTheLineEditThenSearchOn_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("replaced");
    QTest::addColumn<QString>("learned");
    QTest::addColumn<QString>("ignored");
    QTest::addColumn<QString>("text");

    // After the change the search goes on from 7 and selects the last "dgo", so the replacement
    // itself is not checked again at once.
    QTest::newRow("Change puts the edited word in place of the misspelling") << "m_changeButton"
                                                                             << "dgo"
                                                                             << ""
                                                                             << ""
                                                                             << "the dgo sat dgo";
    // With "dgo" learned, the search from 7 passes "sat" and "dgo", wraps, and stops at "cta"
    // again, which is still unknown.
    QTest::newRow("Learn learns the line edit's word, not the misspelling") << "m_learnButton"
                                                                            << ""
                                                                            << "dgo"
                                                                            << ""
                                                                            << "the cta sat dgo";
    QTest::newRow("Ignore ignores the line edit's word, not the misspelling") << "m_ignoreButton"
                                                                              << ""
                                                                              << ""
                                                                              << "dgo"
                                                                              << "the cta sat dgo";
}

void TestSpellCheckDialog::buttonsActOnTheLineEditThenSearchOn()
{
    QFETCH(QString, button);
    QFETCH(QString, replaced);
    QFETCH(QString, learned);
    QFETCH(QString, ignored);
    QFETCH(QString, text);

    m_view->source->setPlainText(QStringLiteral("the cta sat dgo"));
    makeDialog();
    m_dialog->on_m_findNextButton_clicked();
    QCOMPARE(lineEdit()->text(), QStringLiteral("cta"));

    // Differs from the selected "cta" on purpose: the recorded word then tells whether the button
    // took the line edit or the selection. It is a misspelling too, so learning or ignoring it
    // changes what the next search finds.
    lineEdit()->setText(QStringLiteral("dgo"));
    // The fetched string hides the method of the same name, hence "this->".
    QTest::mouseClick(this->button(qPrintable(button)), Qt::LeftButton);

    // An empty column stands for no call. It has to become an empty list, because a list holding
    // one empty string would not compare equal to it.
    const auto list = [](const QString &word) { return word.isEmpty() ? QStringList() : QStringList(word); };
    QCOMPARE(m_view->source->replaced, list(replaced));
    QCOMPARE(m_view->source->learned, list(learned));
    QCOMPARE(m_view->source->ignored, list(ignored));
    QCOMPARE(m_view->source->toPlainText(), text);
    // The search went on: the next misspelling is shown.
    QCOMPARE(m_view->source->searches, 2);
    // Holds for whichever word is found next: "dgo" after Change, "cta" after Learn and Ignore.
    QCOMPARE(m_view->source->textCursor().selectedText(), lineEdit()->text());
}

void TestSpellCheckDialog::buttonsWithAnEmptyLineEditOnlySearch_data()
{
    QTest::addColumn<QString>("button");
    QTest::newRow("Change") << "m_changeButton";
    QTest::newRow("Learn") << "m_learnButton";
    QTest::newRow("Ignore") << "m_ignoreButton";
}

void TestSpellCheckDialog::buttonsWithAnEmptyLineEditOnlySearch()
{
    QFETCH(QString, button);
    m_view->source->setPlainText(QStringLiteral("the cta sat"));
    makeDialog();
    m_dialog->on_m_findNextButton_clicked();
    lineEdit()->clear();
    // A click on a disabled button has no effect, so the button is enabled by force to get an
    // empty line edit through to its slot.
    this->button(qPrintable(button))->setEnabled(true);
    QTest::mouseClick(this->button(qPrintable(button)), Qt::LeftButton);

    QVERIFY(m_view->source->replaced.isEmpty());
    QVERIFY(m_view->source->learned.isEmpty());
    QVERIFY(m_view->source->ignored.isEmpty());
    QCOMPARE(m_view->source->toPlainText(), QStringLiteral("the cta sat"));
    // One search from Find Next and one from the button: it still searches on when there is no
    // word to act on.
    QCOMPARE(m_view->source->searches, 2);
}

void TestSpellCheckDialog::pickedSuggestionIsWhatChangePutsIn()
{
    m_view->source->setPlainText(QStringLiteral("teh cta sat"));
    makeDialog();
    m_dialog->on_m_findNextButton_clicked();
    QCOMPARE(lineEdit()->text(), QStringLiteral("teh"));
    // Looked up by text, since the place of "the" among the suggestions is the checker's choice.
    const int row = suggestions().indexOf(QStringLiteral("the"));
    QVERIFY(row >= 0);

    // Selecting the row is enough to copy the suggestion to the line edit; the document is
    // untouched until Change is clicked.
    list()->setCurrentRow(row);
    QCOMPARE(lineEdit()->text(), QStringLiteral("the"));
    QTest::mouseClick(button("m_changeButton"), Qt::LeftButton);

    QCOMPARE(m_view->source->toPlainText(), QStringLiteral("the cta sat"));
    QCOMPARE(lineEdit()->text(), QStringLiteral("cta"));
    QCOMPARE(m_view->source->textCursor().selectedText(), QStringLiteral("cta"));
}

void TestSpellCheckDialog::doubleClickReplacesAtOnce()
{
    m_view->source->setPlainText(QStringLiteral("teh cta sat"));
    makeDialog();
    m_dialog->on_m_findNextButton_clicked();
    const int row = suggestions().indexOf(QStringLiteral("the"));
    QVERIFY(row >= 0);

    QListWidgetItem *item = list()->item(row);
    // The rectangle is in viewport coordinates and lies outside the visible part for a row
    // scrolled away, so the row is brought into view before its centre is taken, and the clicks go
    // to the viewport.
    list()->scrollToItem(item);
    const QPoint centre = list()->visualItemRect(item).center();
    // A double click is press, release, then a double-click press.
    QTest::mouseClick(list()->viewport(), Qt::LeftButton, Qt::NoModifier, centre);
    QTest::mouseDClick(list()->viewport(), Qt::LeftButton, Qt::NoModifier, centre);

    // Exactly one entry: the single click before the double click must only pick the word, not
    // replace it.
    QCOMPARE(m_view->source->replaced, QStringList(QStringLiteral("the")));
    QCOMPARE(m_view->source->toPlainText(), QStringLiteral("the cta sat"));
    QCOMPARE(lineEdit()->text(), QStringLiteral("cta"));
}

void TestSpellCheckDialog::lastMisspellingChangedKeepsTheDialog()
{
    m_view->source->setPlainText(QStringLiteral("the cta sat"));
    makeDialog();
    m_dialog->on_m_findNextButton_clicked();
    const QStringList shown = suggestions();
    // The user works in the dialog: no pane is active meanwhile.
    m_view->active = nullptr;
    lineEdit()->setText(QStringLiteral("cat"));
    QTest::mouseClick(button("m_changeButton"), Qt::LeftButton);

    QCOMPARE(m_view->source->toPlainText(), QStringLiteral("the cat sat"));
    // The search finds nothing in "the cat sat" and signals no word, so the line edit, the list
    // and the buttons stay as they were.
    QCOMPARE(lineEdit()->text(), QStringLiteral("cat"));
    QCOMPARE(suggestions(), shown);
    QVERIFY(button("m_ignoreButton")->isEnabled());
}

void TestSpellCheckDialog::chooserOfTheCheckedPaneDoesNothing()
{
    m_view->source->setPlainText(QStringLiteral("the cta sat"));
    makeDialog();
    m_dialog->on_m_findNextButton_clicked();
    const int searches = m_view->source->searches;

    // The chooser's index is the edit kind itself. QComboBox emits no index change for the index
    // it already has, so no new search may follow.
    chooser()->setCurrentIndex(RVSpellCheckView::SourceEdit);
    QCOMPARE(m_view->source->searches, searches);
    QCOMPARE(m_view->translation->searches, 0);
    QCOMPARE(lineEdit()->text(), QStringLiteral("cta"));
}

void TestSpellCheckDialog::chooserSwitchesPaneAndSearchesIt()
{
    m_view->source->setPlainText(QStringLiteral("the cta sat"));
    m_view->translation->setPlainText(QStringLiteral("dgo on mat"));
    makeDialog();
    m_dialog->on_m_findNextButton_clicked();

    chooser()->setCurrentIndex(RVSpellCheckView::TranslationEdit);
    QCOMPARE(m_view->activeEditKind(), int(RVSpellCheckView::TranslationEdit));
    // Switching searches the new pane once without a click on Find Next; "dgo" at the start of its
    // text is found from position 0.
    QCOMPARE(m_view->translation->searches, 1);
    QCOMPARE(lineEdit()->text(), QStringLiteral("dgo"));

    lineEdit()->setText(QStringLiteral("dog"));
    QTest::mouseClick(button("m_changeButton"), Qt::LeftButton);
    QCOMPARE(m_view->translation->toPlainText(), QStringLiteral("dog on mat"));
    // The source still has its misspelling, so Change acted on the pane chosen last.
    QCOMPARE(m_view->source->toPlainText(), QStringLiteral("the cta sat"));
}

void TestSpellCheckDialog::followsThePaneTheUserWorksIn()
{
    m_view->source->setPlainText(QStringLiteral("the cta sat"));
    m_view->translation->setPlainText(QStringLiteral("dgo on mat"));
    makeDialog();
    m_dialog->on_m_findNextButton_clicked();

    // The view's signal alone must move the chooser and start the search; the chooser is not
    // touched here.
    m_view->focusPane(m_view->translation);
    QCOMPARE(chooser()->currentIndex(), int(RVSpellCheckView::TranslationEdit));
    QCOMPARE(lineEdit()->text(), QStringLiteral("dgo"));

    // The pane that is checked already changes nothing.
    const int searches = m_view->translation->searches;
    m_view->focusPane(m_view->translation);
    QCOMPARE(m_view->translation->searches, searches);
}

void TestSpellCheckDialog::startsOnTheActivePane()
{
    m_view->translation->setPlainText(QStringLiteral("dgo on mat"));
    // Focused before the dialog exists, so the signal cannot reach it: the dialog has to ask the
    // view for the active pane when it is made.
    m_view->focusPane(m_view->translation);
    makeDialog();
    QCOMPARE(chooser()->currentIndex(), int(RVSpellCheckView::TranslationEdit));
    m_dialog->on_m_findNextButton_clicked();
    QCOMPARE(lineEdit()->text(), QStringLiteral("dgo"));
    // Starting on the source and then switching would leave a search counted there.
    QCOMPARE(m_view->source->searches, 0);
}

void TestSpellCheckDialog::cursorOfTheActivePaneClearsTheDialog_data()
{
    QTest::addColumn<bool>("moveSource");
    QTest::addColumn<bool>("cleared");
    QTest::newRow("the user moving the cursor in the checked pane starts over") << true << true;
    QTest::newRow("text arriving in the other pane leaves the dialog") << false << false;
}

void TestSpellCheckDialog::cursorOfTheActivePaneClearsTheDialog()
{
    QFETCH(bool, moveSource);
    QFETCH(bool, cleared);
    m_view->source->setPlainText(QStringLiteral("the cta sat"));
    makeDialog();
    m_dialog->on_m_findNextButton_clicked();
    QCOMPARE(lineEdit()->text(), QStringLiteral("cta"));

    // Find Next has made the source the active pane. Moving its cursor from 7 to the end must
    // clear the dialog, while new text in the translation must not.
    if (moveSource)
        m_view->source->moveCursor(QTextCursor::End);
    else
        m_view->translation->setPlainText(QStringLiteral("die Katze"));

    QCOMPARE(lineEdit()->text().isEmpty(), cleared);
    QCOMPARE(list()->count() == 0, cleared);
    // An emptied dialog has no word to learn, so the button's state is the opposite of the cleared
    // flag.
    QCOMPARE(button("m_learnButton")->isEnabled(), !cleared);
}

// Makes a QApplication, which the widgets need. The moc file has to be included below because the
// Q_OBJECT classes are defined in this source file.
QTEST_MAIN(TestSpellCheckDialog)
#include "TestSpellCheckDialog.moc"
