#ifndef RV_CONTROLLER_RVMENUBAR_H
#define RV_CONTROLLER_RVMENUBAR_H

#include "omx/MenuBar.h"

#include <QList>

// The menu bar of every main window of rilvane: the framework's menu bar
// with the program's command actions and the menus File, Edit, Languages,
// View, Window and Help.
class RVMenuBar : public omx::MenuBar
{
    Q_OBJECT

public:
    // The ids of the top-level menus, carried by each menu's own action.
    enum MenuId {
        FileMenu = 1,
        EditMenu = 2,
        LanguagesMenu = 1002,
        ViewMenu = 5,
        HelpMenu = 7
    };

    explicit RVMenuBar(QWidget *parent = nullptr);
    ~RVMenuBar() override;

    // Checks or unchecks the registered action of the id, when there is one.
    void setChecked(int id, bool checked);
    // The commands whose enabling follows the state of the panes.
    QList<int> actionIds() const;

public slots:
    void quit() override;
    void registerActions() override;
    void createMenus() override;

private slots:
    void onActionToggled(bool checked);
    void onLanguagesMenuAboutToShow();

private:
    void addActions(QMenu *menu, std::initializer_list<int> ids);

    QList<int> m_actionIds;
};

#endif
