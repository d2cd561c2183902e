#ifndef RV_COMMON_RVSPELLCHECKVIEW_H
#define RV_COMMON_RVSPELLCHECKVIEW_H

class RVSpellCheckPane;

// What the spelling dialog needs of an editor view with its two panes. The
// editor views of both programs implement it; their panes implement
// RVSpellCheckPane, so RVEditorView can override these with its own pane
// type as the result (RVTextEdit *activeTextEdit() const override).
//
// The implementing class is a QObject that declares these signals, which the
// dialog connects through member pointers of the view's own class (the pane
// type in the signature differs between the two programs):
//   notifyMisspelledWordChanged(QString word)     a pane found a misspelling
//   notifyActiveTextEditDidChanged(RVTextEdit*)   a pane became the active one
//   notifySourceCursorPositionChanged()           the source pane's cursor moved
//   notifyTranslationCursorPositionChanged()      the translation pane's cursor moved
class RVSpellCheckView
{
public:
    // The pane kinds, as activeEditKind answers and setActiveEdit takes them.
    enum EditKind {
        SourceEdit = 0,
        TranslationEdit = 1,
        NoEdit = 2
    };

    virtual ~RVSpellCheckView() = default;

    // The pane that has the focus, or null.
    virtual RVSpellCheckPane *activeTextEdit() const = 0;
    // SourceEdit, TranslationEdit, or NoEdit when no pane is active.
    virtual int activeEditKind() const = 0;
    // TranslationEdit makes the translation pane active, any other value the
    // source pane; the pane takes the focus and is returned.
    virtual RVSpellCheckPane *setActiveEdit(int kind) = 0;
};

#endif
