#ifndef RV_CONTROLLER_RVTOOLBARPROVIDER_H
#define RV_CONTROLLER_RVTOOLBARPROVIDER_H

#include <QList>
#include <QMap>
#include <QObject>

class QAction;
class QToolBar;
class QWidget;
class RVController;

// The tool-bar actions of one main window and the tool bar that shows them.
// A click on a button, or the key sequence of a placed action, reaches the
// application as a posted omx::MenuBarEvent, the route of the menu bar's
// commands.
class RVToolBarProvider : public QObject
{
    Q_OBJECT

public:
    explicit RVToolBarProvider(RVController *parent);
    ~RVToolBarProvider() override;

    void createActions();
    // Registers the action under the id and gives it the id as data; an
    // action registered under the id before is deleted.
    void registerAction(int id, QAction *action);
    // The registered action; for RVSeparatorActionId a new separator action.
    // Null for an id that is not registered.
    QAction *action(int id);
    const QMap<int, QAction *> &actionMap() const;
    // The commands whose enabling follows the state of the panes.
    QList<int> actionIds() const;
    void setChecked(int id, bool checked);

    // The window's tool bar "WindowToolbar"; the caller adds it to the window.
    QToolBar *createToolBar(QWidget *parent);

private slots:
    void onActionTriggered(QAction *action);

private:
    const QScopedPointer<QMap<int, QAction *>> m_actions;
    QList<int> m_actionIds;
};

#endif
