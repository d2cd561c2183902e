/*
 * Makes the tool-bar actions from the command table, keeps them by id and places them on a tool
 * bar in a fixed layout. The actions are made once in the constructor and shared by every bar that
 * createToolBar() returns, so the controller sets a state once for all of them. A click does not
 * run the command directly: it is posted as an event to the application object.
 */
#include "controller/RVToolBarProvider.h"

#include "controller/RVActionTable.h"
#include "controller/RVController.h"
#include "editor/RVActionId.h"

#include "omx/FileIconEngine.h"
#include "omx/MenuBarEvent.h"

#include <QAction>
#include <QCoreApplication>
#include <QIcon>
#include <QToolBar>

namespace {

// The buttons of the tool bar, in five groups.
const int ToolBarLayout[] = {
    RVNewActionId,
    RVOpenActionId,
    RVSaveActionId,
    RVSeparatorActionId,
    RVImportSourceTextActionId,
    RVExportSourceTextActionId,
    RVPrintSourceTextActionId,
    RVUndoSourceTextActionId,
    RVRedoSourceTextActionId,
    RVSeparatorActionId,
    RVExportTranslationActionId,
    RVPrintTranslationActionId,
    RVUndoTranslationActionId,
    RVRedoTranslationActionId,
    RVSeparatorActionId,
    RVMakeTextBiggerActionId,
    RVMakeTextSmallerActionId,
    RVActualTextSizeActionId,
    RVChangeLayoutOrientationActionId,
    RVSeparatorActionId,
    RVSpellingActionId,
    RVReverseLanguagesActionId,
};

constexpr int ToolBarIconSize = 24;

} // namespace

// The icons are painted at build time into a resource of this library.
static void initToolBarResources()
{
    // Resources in a static library have to be initialised explicitly or the linker may drop them.
    // The macro cannot be used inside a namespace, which is why this function stands outside the
    // unnamed one.
    Q_INIT_RESOURCE(rv_toolbar);
}

RVToolBarProvider::RVToolBarProvider(RVController *parent)
    : QObject(parent)
    , m_actions(new QMap<int, QAction *>)
{
    // The resource must be in place before the actions are made, since their icons are looked up
    // in it.
    initToolBarResources();
    createActions();
}

RVToolBarProvider::~RVToolBarProvider() = default;

// Each action belongs to the provider, not to a tool bar, so it outlives any bar it is placed on.
// The translated text serves as the tool tip too.
void RVToolBarProvider::createActions()
{
    for (const RVActionTable::Command &command : RVActionTable::toolBarCommands()) {
        const QString text = tr(command.toolBarText);
        QAction *toolBarAction = new QAction(text, this);
        toolBarAction->setToolTip(text);
        toolBarAction->setIcon(
            omx::FileIconEngine::icon(QStringLiteral(":/ToolBar/%1.png").arg(QLatin1String(command.icon))));
        const QKeySequence keys = command.keySequence();
        if (!keys.isEmpty())
            toolBarAction->setShortcut(keys);
        registerAction(command.id, toolBarAction);
        if (command.flags & RVActionTable::FollowsDocumentState)
            m_actionIds.append(command.id);
    }
}

// Registering an id twice replaces the action: the earlier one is taken out of the map and
// deleted, which also removes it from any tool bar that showed it. The id is stored in the action
// as an integer, the type onActionTriggered tests for.
void RVToolBarProvider::registerAction(int id, QAction *action)
{
    if (QAction *earlier = m_actions->take(id))
        delete earlier;
    action->setData(QVariant(id));
    m_actions->insert(id, action);
}

// Each request for a separator makes a new one, owned by the provider and not entered in the map.
// An id that is not registered gives null.
QAction *RVToolBarProvider::action(int id)
{
    if (id == RVSeparatorActionId) {
        QAction *separator = new QAction(this);
        separator->setSeparator(true);
        return separator;
    }
    return m_actions->value(id);
}

// Returns the provider's own map by reference, so callers must not keep it beyond the provider's
// lifetime.
const QMap<int, QAction *> &RVToolBarProvider::actionMap() const
{
    return *m_actions;
}

QList<int> RVToolBarProvider::actionIds() const
{
    return m_actionIds;
}

void RVToolBarProvider::setChecked(int id, bool checked)
{
    if (QAction *registered = m_actions->value(id))
        registered->setChecked(checked);
}

QToolBar *RVToolBarProvider::createToolBar(QWidget *parent)
{
    QToolBar *toolBar = new QToolBar(parent);
    // QMainWindow uses the object name to recognise a tool bar when it saves and restores its
    // state.
    toolBar->setObjectName(QStringLiteral("WindowToolbar"));
    toolBar->setIconSize(QSize(ToolBarIconSize, ToolBarIconSize));
    toolBar->setStyleSheet(QStringLiteral("QToolButton { margin: 0px 2px 0px 2px; padding: 0px; spacing: 0px; }"));
    for (int id : ToolBarLayout) {
        if (id == RVSeparatorActionId)
            toolBar->addSeparator();
        else if (QAction *placed = m_actions->value(id))
            toolBar->addAction(placed);
    }
    // One connection to the bar covers all its buttons, as the signal carries the action that was
    // triggered.
    connect(toolBar, &QToolBar::actionTriggered, this, &RVToolBarProvider::onActionTriggered);
    return toolBar;
}

// An action whose data is not an integer is ignored. The event is made with new because
// postEvent() takes ownership and deletes it after delivery.
void RVToolBarProvider::onActionTriggered(QAction *action)
{
    // The command runs later, from the event loop, never inside the button's
    // signal.
    if (action && action->data().type() == QVariant::Int)
        QCoreApplication::postEvent(QCoreApplication::instance(),
                                    new omx::MenuBarEvent(omx::MenuBarEvent::ActionTriggered, action));
}
