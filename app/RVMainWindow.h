#ifndef RV_APP_RVMAINWINDOW_H
#define RV_APP_RVMAINWINDOW_H

#include "omq/QtMainWindow.h"

class QAction;
class RVController;
class RVMenuBar;

// Belongs to rilvane; rilvane-classic's RVMainWindow is in classic/.
// A top-level window of rilvane; every window shows one document. The window
// is a thin frame: title, style sheet, geometry, closing, activation and full
// screen, and the last step of command dispatch before the controller.
class RVMainWindow : public omq::QtMainWindow
{
    Q_OBJECT

public:
    explicit RVMainWindow(QWidget *parent = nullptr);
    ~RVMainWindow() override;

    void openDocument(const QString &path);
    void translate(const QString &text);
    RVMenuBar *menuBar() const;
    bool canBeReused() const;
    bool isFullScreenMode() const;
    bool isActive() const;
    void handleMenuAction(int id, QAction *action);

public slots:
    void bringToFront() override;

protected:
    void closeEvent(QCloseEvent *event) override;
    void changeEvent(QEvent *event) override;
    void setFullScreenMode(bool on) override;

private slots:
    void onUpdateWindowTitle(const QString &fileTitle, const QString &sessionName);

private:
    void readSettings();
    void writeSettings();

    bool m_fullScreen;
    RVController *m_controller;
};

#endif
