/*
 * Holds test cases that work on either program's editor view through a View, a bundle of the view,
 * its two panes and callbacks for the commands that the programs carry out in their own ways. A
 * program's test fills the View and calls a case from a test slot. Cases that fetch columns need
 * the matching function for adding rows to run in the slot's data function first; run instead
 * takes its command as an argument. Where the programs differ, a row carries one expected value
 * for each, and the View's edition picks between them. The cases type, click and set texts on the
 * real widgets, so each expects a fresh view.
 */
#ifndef RV_SUPPORT_EDITORVIEWCASES_H
#define RV_SUPPORT_EDITORVIEWCASES_H

#include "common/RVEditorViewBase.h"
#include "common/RVSpellCheckDialog.h"
#include "common/RVTextPane.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

#include <functional>

// What both programs' editor views do alike, checked once: each program's
// editor view test runs these cases on its own view.
namespace EditorViewCases {

// The commands that put a whole text into a pane: each is one step of its
// pane's undo history. The view's source language differs from its target
// language, and translate runs a translation through the service and waits
// for its result.

enum Command {
    TranslateAgain,
    ForwardedText,
    ImportSourceText,
    ReverseLanguages
};

// Owns nothing: the pointers must stay valid for as long as a case runs. The callbacks a case uses
// must be set beforehand, as calling an empty std::function throws.
struct View {
    RVEdition edition = RVEdition::Current;
    RVEditorViewBase *view = nullptr;
    RVTextPane *source = nullptr;
    RVTextPane *translation = nullptr;
    std::function<void()> translate;
    // Hands the view a text from outside, which has to replace what the source pane holds.
    std::function<void(const QString &)> translateText;
    std::function<void()> switchLanguages;
    // Whether the program's own command for an edit command is enabled: the
    // command's enabling in rilvane, the window's action in classic.
    std::function<bool(RVEditorViewBase::EditCommand)> isEnabled;
    // Whether the program's Translate command is enabled.
    std::function<bool()> isTranslateEnabled;
};

inline void addRows()
{
    // The command travels as an int because Command is not declared as a metatype; run switches on
    // the same number.
    QTest::addColumn<int>("command");
    QTest::newRow("a new translation over a corrected one") << int(TranslateAgain);
    QTest::newRow("a forwarded text over the typed source") << int(ForwardedText);
    QTest::newRow("an imported text over the typed source") << int(ImportSourceText);
    QTest::newRow("reversed languages in both panes") << int(ReverseLanguages);
}

// Types into the pane at its end.
inline void type(RVTextPane *pane, const QString &text)
{
    // Moving the cursor also drops any selection, so the keys add to the text and do not replace
    // it.
    pane->moveCursor(QTextCursor::End);
    QTest::keyClicks(pane, text);
}

// Undo brings the text before the command back, redo the command's text;
// the pane stays modified.
inline void checkOneStep(RVTextPane *pane, const QString &before, const QString &after)
{
    // Expects the command to have just run, with nothing done in the pane since. It leaves the
    // pane redone, showing the command's text, so a caller can go on undoing from there.
    QCOMPARE(pane->toPlainText(), after);
    QVERIFY(pane->canUndo());
    pane->undo();
    // One undo must bring back the whole earlier text. Had the command cleared the pane and then
    // inserted the new text as two steps, the pane would be empty here.
    QCOMPARE(pane->toPlainText(), before);
    QVERIFY(pane->isModified());
    QVERIFY(pane->canRedo());
    pane->redo();
    QCOMPARE(pane->toPlainText(), after);
    QVERIFY(pane->isModified());
}

inline void run(const View &subject, int command)
{
    RVTextPane *source = subject.source;
    RVTextPane *translation = subject.translation;
    // The text is typed, not set, because setPlainText would clear the undo history that the
    // checks go back through.
    type(source, QStringLiteral("Hello world"));
    switch (command) {
    case TranslateAgain: {
        subject.translate();
        // The result arrives later through the event loop, so the check is repeated until the pane
        // fills or the wait runs out.
        QTRY_VERIFY(!translation->toPlainText().isEmpty());
        const QString translated = translation->toPlainText();
        type(translation, QStringLiteral(" (corrected)"));
        const QString corrected = translation->toPlainText();
        subject.translate();
        // Until the second result arrives, the pane still shows the corrected text, so this waits
        // for the change. It relies on the service giving the same translation for the same source
        // both times.
        QTRY_COMPARE(translation->toPlainText(), translated);
        checkOneStep(translation, corrected, translated);
        // The typing before the translation is still in the history.
        translation->undo();
        // The undo above took back the second translation, which checkOneStep had left redone.
        // This one takes back the typed " (corrected)", a single step, and uncovers the first
        // translation.
        translation->undo();
        QCOMPARE(translation->toPlainText(), translated);
        break;
    }
    case ForwardedText:
        subject.translateText(QStringLiteral("Good morning"));
        checkOneStep(source, QStringLiteral("Hello world"), QStringLiteral("Good morning"));
        break;
    case ImportSourceText: {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("imported.txt"));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("Imported text\nof two lines");
        // Closing writes the buffered bytes out; without it the import could read an empty file.
        file.close();
        QVERIFY(subject.view->importFile(path, RVEditorViewBase::SourceContent));
        checkOneStep(source, QStringLiteral("Hello world"), QStringLiteral("Imported text\nof two lines"));
        break;
    }
    case ReverseLanguages:
        type(translation, QStringLiteral("Hallo Welt"));
        subject.switchLanguages();
        checkOneStep(source, QStringLiteral("Hello world"), QStringLiteral("Hallo Welt"));
        // The check before has already undone and redone the source pane. The translation pane
        // must still show its swapped text, as each pane has a history of its own.
        checkOneStep(translation, QStringLiteral("Hallo Welt"), QStringLiteral("Hello world"));
        break;
    }
    // Applies to all four commands: after the undo and redo of the checks, the document must still
    // count as modified.
    QVERIFY(subject.view->isModified());
}

