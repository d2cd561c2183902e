#ifndef RV_CLASSIC_RVMAINWINDOW_H
#define RV_CLASSIC_RVMAINWINDOW_H

#include "omq/QtMainWindow.h"

class QAction;
class QCloseEvent;
class QMenu;
class QToolBar;
class RVActionManager;
class RVEditorView;
class RVIntroductionDialog;
class RVSpellCheckDialog;

// Belongs to rilvane-classic; rilvane's RVMainWindow is in app/.
// One main window of rilvane-classic per document: its own actions, menus
// and four tool bars around the editor view, the file commands, the
// question before unsaved work is lost, and the recent file at the end.
class RVMainWindow : public omq::QtMainWindow
{
    Q_OBJECT

public:
    explicit RVMainWindow(QWidget *parent = nullptr);
    ~RVMainWindow() override;

    // A ".rvd" path is read as a document, any other as the source text.
    bool openDocument(const QString &path);

    // Reads or writes a file of the kind (the editor view's ContentKind);
    // on success the path becomes the window's file path. An empty path
    // reads nothing and saves through the save dialog.
    bool loadFile(const QString &path, int kind);
    bool saveFile(const QString &path, int kind);
    bool saveAs(int kind);

    // Asks before the view's changes are lost; false keeps them.
    bool maybeSave(RVEditorView *view);
    bool canClose();

    RVActionManager *actionManager() const;
    RVEditorView *editorView() const;

public slots:
    void showErrorMessage(const QString &message, const QString &hint);
    void showIntroduction();

protected:
    void closeEvent(QCloseEvent *event) override;

private slots:
    void setTitle(const QString &title);
    void onShowFacebookWebsite();
    void onSubscribeNesletter();
    void showPreferences();
    void fileOpen();
    void fileClose();
    void fileSave();
    void fileSaveAs();
    void filePrint();
    void fileOpenSource();
    void fileSaveSource();
    void filePrintSource();
    void fileSaveTranslation();
    void filePrintTranslation();
    void editUndo();
    void editRedo();
    void editCut();
    void editCopy();
    void editPaste();
    void editDelete();
    void editSelectAll();
    void showSpellCheckDialog();
    void zoomIn();
    void zoomOut();
    void zoomReset();
    void textSetFont();
    void languageSubMenuAboutToShow();
    void languageChangeRequested(QAction *action);
    void languageSwitch();
    void translate();

private:
    void init();
    void createActions();
    void createMenus();
    void createToolBars();
    void readSettings();
    void writeSettings();
    void addActions(QWidget *widget, std::initializer_list<int> ids);

    QMenu *m_fileMenu;
    QMenu *m_recentFilesMenu;
    QMenu *m_editMenu;
    QMenu *m_spellingMenu;
    QMenu *m_textMenu;
    QMenu *m_languagesMenu;
    QMenu *m_windowMenu;
    QMenu *m_helpMenu;
    QToolBar *m_sourcesToolBar;
    QToolBar *m_translationsToolBar;
    QToolBar *m_textToolBar;
    QToolBar *m_languagesToolBar;
    RVActionManager *m_actionManager;
    RVEditorView *m_editorView;
    RVSpellCheckDialog *m_spellCheckDialog;
    RVIntroductionDialog *m_introductionDialog;

    // Only the first window of the process looks at the Getting Started
    // settings.
    static bool s_firstWindow;
};

#endif
