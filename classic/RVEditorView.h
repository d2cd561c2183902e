#ifndef RV_CLASSIC_RVEDITORVIEW_H
#define RV_CLASSIC_RVEDITORVIEW_H

#include "classic/RVTextEdit.h"
#include "common/RVDocumentState.h"
#include "common/RVEditorViewBase.h"

#include "omx/WebLanguage.h"

#include "ui_RVEditorView.h"

#include <QString>
#include <QWidget>

class RVActionManager;
class RVTranslator;

// rilvane-classic's editor view (rilvane's is in editor/).
// The central widget of a classic main window: one document, its two panes
// with their language pop-ups, the transliteration check box and the
// Translate button. It translates through its own RVTranslator, keeps the
// document's name and path, enables the window's edit, zoom, translate and
// switch actions itself, and reads, writes and prints the document. Its
// window hears its errors (the panes' among them) and its name through its
// signals.
class RVEditorView : public QWidget, public RVEditorViewBase, private Ui::RVEditorView
{
    Q_OBJECT

public:
    RVEditorView(RVActionManager *actions, QWidget *parent);
    ~RVEditorView() override;

    QString documentName() const;
    QString filePath() const;
    void setDocumentName(const QString &name);
    // The document's path (empty for a new document) and, from it, its name.
    void setFileName(const QString &path) override;

    RVTextEdit *activeTextEdit() const override;
    RVTextEdit *setActiveEdit(int kind) override;

    using RVEditorViewBase::setTranslationText;

    void loadSettings();
    void chooseFont();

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
    void translate() override;
    void translate(const QString &text);
    // Spelling while typing in both panes; the window's action 31 drives it.
    void enableSpellChecking(bool enable);

protected:
    void reportError(const QString &message, const QString &hint) override;
    void paneChanged() override;
    void sourceTextChanged() override;
    void activePaneChanged(RVTextPane *pane) override;

private slots:
    void textEditFocusDidChanged(RVTextEdit *textEdit, bool hasFocus);
    void translationProcessFinished();
    void translationProcessFinishedWithError(const QString &reason);
    void transliterationCheckBoxClicked();
    void enableTranslateButton();
    void enableSwitchLanguageButton(int index);

private:
    void adaptForm();
    void setup();
    void enableAction(int id, bool enable);

    RVActionManager *m_actionManager;
    RVTranslator *m_translator;
    QString m_documentName;
    QString m_filePath;
};

#endif
