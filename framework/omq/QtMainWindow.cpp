/*
 * Gives a main window its full-screen toggle, the hiding and reshowing of its child windows, and
 * geometry kept in the settings. Full-screen requests merely alter the window state; event() then
 * compares the new state with the last one reported and calls the hook, so a change made by the
 * window manager takes the same path. hideChildWindows() fills a list that showChildWindows()
 * empties.
 */
#include "omq/QtMainWindow.h"

#include "omx/Settings.h"

#include <QAction>
#include <QEvent>

namespace omq {

namespace {

// restoreState() rejects a layout saved under a different number, so saving and restoring must
// both use this one.
constexpr int StateVersion = 0;
const char MaximizedKey[] = "/mainwindow/geometry/maximized";

} // namespace

QtMainWindow::QtMainWindow(QWidget *parent)
    : QMainWindow(parent)
    , m_fullScreenAction(new QAction(tr("Toggle Full Screen"), this))
{
    QList<QKeySequence> keys = QKeySequence::keyBindings(QKeySequence::FullScreen);
    const QKeySequence desktopKey(Qt::CTRL + Qt::META + Qt::Key_F);
    // The platform's own bindings may already contain this key; a shortcut should be listed once.
    if (!keys.contains(desktopKey))
        keys.append(desktopKey);
    m_fullScreenAction->setShortcuts(keys);
    m_fullScreenAction->setShortcutContext(Qt::WindowShortcut);
    connect(m_fullScreenAction, &QAction::triggered, this, &QtMainWindow::toggleFullScreen);
    // A shortcut works only when its action belongs to a widget; adding it here ties it to this
    // window.
    QWidget::addAction(m_fullScreenAction);
}

QtMainWindow::~QtMainWindow() = default;

QAction *QtMainWindow::fullScreenAction() const
{
    return m_fullScreenAction;
}

void QtMainWindow::setFullScreen(bool on)
{
    if (on == isFullScreen())
        return;
    // Keep the maximised flag, so that leaving full screen returns to it.
    if (on) {
        setWindowState(windowState() | Qt::WindowFullScreen);
        // A window that is still hidden appears directly in full screen.
        show();
    } else {
        setWindowState(windowState() & ~Qt::WindowFullScreen);
    }
}

void QtMainWindow::toggleFullScreen()
{
    setFullScreen(!isFullScreen());
}

void QtMainWindow::setFullScreenMode(bool on)
{
    Q_UNUSED(on)
}

bool QtMainWindow::event(QEvent *event)
{
    const bool result = QMainWindow::event(event);
    // Whoever changed the state (our slots, the window manager, a program
    // calling showFullScreen()), the hook hears of each change once.
    if (event->type() == QEvent::WindowStateChange) {
        const bool fullScreen = windowState() & Qt::WindowFullScreen;
        // Minimising and maximising send this event too; with the full-screen bit unchanged, they
        // are not reported.
        if (fullScreen != m_reportedFullScreen) {
            m_reportedFullScreen = fullScreen;
            setFullScreenMode(fullScreen);
        }
    }
    return result;
}

void QtMainWindow::bringToFront()
{
    if (isMinimized())
        showNormal();
    show();
    raise();
    activateWindow();
}

void QtMainWindow::hideChildWindows()
{
    const QList<QWidget *> children = findChildren<QWidget *>();
    for (QWidget *child : children) {
        // The search is recursive and also finds embedded widgets, which isWindow() filters out.
        if (child->isWindow() && child->isVisible() && !m_hiddenChildWindows.contains(child)) {
            m_hiddenChildWindows.append(child);
            child->hide();
        }
    }
}

void QtMainWindow::showChildWindows()
{
    // Working on a copy lets a hide during the loop start a fresh list; a child deleted meanwhile
    // reads as null.
    const QList<QPointer<QWidget>> hidden = m_hiddenChildWindows;
    m_hiddenChildWindows.clear();
    for (const QPointer<QWidget> &child : hidden) {
        if (child)
            child->show();
    }
}

void QtMainWindow::readWindowSettings(const QRect &defaultGeometry, DefaultPlacement placement)
{
    omx::Settings *settings = omx::Settings::instance();
    const QByteArray geometry = settings->mainWindowGeometry();
    if (!geometry.isEmpty()) {
        restoreGeometry(geometry);
    } else if (placement == DefaultPlacement::ClientArea) {
        setGeometry(defaultGeometry);
    } else {
        // move() places the frame, whereas resize() sets the size without it.
        move(defaultGeometry.topLeft());
        resize(defaultGeometry.size());
    }
    restoreState(settings->mainWindowState(), StateVersion);
}

void QtMainWindow::writeWindowSettings()
{
    omx::Settings *settings = omx::Settings::instance();
    settings->setMainWindowGeometry(saveGeometry());
    settings->setMainWindowState(saveState(StateVersion));
    settings->setValue(QLatin1String(MaximizedKey), isMaximized());
    settings->sync();
}

} // namespace omq
