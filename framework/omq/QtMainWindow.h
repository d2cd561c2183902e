#ifndef RV_OMQ_QTMAINWINDOW_H
#define RV_OMQ_QTMAINWINDOW_H

#include <QList>
#include <QMainWindow>
#include <QPointer>
#include <QRect>

class QAction;

namespace omq {

// The main-window base of both programs. It owns full-screen switching
// (F11 or Ctrl+Meta+F, or toggleFullScreen()) and tells the subclass about
// every change of the mode through setFullScreenMode(), whoever caused it,
// and reads and writes the window's geometry in the framework's settings.
class QtMainWindow : public QMainWindow
{
    Q_OBJECT

public:
    explicit QtMainWindow(QWidget *parent = nullptr);
    ~QtMainWindow() override;

    // The window's own full-screen toggle; its shortcuts work while the
    // window is active.
    QAction *fullScreenAction() const;

public slots:
    // Shows again the child windows (floating docks, tool windows) that
    // hideChildWindows() hid.
    virtual void showChildWindows();
    // Hides the visible child windows and remembers them.
    virtual void hideChildWindows();

    // Brings the window forward, as the single-instance channel asks for a
    // later start: shown, no longer minimised, raised and active. A window
    // that restores more of its own state overrides it.
    virtual void bringToFront();

    // Enter or leave full-screen mode; the hook is called once the window's
    // state has changed.
    void setFullScreen(bool on);
    void toggleFullScreen();

protected:
    // Called once for every change of full-screen mode with the new state.
    // Only a report: overriding it does not change the mode.
    virtual void setFullScreenMode(bool on);

    bool event(QEvent *event) override;

    // How a window without a stored geometry takes its default rectangle:
    // as its client area (setGeometry), or with its frame's corner at the
    // rectangle's (move, then resize).
    enum class DefaultPlacement {
        ClientArea,
        FrameCorner
    };
    // Restores the stored geometry, or takes the default one when none is
    // stored, then the stored dock and tool-bar state.
    void readWindowSettings(const QRect &defaultGeometry, DefaultPlacement placement);
    // Stores the geometry, the dock and tool-bar state and whether the
    // window is maximised (which nothing reads back), and writes them out.
    void writeWindowSettings();

private:
    QAction *m_fullScreenAction;
    bool m_reportedFullScreen = false;
    QList<QPointer<QWidget>> m_hiddenChildWindows;
};

} // namespace omq

#endif
