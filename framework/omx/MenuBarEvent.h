#ifndef RV_OMX_MENUBAREVENT_H
#define RV_OMX_MENUBAREVENT_H

#include <QEvent>
#include <QPointer>

class QAction;

namespace omx {

// A command on its way to the application: posted to the application object
// for each trigger of a menu-bar action, carrying the action whose int data
// is the command id.
class MenuBarEvent : public QEvent
{
public:
    // The registered event type of a triggered command.
    static const QEvent::Type ActionTriggered;

    MenuBarEvent(QEvent::Type type, QAction *action);
    ~MenuBarEvent() override;

    // The action's int data; when the action is gone, the id it had when the
    // event was made.
    int actionId() const;
    // The action, null when it was deleted before the event arrived.
    QAction *action() const;

private:
    QPointer<QAction> m_action;
    int m_actionId;
};

} // namespace omx

#endif
