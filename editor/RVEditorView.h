#ifndef RV_EDITOR_RVEDITORVIEW_H
#define RV_EDITOR_RVEDITORVIEW_H

#include "ui_RVEditorView.h"

#include "translator/RVTranslationResultHandler.h"

#include "omx/WebLanguage.h"

#include "common/RVDocumentState.h"
#include "common/RVEditorViewBase.h"

#include <QPoint>
#include <QString>
#include <QWidget>

class QAction;
class QProgressDialog;
class RVController;
class RVTextEdit;
class RVTranslator;

// rilvane's editor view (rilvane-classic has its own in classic/).
// The central widget of a main window: the source and translation panes with
// their language pop-ups, the translation engine and its progress dialog. It
// holds one document (two texts, two languages, a name) and relays the panes'
// reports to the window's controller and, as an RVSpellCheckView, to the
// spelling dialog.
class RVEditorView : public QWidget,
                     public RVTranslationResultHandler,
                     public RVEditorViewBase,
                     private Ui::RVEditorView
{
    Q_OBJECT

public:
    // EditKind (SourceEdit, TranslationEdit, NoEdit) comes with RVSpellCheckView.

    // ContentKind (DocumentContent, SourceContent, TranslationContent) comes
    // with RVEditorViewBase.

    RVEditorView(RVController *controller, QWidget *parent = nullptr);
    // Cuts the children's signals and removes the engine before the base classes go.
    ~RVEditorView() override;

    // Starts as false, so a caller has to set it; setModified(true) takes it back.
    virtual bool isPristine() const;
    virtual void setPristine(bool pristine);

    void setTranslatorReady(bool ready) override;
    void translationChanged() override;
    void transliterationChanged() override;
    void setProgressMaximum(int maximum) override;
    void setProgressValue(int value) override;
    void translationFailed(const QString &reason) override;

    // For an untitled document this is the label, such as "Untitled 2", and not a path that can be
    // opened.
    QString filePath() const;
    QString documentTitle() const;
    void setFileName(const QString &path) override;
    void setModified(bool modified) override;

    RVTextEdit *activeTextEdit() const override;
    RVTextEdit *setActiveEdit(int kind) override;
    bool isSourceEdit(RVTextEdit *textEdit) const;
    bool isSpellCheckEnabled() const;

    void toggleOrientation();

    void performAction(int actionId, QAction *action);
    bool isActionEnabled(int actionId, QAction *action, bool fallback) const;

signals:
    void notifyErrorOccured(QString message, QString hint);
    // Shares its name with the two-argument signal, so a connection to either must select its
    // overload.
    void notifyErrorOccured(QString message);
    void notifyFileNameChanged(QString name);
    void notifyDocumentStateChanged();
    void notifyModificationChanged(bool modified);
    void notifyShowContextMenu(RVTextEdit *edit, QPoint globalPos);
    void notifySourceCursorPositionChanged();
    void notifyTranslationCursorPositionChanged();
    // Sent when a pane gains the focus, so the argument is a pane and not null.
    void notifyActiveTextEditDidChanged(RVTextEdit *textEdit);
    void notifyMisspelledWordChanged(QString word);

public slots:
    void applySettings();
    void translate() override;
    void translate(QString text);

protected:
    void reportError(const QString &message, const QString &hint) override;
    void paneLanguageSet(int kind, const QString &isoCode) override;
    void paneChanged() override;
    void sourceTextChanged() override;
    void activePaneChanged(RVTextPane *pane) override;

private slots:
    void textEditFocusDidChanged(RVTextEdit *textEdit, bool hasFocus);
    void translationProcessFinishedWithError(QString reason);
    void transliterationCheckBoxClicked();
    void enableTranslateButton();
    void cancelTranslationRequest();

private:
    void setup();
    void loadSettings();
    bool canTranslate() const;

    RVController *m_controller;
    RVTranslator *m_translator;
    bool m_pristine;
    // Not empty once setup() has run: a path or an untitled label.
    QString m_fileName;
    // Starts as true, so the button follows the source text alone until the engine reports that it
    // is not ready.
    bool m_translatorReady;
    // A child of the view, kept for its whole life and reset between requests.
    QProgressDialog *m_progressDialog;
};

#endif
