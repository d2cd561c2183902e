#ifndef RV_COMMON_RVEDITORVIEWBASE_H
#define RV_COMMON_RVEDITORVIEWBASE_H

#include "common/RVEdition.h"
#include "common/RVSpellCheckView.h"

#include "omx/WebLanguage.h"

#include <QString>

class QAbstractButton;
class QTextEdit;
class QWidget;
class RVDocumentState;
class RVTextPane;

// What the editor views of both programs do alike with their two panes and
// their document: which pane is active, clearing, the modified state, zoom,
// the edit commands on the active pane (nothing happens without one), the
// languages, text files and the document file, and printing. Each program's
// RVEditorView is the widget with the form, and answers the hooks below.
class RVEditorViewBase : public RVSpellCheckView
{
public:
    // What a file or print operation covers.
    enum ContentKind {
        DocumentContent = 0,
        SourceContent = 1,
        TranslationContent = 2
    };

    int activeEditKind() const override;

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

    omx::WebLanguage sourceLanguage() const;
    omx::WebLanguage targetLanguage() const;
    virtual void setSourceLanguage(const QString &isoCode) = 0;
    virtual void setTargetLanguage(const QString &isoCode) = 0;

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
    virtual void saveState(RVDocumentState &state) const = 0;
    void restoreState(const RVDocumentState &state);

    // Asks for a printer, then prints kind SourceContent the source pane,
    // TranslationContent the translation pane, any other kind both texts on
    // one page.
    void print(int kind);

protected:
    // The view with its two panes and its transliteration box, once its form
    // is set up.
    void setPanes(QWidget *view, RVEdition edition, RVTextPane *source, RVTextPane *target,
                  QAbstractButton *transliterationBox);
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
    // A failed file operation, with its message and hint.
    virtual void reportError(const QString &message, const QString &hint) = 0;

    omx::WebLanguage m_sourceLanguage;
    omx::WebLanguage m_targetLanguage;

private:
    RVTextPane *activePane() const;
    // Runs an edit command of the active pane, if there is one.
    void runOnActivePane(void (QTextEdit::*command)());

    QWidget *m_view = nullptr;
    QAbstractButton *m_transliterationBox = nullptr;
    RVEdition m_edition = RVEdition::Current;
    RVTextPane *m_sourcePane = nullptr;
    RVTextPane *m_targetPane = nullptr;
};

#endif
