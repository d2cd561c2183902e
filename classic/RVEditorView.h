#ifndef RV_CLASSIC_RVEDITORVIEW_H
#define RV_CLASSIC_RVEDITORVIEW_H

#include "classic/RVTextEdit.h"
#include "common/RVDocumentState.h"
#include "common/RVEditorPanes.h"

#include "omx/WebLanguage.h"

#include "ui_RVEditorView.h"

#include <QString>
#include <QWidget>

class RVActionManager;
class RVTranslator;

// The central widget of a classic main window: one document, its two panes
// with their language pop-ups, the transliteration check box and the
// Translate button. It translates through its own RVTranslator, keeps the
// document's name and path, enables the window's edit, zoom, translate and
// switch actions itself, and reads, writes and prints the document. Its
// window hears its errors (the panes' among them) and its name through its
// signals.
class RVEditorView : public QWidget, public RVEditorPanes, private Ui::RVEditorView
{
    Q_OBJECT

public:
    enum ContentKind { DocumentContent = 0, SourceContent = 1, TranslationContent = 2 };

    RVEditorView(RVActionManager *actions, QWidget *parent);
    ~RVEditorView() override;

    QString documentName() const;
    QString filePath() const;
    void setDocumentName(const QString &name);
    // The document's path (empty for a new document) and, from it, its name.
    void setFileName(const QString &path);

    RVTextEdit *activeTextEdit() const override;
    RVTextEdit *setActiveEdit(int kind) override;

    omx::WebLanguage sourceLanguage() const;
    omx::WebLanguage targetLanguage() const;
    void setSourceLanguage(const omx::WebLanguage &language);
    void setSourceLanguage(const QString &isoCode);
    void setTargetLanguage(const omx::WebLanguage &language);
    void setTargetLanguage(const QString &isoCode);
    void setLanguages(const omx::WebLanguage &from, const omx::WebLanguage &to);
    void switchLanguages();
    void setTranslationText(const QString &text);

    void loadSettings();
    void chooseFont();

    // Kind 1 is the source pane's text file, 2 the translation pane's, any
    // other kind the whole document.
    bool importFile(const QString &path, int kind);
    bool exportFile(const QString &path, int kind);
    bool readDocument(const QString &path);
    // Written atomically: on failure the file, the name and the modified
    // state stay as they were.
    bool writeDocument(const QString &path);
    void saveState(RVDocumentState &state);
    void restoreState(const RVDocumentState &state);

    // Asks for a printer, then prints kind 1 the source pane, 2 the
    // translation pane, any other kind both texts on one page.
    void print(int kind);

signals:
    void notifyNameChanged(const QString &name);
    void notifyErrorOccured(const QString &message, const QString &hint);
    void notifyErrorOccured(const QString &message);
    void notifySourceCursorPositionChanged();
    void notifyTranslationCursorPositionChanged();
    void notifyActiveTextEditDidChanged(RVTextEdit *textEdit);
    void notifyMisspelledWordChanged(const QString &word);

public slots:
    void activate();
    void validateActions();
    void reloadSettings();
    void translate();
    void translate(const QString &text);
    // Spelling while typing in both panes; the window's action 31 drives it.
    void enableSpellChecking(bool enable);

private slots:
    void textEditFocusDidChanged(RVTextEdit *textEdit, bool hasFocus);
    void translationProcessFinished();
    void translationProcessFinishedWithError(const QString &reason);
    void transliterationCheckBoxClicked();
    void enableTranslateButton();
    void enableSwitchLanguageButton(int index);
    void sourceLanguageChanged(int index);
    void targetLanguageChanged(int index);

private:
    void adaptForm();
    void setup();
    void enableAction(int id, bool enable);
    bool supportsTransliteration(const omx::WebLanguage &language) const;

    RVActionManager *m_actionManager;
    RVTranslator *m_translator;
    RVTextEdit *m_activeTextEdit;
    QString m_documentName;
    QString m_filePath;
    omx::WebLanguage m_sourceLanguage;
    omx::WebLanguage m_targetLanguage;
};

#endif
