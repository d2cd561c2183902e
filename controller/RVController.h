#ifndef RV_CONTROLLER_RVCONTROLLER_H
#define RV_CONTROLLER_RVCONTROLLER_H

#include "editor/RVEditorView.h"

#include "omx/WebLanguage.h"

#include <QObject>
#include <QPoint>
#include <QString>
#include <QStringList>

class QAction;
class QMessageBox;
class QSettings;
class QWidget;
class RVMenuBar;
class RVSpellCheckDialog;
class RVTextEdit;
class RVToolBarProvider;

namespace omq {
class QtMainWindow;
}

// The controller of one main window of rilvane: makes the window's tool bar,
// editor view and menu bar, carries out the file and spelling commands and
// hands the others to the editor view, keeps every command enabled by a
// fixed rule, shows error reports, the panes' context menu and the spelling
// dialog, and applies a language pair chosen in the Languages menu.
//
// The window is seen through the framework's main-window base, which is all
// the controller needs of it.
class RVController : public QObject
{
    Q_OBJECT

public:
    explicit RVController(omq::QtMainWindow *window);
    ~RVController() override;

    virtual QSettings *settings() const;
    virtual void handleAction(int id, QAction *action);
    // Loads a document, or imports any other file as the source text.
    virtual void openFile(const QString &path);
    virtual omq::QtMainWindow *window() const;

    RVEditorView *editorView() const;
    RVMenuBar *menuBar() const;
    RVToolBarProvider *toolBarProvider() const;
    void setMenuBar(RVMenuBar *menuBar);

    void newDocument();
    bool isPristine() const;
    void translate(const QString &text);
    void windowActivationChanged(bool active);
    // Whether the window may close; may ask to keep unsaved changes.
    bool canClose();

    void importSourceText();
    bool save(RVEditorView::ContentKind kind);
    bool saveAs(RVEditorView::ContentKind kind);
    bool saveFile(const QString &path, RVEditorView::ContentKind kind);
    bool maybeSave();

    static QStringList getOpenFileNames(QWidget *parent, const QString &filter, RVEditorView *view);
    static QString getOpenFileName(QWidget *parent, const QString &filter, RVEditorView *view);
    QString getSaveFileName(const QString &currentPath, const QString &filter, const QString &selectedFilter);

    static QString textFileFilter();
    static QString documentFileFilter();

    void validateAction(int id, QAction *action, bool enabled);
    void validateActions();
    void validateMenuActions(QWidget *menu, bool enabled);
    void updateSpellCheckAction();
    void showSpellCheckDialog();

signals:
    void notifyUpdateWindowTitle(QString fileName, QString sessionName);
    void notifyDocumentStateChanged();
    void notifyDocumentModificationChanged();
    void notifyDocumentActivated();

private slots:
    void onShowMessageBox(QString message, QString hint);
    void onMessageBoxDone(int result);
    void onDocumentStateChanged();
    void onDocumentModified(bool modified);
    void onDocumentActivated(bool active);
    void onShowContextMenu(RVTextEdit *edit, QPoint globalPos);
    void onChangeLanguages(omx::WebLanguage from, omx::WebLanguage to);

private:
    enum class ReadOnlyAnswer {
        Overwrite,
        SavedElsewhere,
        Cancel
    };

    bool writeFile(const QString &path, RVEditorView::ContentKind kind, bool *savedElsewhere);
    ReadOnlyAnswer askAboutReadOnlyFile(const QString &path, RVEditorView::ContentKind kind);
    // The question whether to save the document's changes: true when they
    // were saved or are to be dropped.
    bool askToSaveChanges();
    void leaveKeySequencesToTheMenuBar();

    omq::QtMainWindow *m_window;
    RVMenuBar *m_menuBar;
    RVToolBarProvider *m_toolBarProvider;
    RVEditorView *m_editorView;
    RVSpellCheckDialog *m_spellCheckDialog;
    QMessageBox *m_messageBox;
};

#endif
