#ifndef RV_CONTROLLER_RVACTIONTABLE_H
#define RV_CONTROLLER_RVACTIONTABLE_H

#include "editor/RVActionId.h"

#include <QKeySequence>
#include <QVector>

// The commands of rilvane, one row each. The menu bar and the tool-bar
// provider make their actions from the rows, and the controller enables a
// command by its row. Where an action stands is the layout of the menus and
// of the tool bar; what a command does is its handler's.
class RVActionTable
{
public:
    // When the controller enables a command.
    enum class Enabling {
        Always, // whatever the state of the window
        WhileActive, // while the window is the active window
        ByEditorView, // while the window is active and the editor view finds the command possible
    };

    enum Flag {
        NoFlags = 0x0,
        // Toggles; made unchecked, the controller sets its state.
        Checkable = 0x1,
        // Re-judged after every change of the document state.
        FollowsDocumentState = 0x2,
        // Stands in the panes' context menu but in no menu of the bar, so
        // the bar is told of its triggers itself.
        ContextMenuOnly = 0x4,
    };

    // A command's sequence: a standard key of the platform, or one
    // combination of modifiers and a key.
    struct Keys {
        Keys() = default;
        Keys(QKeySequence::StandardKey standardKey)
            : standardKey(standardKey)
        {
        }
        Keys(int combination)
            : combination(combination)
        {
        }

        QKeySequence::StandardKey standardKey = QKeySequence::UnknownKey;
        int combination = 0;
    };

    struct Command {
        RVActionId id;
        // The menu-bar action's text, translated in context "RVMenuBar";
        // null for a command without a menu-bar action.
        const char *menuText;
        // The tool-bar action's text and tool tip, translated in context
        // "RVToolBarProvider"; null for a command without a tool-bar action.
        const char *toolBarText;
        // The tool-bar icon, the resource ":/ToolBar/<icon>.png" that the
        // build paints.
        const char *icon;
        // The place among the tool-bar actions when they are made, an order
        // of their own in which the controller also re-judges them; 0 for a
        // command without a tool-bar action.
        int toolBarOrder;
        // Both actions of the command carry it.
        Keys keys;
        Enabling enabling;
        int flags;

        QKeySequence keySequence() const;
    };

    // The rows in the order the menu bar registers its actions.
    static const QVector<Command> &commands();
    // The rows that have a tool-bar action, in the order they are made.
    static QVector<Command> toolBarCommands();
    // How the command, or the framework's standard action, of the id is
    // enabled; the editor view's to judge for any id without a rule.
    static Enabling enabling(int id);
};

#endif
