#ifndef RV_COMMON_RVEDITORVIEWBASE_H
#define RV_COMMON_RVEDITORVIEWBASE_H

#include "common/RVEdition.h"
#include "common/RVSpellCheckView.h"
#include "common/RVTextPane.h"

#include "omx/WebLanguage.h"

#include <QObject>
#include <QString>
#include <QTextEdit>

#include <initializer_list>

class QAbstractButton;
class QComboBox;
class QFont;
class QWidget;
class RVDocumentState;
struct RVEditionTraits;

// What the editor views of both programs do alike with their form and their
// document: which pane is active, clearing, the modified state, zoom, the
// edit commands on the active pane (nothing happens without one) and their
// enabling, the languages with their pop-ups, switching them, spelling while
// typing, putting texts into the panes, text files and the document file,
// and printing. Each program's RVEditorView is the widget with the form and
// the translator, and answers the hooks below; RVEditionTraits holds where
// the two part.
class RVEditorViewBase : public RVSpellCheckView
{
public:
    // What a file or print operation covers.
    enum ContentKind {
        DocumentContent = 0,
        SourceContent = 1,
        TranslationContent = 2
    };

    // The edit commands whose enabling follows the panes.
    enum class EditCommand {
        Undo,
        Redo,
        Cut,
        Copy,
        Paste,
        Delete,
        SelectAll
    };

    int activeEditKind() const override;
    // TranslationEdit makes the translation pane active, any other kind the
    // source pane; the pane takes the focus.
    RVTextPane *setActiveEdit(int kind) override;

    void clear();
    bool isModified() const;
    // Both panes' modified flags.
    virtual void setModified(bool modified);

    void zoomIn();
    void zoomOut();
    void zoomReset();

    void undo();
    void redo();
    void cut();
    void copy();
    void paste();
    void selectAll();
    // Deletes the active pane's selection.
    void removeSelectedText();
    bool isEditCommandEnabled(EditCommand command) const;

    omx::WebLanguage sourceLanguage() const;
    omx::WebLanguage targetLanguage() const;
    // The language is stored before its pop-up moves: the pop-up's change
    // comes back through setLanguages, which must find nothing to change.
    void setSourceLanguage(const omx::WebLanguage &language);
    void setSourceLanguage(const QString &isoCode);
    void setTargetLanguage(const omx::WebLanguage &language);
    void setTargetLanguage(const QString &isoCode);
    // Sets the languages that differ; rilvane marks the document modified
    // when one did.
    void setLanguages(const omx::WebLanguage &from, const omx::WebLanguage &to);
    // The texts and the languages trade places; each pane's change can be
    // undone, and the document stays modified when it was.
    void switchLanguages();

    // Spelling while typing, in both panes.
    void setSpellCheckOnTypeEnabled(bool enable);
    // The font of both panes.
    void setEditorFont(const QFont &font);

    // Puts the text into the source pane and translates it.
    void translate(const QString &text);
    virtual void translate() = 0;

    // The document's path (empty for a new document).
    virtual void setFileName(const QString &path) = 0;

    // Kind SourceContent is the source pane's text file, TranslationContent
    // the translation pane's, any other kind the whole document.
    bool importFile(const QString &path, int kind);
    bool exportFile(const QString &path, int kind);
    // Reads the edition's document file; on failure reports the error and
    // changes nothing. On success the document is unmodified.
    bool readDocument(const QString &path);
    // Written atomically: on failure the file, the name and the modified
    // state stay as they were.
    bool writeDocument(const QString &path);
    void saveState(RVDocumentState &state) const;
    void restoreState(const RVDocumentState &state);

    // Asks for a printer, then prints kind SourceContent the source pane,
    // TranslationContent the translation pane, any other kind both texts on
    // one page.
    void print(int kind);

protected:
    // The form's widgets that the shared code works on.
    struct Form {
        RVTextPane *sourcePane;
        RVTextPane *targetPane;
        QComboBox *sourcePopup;
        QComboBox *targetPopup;
        QAbstractButton *transliterationBox;
        QAbstractButton *translateButton;
    };

    // The view with its form, once the form is set up; fills the pop-ups.
    void setForm(QWidget *view, RVEdition edition, const Form &form);
    // Connects the pop-ups and the panes to the shared code and the hooks.
    void connectForm();
    // Relays the panes' cursor moves and found misspellings as the view's
    // own signals, which the spelling dialog hears.
    template<typename View> void relayPaneSignals(View *view)
    {
        QObject::connect(m_form.sourcePane, &QTextEdit::cursorPositionChanged, view,
                         &View::notifySourceCursorPositionChanged);
        QObject::connect(m_form.targetPane, &QTextEdit::cursorPositionChanged, view,
                         &View::notifyTranslationCursorPositionChanged);
        for (RVTextPane *pane : { m_form.sourcePane, m_form.targetPane })
            QObject::connect(pane, &RVTextPane::notifyMisspelledWordFound, view, &View::notifyMisspelledWordChanged);
    }
    // The default languages, the editor font and spelling while typing from
    // the settings.
    void loadFormSettings();
    // The form's widgets, and the others given, report to the view no more:
    // the children outlive this part of the view, and what they signal while
    // QWidget deletes them (a pane losing the focus) must not reach it.
    void disconnectForm(std::initializer_list<const QObject *> others = {});

    const RVEditionTraits &edition() const;
    RVTextPane *activePane() const;
    // A pane has taken or lost the focus.
    void paneFocusChanged(RVTextPane *pane, bool hasFocus);

    // Whether the language has a transliteration to show.
    static bool supportsTransliteration(const omx::WebLanguage &language);
    // Puts the translation into the translation pane, marked modified, and
    // under it the picture of the transliteration when the target language
    // has one and the box is ticked; undo brings the pane's text back.
    void setTranslationText(const QString &text);
    // Puts a text into a pane in one step that can be undone, with no turn
    // of the event loop before the pane is whole, and leaves the pane as the
    // user's typing would: modified when it was, or when its text changed.
    static void replacePaneText(RVTextPane *pane, const QString &text, bool wasModified);
    // The report of a translation that ended without a result.
    void reportTranslationFailure(const QString &reason);

    // A failed file operation or translation, with its message and hint.
    virtual void reportError(const QString &message, const QString &hint) = 0;
    // A pane's language was set (SourceEdit or TranslationEdit).
    virtual void paneLanguageSet(int kind, const QString &isoCode);
    // A pane's text or selection changed, or its undo availability.
    virtual void paneChanged() = 0;
    // The source pane's text changed.
    virtual void sourceTextChanged() = 0;
    // The pane that has become the active one.
    virtual void activePaneChanged(RVTextPane *pane) = 0;

    omx::WebLanguage m_sourceLanguage;
    omx::WebLanguage m_targetLanguage;

private:
    // Runs an edit command of the active pane, if there is one.
    void runOnActivePane(void (QTextEdit::*command)());
    void sourceLanguageChanged(int index);
    void targetLanguageChanged(int index);

    QWidget *m_view = nullptr;
    RVEdition m_edition = RVEdition::Current;
    Form m_form = {};
    RVTextPane *m_activePane = nullptr;
};

#endif
