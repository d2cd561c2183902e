#include "app/RVMainWindow.h"

#include "app/RVApplication.h"
#include "editor/RVActionId.h"

#include "omx/MenuBar.h"
#include "omx/Settings.h"

#include <QAction>
#include <QCloseEvent>

// Until the window controller exists the window holds an empty central widget
// and an untouched document: nothing to load, nothing to save, always
// reusable, never a reason to refuse closing.

RVMainWindow::RVMainWindow(QWidget *parent)
    : omq::QtMainWindow(parent)
    , m_fullScreen(false)
{
    setAttribute(Qt::WA_DeleteOnClose);
    onUpdateWindowTitle(QString(), QString());
    setStyleSheet(RVApplication::instance()->loadStyleSheet());

    setDockNestingEnabled(true);
    setCorner(Qt::TopLeftCorner, Qt::LeftDockWidgetArea);
    setCorner(Qt::BottomLeftCorner, Qt::LeftDockWidgetArea);
    setCorner(Qt::BottomRightCorner, Qt::BottomDockWidgetArea);
    setCorner(Qt::TopRightCorner, Qt::RightDockWidgetArea);

    setCentralWidget(new QWidget(this));

    readSettings();
    updateGeometry();
}

RVMainWindow::~RVMainWindow() = default;

void RVMainWindow::openDocument(const QString &path)
{
    // Loading the document is the controller's.
    emit notifyOpenDocumentRequested(path);
}

void RVMainWindow::translate(const QString &text)
{
    // Translating is the controller's.
    Q_UNUSED(text);
}

omx::MenuBar *RVMainWindow::menuBar() const
{
    // The controller's menu bar; there is none yet.
    return nullptr;
}

bool RVMainWindow::canBeReused() const
{
    // The document stays new and untouched until the controller can change it.
    return true;
}

bool RVMainWindow::isFullScreenMode() const
{
    return m_fullScreen;
}

bool RVMainWindow::isActive() const
{
    return isActiveWindow();
}

void RVMainWindow::handleMenuAction(int id, QAction *action)
{
    Q_UNUSED(action);
    switch (id) {
    case RVCloseActionId:
        close();
        break;
    case RVFullScreenActionId:
        // The framework's window base switches full screen and reports back
        // through setFullScreenMode.
        break;
    default:
        // Everything else is the controller's.
        break;
    }
}

void RVMainWindow::setFullScreenMode(bool on)
{
    m_fullScreen = on;
    if (omx::MenuBar *bar = menuBar()) {
        if (QAction *action = bar->action(RVFullScreenActionId))
            action->setText(on ? tr("Exit Full Screen") : tr("Enter Full Screen"));
    }
}

void RVMainWindow::bringToFront()
{
    if (isMinimized())
        showNormal();
    activateWindow();
    raise();
}

void RVMainWindow::onUpdateWindowTitle(const QString &fileTitle, const QString &sessionName)
{
    // The product name and the pieces around it are not translated.
    QString title = RVApplication::productName();
    if (!sessionName.isEmpty())
        title += QStringLiteral(" (%1)").arg(sessionName);
    if (!fileTitle.isEmpty())
        title += QStringLiteral(" - %1").arg(fileTitle);
    setWindowTitle(title);
}

void RVMainWindow::closeEvent(QCloseEvent *event)
{
    // An untouched document has nothing to keep, so the window may close.
    writeSettings();
    event->accept();
}

void RVMainWindow::changeEvent(QEvent *event)
{
    omq::QtMainWindow::changeEvent(event);
    // The controller re-enables its commands on activation changes.
}

void RVMainWindow::readSettings()
{
    omx::Settings *settings = omx::Settings::instance();
    const QByteArray geometry = settings->mainWindowGeometry();
    if (geometry.isEmpty())
        setGeometry(200, 100, 800, 600);
    else
        restoreGeometry(geometry);
    restoreState(settings->mainWindowState(), 0);
}

void RVMainWindow::writeSettings()
{
    omx::Settings *settings = omx::Settings::instance();
    settings->setMainWindowGeometry(saveGeometry());
    settings->setMainWindowState(saveState(0));
    settings->setValue(QStringLiteral("/mainwindow/geometry/maximized"), isMaximized());
    settings->sync();
}