// Reverse Languages trades the texts, the languages with their pop-ups and
// the panes' spelling languages; the document is modified.
inline void switchTradesTextsAndLanguages(const View &subject, QComboBox *sourcePopup, QComboBox *targetPopup)
{
    subject.view->setSourceLanguage(QStringLiteral("en"));
    subject.view->setTargetLanguage(QStringLiteral("de"));
    subject.source->setPlainText(QStringLiteral("Hello"));
    subject.translation->setPlainText(QStringLiteral("Hallo"));
    // Cleared last, because the languages and texts set above may mark the document as modified;
    // the final check is then about the switch alone.
    subject.view->setModified(false);
    subject.switchLanguages();
    QCOMPARE(subject.source->toPlainText(), QStringLiteral("Hallo"));
    QCOMPARE(subject.translation->toPlainText(), QStringLiteral("Hello"));
    QCOMPARE(subject.view->sourceLanguage().isoCode(), QStringLiteral("de"));
    QCOMPARE(subject.view->targetLanguage().isoCode(), QStringLiteral("en"));
    // The pop-ups are checked by the language they carry and by the name they show. The names
    // compared are English, so the program must run with an English interface.
    QCOMPARE(sourcePopup->currentData().value<omx::WebLanguage>().isoCode(), QStringLiteral("de"));
    QCOMPARE(targetPopup->currentData().value<omx::WebLanguage>().isoCode(), QStringLiteral("en"));
    QCOMPARE(sourcePopup->currentText(), QStringLiteral("German"));
    QCOMPARE(targetPopup->currentText(), QStringLiteral("English"));
    QCOMPARE(subject.source->language(), QStringLiteral("de"));
    QCOMPARE(subject.translation->language(), QStringLiteral("en"));
    QVERIFY(subject.view->isModified());
}

// Translate between equal languages copies the source text at once, as a
// change of the translation pane that can be undone; the service is not
// asked (each program's test checks its own).
inline void equalLanguagesCopyTheSource(const View &subject, const QString &isoCode)
{
    // Both languages are set to the same code, which is what makes translate copy the text here.
    subject.view->setSourceLanguage(isoCode);
    subject.view->setTargetLanguage(isoCode);
    subject.translation->setPlainText(QStringLiteral("older"));
    // The umlauts and the line break show that the copy keeps other characters and lines, not just
    // plain words.
    subject.source->setPlainText(QString::fromUtf8("Grüß Gott\nsecond line"));
    subject.view->setModified(false);
    subject.translate();
    // Compared without waiting: the copy must be finished when translate returns.
    QCOMPARE(subject.translation->toPlainText(), QString::fromUtf8("Grüß Gott\nsecond line"));
    QVERIFY(subject.translation->isModified());
    // Undone, the pane is back at its saved text.
    subject.translation->undo();
    QCOMPARE(subject.translation->toPlainText(), QStringLiteral("older"));
    // The undo must lead back to the state that setModified(false) marked, so the pane counts as
    // unmodified again even though it has a step to redo.
    QVERIFY(!subject.translation->isModified());
    subject.translation->redo();
    QCOMPARE(subject.translation->toPlainText(), QString::fromUtf8("Grüß Gott\nsecond line"));
}

