#ifndef RV_TESTS_CONTROLLER_MENUBAREVENTS_H
#define RV_TESTS_CONTROLLER_MENUBAREVENTS_H

#include "omx/MenuBarEvent.h"

#include <QCoreApplication>
#include <QList>

// Records the ids of the command events that reach the application, and
// swallows them, so that nothing acts on them.
class MenuBarEvents : public QObject
{
public:
    MenuBarEvents() { QCoreApplication::instance()->installEventFilter(this); }

    QList<int> ids;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched == QCoreApplication::instance() && event->type() == omx::MenuBarEvent::ActionTriggered) {
            ids.append(static_cast<omx::MenuBarEvent *>(event)->actionId());
            return true;
        }
        return false;
    }
};

#endif
