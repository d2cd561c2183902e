#include "app/RVMainWindow.h"

#include "app/RVApplication.h"
#include "controller/RVController.h"
#include "controller/RVMenuBar.h"
#include "controller/RVToolBarProvider.h"
#include "editor/RVActionId.h"

#include <QAction>
#include <QCloseEvent>

RVMainWindow::RVMainWindow(QWidget *parent)
    : omq::QtMainWindow(parent)
    , m_fullScreen(false)
    , m_controller(nullptr)
{
    // The style sheet comes before the children: each is then polished once
    // with it, instead of the whole window again once they are all made.
    setStyleSheet(RVApplication::instance()->loadStyleSheet());
    // The controller makes the tool bar, the editor view and the menu bar.
    m_controller = new RVController(this);
    setAttribute(Qt::WA_DeleteOnClose);
    onUpdateWindowTitle(QString(), QString());

    setDockNestingEnabled(true);
    setCorner(Qt::TopLeftCorner, Qt::LeftDockWidgetArea);
    setCorner(Qt::BottomLeftCorner, Qt::LeftDockWidgetArea);
    setCorner(Qt::BottomRightCorner, Qt::BottomDockWidgetArea);
    setCorner(Qt::TopRightCorner, Qt::RightDockWidgetArea);

    setCentralWidget(m_controller->editorView());
    addToolBar(m_controller->toolBarProvider()->createToolBar(this));

    readSettings();
    updateGeometry();

    connect(m_controller, &RVController::notifyUpdateWindowTitle, this, &RVMainWindow::onUpdateWindowTitle);
    // Accepted preferences are the application's; each window's editor takes
    // them up.
    connect(RVApplication::instance(), &RVApplication::notifySettingsChanged, m_controller->editorView(),
            &RVEditorView::applySettings);
    // The application finds the window that shows a path by its file path,
    // and brings it forward instead of loading the document twice.
    connect(m_controller->editorView(), &RVEditorView::notifyFileNameChanged, this, &QWidget::setWindowFilePath);
    m_controller->newDocument();
}

RVMainWindow::~RVMainWindow()
{
    delete m_controller;
}

void RVMainWindow::openDocument(const QString &path)
{
    m_controller->openFile(path);
}

void RVMainWindow::translate(const QString &text)
{
    m_controller->translate(text);
}

RVMenuBar *RVMainWindow::menuBar() const
{
    return m_controller->menuBar();
}

bool RVMainWindow::canBeReused() const
{
    return m_controller->isPristine();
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
    switch (id) {
    case RVCloseActionId:
        close();
        break;
    case RVFullScreenActionId:
        // The framework's window base switches full screen and reports back
        // through setFullScreenMode.
        break;
    default:
        m_controller->handleAction(id, action);
        break;
    }
}

void RVMainWindow::setFullScreenMode(bool on)
{
    m_fullScreen = on;
    if (RVMenuBar *bar = menuBar()) {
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
    // The controller may ask to keep unsaved changes; a refused close
    // leaves the window and its stored geometry alone.
    if (m_controller->canClose()) {
        writeSettings();
        event->accept();
    } else {
        event->ignore();
    }
}

void RVMainWindow::changeEvent(QEvent *event)
{
    omq::QtMainWindow::changeEvent(event);
    if (event->type() == QEvent::ActivationChange)
        m_controller->windowActivationChanged(isActiveWindow());
}

void RVMainWindow::readSettings()
{
    readWindowSettings(QRect(200, 100, 800, 600), DefaultPlacement::ClientArea);
}

void RVMainWindow::writeSettings()
{
    writeWindowSettings();
}