// Reverse Languages and a same-language Translate leave the document
// modified whenever a text changed, and modified when it was, as typing
// would have left it; in rilvane a new language pair marks it too.
inline void addKeepModifiedRows()
{
    QTest::addColumn<bool>("reverse");
    QTest::addColumn<QString>("target");
    QTest::addColumn<QString>("sourceText");
    QTest::addColumn<QString>("translationText");
    QTest::addColumn<QString>("typedInto");
    // The last two columns differ in one row only: a swapped language pair with equal texts marks
    // the document in rilvane and not in classic.
    QTest::addColumn<bool>("modifiedInRilvane");
    QTest::addColumn<bool>("modifiedInClassic");
    // Both panes start empty and a "!" is typed into the source. Reversed, the source is empty and
    // the translation holds "!".
    QTest::newRow("reverse, equal languages: a typed source moves across") << true << "en"
                                                                           << ""
                                                                           << ""
                                                                           << "source" << true << true;
    QTest::newRow("reverse, equal languages: a saved document's texts trade places") << true << "en"
                                                                                     << "Hello"
                                                                                     << "Goodbye"
                                                                                     << "" << true << true;
    QTest::newRow("reverse, equal languages and equal texts: nothing changes") << true << "en"
                                                                               << "Hello"
                                                                               << "Hello"
                                                                               << "" << false << false;
    // The "!" typed into the translation makes both panes "Hello!". The reversal then changes no
    // text, yet it must not clear the mark that the typing left.
    QTest::newRow("reverse, equal texts: a typed change stays") << true << "en"
                                                                << "Hello!"
                                                                << "Hello"
                                                                << "translation" << true << true;
    QTest::newRow("reverse, different languages and equal texts: only the pair changes") << true << "de"
                                                                                         << "Hello"
                                                                                         << "Hello"
                                                                                         << "" << true << false;
    // The typed "!" makes the translation "Hello!", and translate puts "Hello" back. The text is
    // again the one from before the typing, but the document still has to count as modified.
    QTest::newRow("translate, equal languages: an edited translation is replaced") << false << "en"
                                                                                   << "Hello"
                                                                                   << "Hello"
                                                                                   << "translation" << true << true;
    QTest::newRow("translate, equal languages: a saved document takes its source") << false << "en"
                                                                                   << "Hello"
                                                                                   << "an old translation"
                                                                                   << "" << true << true;
    QTest::newRow("translate, equal languages: the same text changes nothing") << false << "en"
                                                                               << "Hello"
                                                                               << "Hello"
                                                                               << "" << false << false;
}

inline void runKeepModified(const View &subject)
{
    QFETCH(bool, reverse);
    QFETCH(QString, target);
    QFETCH(QString, sourceText);
    QFETCH(QString, translationText);
    QFETCH(QString, typedInto);
    QFETCH(bool, modifiedInRilvane);
    QFETCH(bool, modifiedInClassic);
    subject.view->setSourceLanguage(QStringLiteral("en"));
    subject.view->setTargetLanguage(target);
    subject.source->setPlainText(sourceText);
    subject.translation->setPlainText(translationText);
    // Comes after the languages and texts are in place, so the preparation does not count as a
    // change. Whatever marks the document from here on is the typing or the command.
    subject.view->setModified(false);
    if (!typedInto.isEmpty()) {
        // Any name other than "source" means the translation pane; an empty one skips the typing.
        type(typedInto == QLatin1String("source") ? subject.source : subject.translation, QStringLiteral("!"));
        QVERIFY(subject.view->isModified());
    }
    // Read after the typing, so the expected texts include the "!" where one was typed.
    const QString expectedSource = subject.source->toPlainText();
    const QString expectedTranslation = subject.translation->toPlainText();
    if (reverse) {
        subject.switchLanguages();
        QCOMPARE(subject.source->toPlainText(), expectedTranslation);
        QCOMPARE(subject.translation->toPlainText(), expectedSource);
    } else {
        subject.translate();
        // The rows that translate all have English on both sides, so the source text is copied at
        // once and no wait is needed.
        QCOMPARE(subject.translation->toPlainText(), expectedSource);
    }
    QCOMPARE(subject.view->isModified(), subject.edition == RVEdition::Classic ? modifiedInClassic : modifiedInRilvane);
}

// The transliteration box is enabled only for a target language that has a
// transliteration, whether the language comes through the setter or the
// pop-up; it keeps its tick while disabled.
inline void addTransliterationBoxRows()
{
    QTest::addColumn<bool>("throughThePopup");
    QTest::newRow("languages given through the setter") << false;
    QTest::newRow("languages chosen in the pop-up") << true;
}

