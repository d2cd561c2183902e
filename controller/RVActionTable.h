#ifndef RV_CONTROLLER_RVACTIONTABLE_H
#define RV_CONTROLLER_RVACTIONTABLE_H

#include <QKeySequence>

// The key sequences of rilvane's commands. A command's menu-bar action and
// its tool-bar action carry the same sequence.
class RVActionTable
{
public:
    // The command's key sequence; empty for a command without one.
    static QKeySequence keySequence(int id);
};

#endif
