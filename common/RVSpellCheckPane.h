#ifndef RV_COMMON_RVSPELLCHECKPANE_H
#define RV_COMMON_RVSPELLCHECKPANE_H

class QString;
class RVSpellChecker;

// What the spelling dialog needs of a text pane. The text panes of both
// programs implement it; the implementing class is a QWidget, so that the
// dialog can give the pane the keyboard focus.
//
// The pane also declares the signal notifyMisspelledWordFound(QString),
// emitted by findNextMisspelledWord when it selects a misspelling; the editor
// view relays it to the dialog (see RVSpellCheckView).
class RVSpellCheckPane
{
public:
    virtual ~RVSpellCheckPane() = default;

    // The checker of the pane's spelling language; may be invalid, and a pane
    // without any checker may answer null.
    virtual RVSpellChecker *spellChecker() const = 0;
    // Selects the next misspelled word after the cursor, wrapping once, and
    // reports it; false when there is none.
    virtual bool findNextMisspelledWord() = 0;
    // Puts the text in place of the misspelling found last.
    virtual void replaceFound(const QString &text) = 0;
    // Adds the word to the user dictionary of the pane's language.
    virtual void learnWord(const QString &word) = 0;
    // Accepts the word for the rest of the run.
    virtual void ignoreWord(const QString &word) = 0;
};

#endif