inline void transliterationBoxFollowsTheTarget(const View &subject, QCheckBox *box, QComboBox *targetPopup)
{
    QFETCH(bool, throughThePopup);
    // QFAIL leaves a function by a plain return, so the lambda has to return nothing.
    const auto setTarget = [&](const QString &isoCode) {
        if (!throughThePopup) {
            subject.view->setTargetLanguage(isoCode);
            return;
        }
        for (int i = 0; i < targetPopup->count(); ++i) {
            if (targetPopup->itemData(i).value<omx::WebLanguage>().isoCode() == isoCode) {
                // setCurrentIndex emits currentIndexChanged but not activated, so the view must
                // follow the first for the box to change. Each call below picks another language
                // than the one before, as an unchanged index would emit nothing.
                targetPopup->setCurrentIndex(i);
                return;
            }
        }
        QFAIL(qPrintable("no pop-up entry for " + isoCode));
    };
    setTarget(QStringLiteral("ru"));
    QVERIFY(box->isEnabled());
    // Ticked while enabled. The steps below go to German, back to Russian and on to French, and
    // the tick must outlast both disabled spells.
    box->setChecked(true);
    setTarget(QStringLiteral("de"));
    QVERIFY(!box->isEnabled());
    QVERIFY(box->isChecked());
    setTarget(QStringLiteral("ru"));
    QVERIFY(box->isEnabled());
    QVERIFY(box->isChecked());
    setTarget(QStringLiteral("fr"));
    QVERIFY(!box->isEnabled());
    QVERIFY(box->isChecked());
}

// The edit commands follow the active pane. Without one, only Paste differs:
// rilvane pastes into the source pane, classic has nowhere to paste.
inline void addEnablingWithoutPaneRows()
{
    QTest::addColumn<int>("command");
    QTest::addColumn<bool>("enabledInRilvane");
    QTest::addColumn<bool>("enabledInClassic");
    using C = RVEditorViewBase::EditCommand;
    // The command numbers are those of the EditCommand enum, so -1 in the last row is free to
    // stand for Translate.
    QTest::newRow("undo needs an active pane") << int(C::Undo) << false << false;
    QTest::newRow("redo needs an active pane") << int(C::Redo) << false << false;
    QTest::newRow("cut needs an active pane") << int(C::Cut) << false << false;
    QTest::newRow("copy needs an active pane") << int(C::Copy) << false << false;
    QTest::newRow("delete needs an active pane") << int(C::Delete) << false << false;
    QTest::newRow("select all needs an active pane") << int(C::SelectAll) << false << false;
    QTest::newRow("paste needs only something to paste in rilvane") << int(C::Paste) << true << false;
    // Not an edit command: Translate needs only a source text.
    QTest::newRow("translate needs only a source text") << -1 << true << true;
}

inline void runEnablingWithoutPane(const View &subject)
{
    QFETCH(int, command);
    QFETCH(bool, enabledInRilvane);
    QFETCH(bool, enabledInClassic);
    // Gives Paste something to paste, so the missing pane is the only thing that could disable it.
    QApplication::clipboard()->setText(QStringLiteral("clip"));
    // Typed without the focus being reported: no pane is active.
    subject.source->textCursor().insertText(QStringLiteral("Hello"));
    // With text selected, Cut, Copy and Delete would be enabled if a pane were active, and the
    // insertion above likewise gives Undo a step to take back. What disables them is the missing
    // pane.
    subject.source->selectAll();
    // The case means nothing if a pane has become active, so this is checked before the command.
    QVERIFY(!subject.view->activeTextEdit());
    const bool enabled =
        command < 0 ? subject.isTranslateEnabled() : subject.isEnabled(RVEditorViewBase::EditCommand(command));
    QCOMPARE(enabled, subject.edition == RVEdition::Classic ? enabledInClassic : enabledInRilvane);
}

