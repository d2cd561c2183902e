/*
 * Allots the event type during static initialisation and copies the action's id into each event,
 * so that a command still tells its id once the action is deleted.
 */
#include "omx/MenuBarEvent.h"

#include <QAction>

namespace omx {

const QEvent::Type MenuBarEvent::ActionTriggered = static_cast<QEvent::Type>(QEvent::registerEventType());

MenuBarEvent::MenuBarEvent(QEvent::Type type, QAction *action)
    : QEvent(type)
    , m_action(action)
    , m_actionId(action ? action->data().toInt() : 0)
{
}

MenuBarEvent::~MenuBarEvent() = default;

int MenuBarEvent::actionId() const
{
    return m_action ? m_action->data().toInt() : m_actionId;
}

QAction *MenuBarEvent::action() const
{
    return m_action.data();
}

} // namespace omx