inline void addEnablingWithPaneRows()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("selected");
    QTest::addColumn<bool>("undone");
    QTest::addColumn<int>("command");
    QTest::addColumn<bool>("enabled");
    using C = RVEditorViewBase::EditCommand;
    // The enum values are copied into ints to match the type of the kind column, as the row's <<
    // operator takes the type of its argument.
    const int source = RVSpellCheckView::SourceEdit;
    const int translation = RVSpellCheckView::TranslationEdit;
    QTest::newRow("cut with a selection") << translation << "Hello" << true << false << int(C::Cut) << true;
    QTest::newRow("cut without a selection") << source << "Hello" << false << false << int(C::Cut) << false;
    QTest::newRow("copy without a selection") << translation << "Hello" << false << false << int(C::Copy) << false;
    QTest::newRow("copy with a selection") << source << "Hello" << true << false << int(C::Copy) << true;
    QTest::newRow("delete with a selection") << translation << "Hello" << true << false << int(C::Delete) << true;
    QTest::newRow("paste with something to paste") << source << "" << false << false << int(C::Paste) << true;
    // This row and the next mark the border: Select All is disabled at no characters and enabled
    // at one.
    QTest::newRow("select all in an empty pane") << translation << "" << false << false << int(C::SelectAll) << false;
    QTest::newRow("select all with one character") << translation << "H" << false << false << int(C::SelectAll) << true;
    QTest::newRow("select all with a text") << source << "Hello" << false << false << int(C::SelectAll) << true;
    QTest::newRow("undo after typing") << translation << "Hello" << false << false << int(C::Undo) << true;
    // Typing leaves nothing to redo; only the undo in the next row makes Redo available.
    QTest::newRow("redo after typing") << translation << "Hello" << false << false << int(C::Redo) << false;
    QTest::newRow("redo after an undo") << source << "Hello" << false << true << int(C::Redo) << true;
}

inline void runEnablingWithPane(const View &subject)
{
    QFETCH(int, kind);
    QFETCH(QString, text);
    QFETCH(bool, selected);
    QFETCH(bool, undone);
    QFETCH(int, command);
    QFETCH(bool, enabled);
    QApplication::clipboard()->setText(QStringLiteral("clip"));
    RVTextPane *pane = subject.view->setActiveEdit(kind);
    // setActiveEdit must return the very pane that the kind names, as the typing below goes into
    // the returned pane.
    QCOMPARE(pane, kind == RVSpellCheckView::SourceEdit ? subject.source : subject.translation);
    QCOMPARE(subject.view->activeEditKind(), kind);
    // The text is typed so that it enters the undo history, which the undo and redo rows need. An
    // empty text sends no keys.
    QTest::keyClicks(pane, text);
    // The selection and the undo come after the typing, since either would have nothing to act on
    // before it.
    if (selected)
        pane->selectAll();
    if (undone)
        pane->undo();
    QCOMPARE(subject.isEnabled(RVEditorViewBase::EditCommand(command)), enabled);
}

// The spelling dialog's pane chooser follows the active pane and back; Find
// Next shows the source's misspelled word and Change replaces it. The view is
// shown and active (the dialog takes the program's own view type); the
// source language is English.
template<typename EditorView> void spellingDialogWalksThePanes(const View &subject, EditorView *view, QWidget *parent)
{
    subject.source->setPlainText(QStringLiteral("This sentense has a mistake."));
    RVSpellCheckDialog dialog(view, parent);
    dialog.show();
    // Widgets are looked up by object name, and findChild gives null for a name it cannot find, so
    // renaming one in the dialog means changing it here too.
    auto *chooser = dialog.findChild<QComboBox *>(QStringLiteral("m_editChooserComboBox"));
    QCOMPARE(chooser->currentIndex(), int(RVSpellCheckView::SourceEdit));
    // A text pane takes its mouse events on its viewport, so the click goes there. It makes the
    // translation pane active, and the chooser must follow.
    QTest::mouseClick(subject.translation->viewport(), Qt::LeftButton);
    QCOMPARE(chooser->currentIndex(), int(RVSpellCheckView::TranslationEdit));
    // Now the other direction: choosing an entry must make the source pane active, which is also
    // the pane searched below.
    chooser->setCurrentIndex(RVSpellCheckView::SourceEdit);
    QVERIFY(subject.view->activeTextEdit() == subject.source);

    dialog.on_m_findNextButton_clicked();
    QLineEdit *word = dialog.findChild<QLineEdit *>(QStringLiteral("m_misspellLineEdit"));
    // The word may reach the field only after the event loop has run, so the comparison is
    // repeated for a while.
    QTRY_COMPARE(word->text(), QStringLiteral("sentense"));
    word->setText(QStringLiteral("sentence"));
    QTest::mouseClick(dialog.findChild<QPushButton *>(QStringLiteral("m_changeButton")), Qt::LeftButton);
    // Comparing the whole text shows that Change replaced the one word and left the rest of the
    // sentence alone.
    QCOMPARE(subject.source->toPlainText(), QStringLiteral("This sentence has a mistake."));
}

} // namespace EditorViewCases

#endif
