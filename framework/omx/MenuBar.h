#ifndef RV_OMX_MENUBAR_H
#define RV_OMX_MENUBAR_H

#include <QHash>
#include <QMenuBar>
#include <QPointer>

class QAction;
class QMainWindow;
class QMenu;

namespace omx {

// A menu bar with an id-to-action registry and the standard actions 1002 to
// 1019. Every trigger of a registered action that sits in one of the bar's
// menus reaches the application as exactly one posted MenuBarEvent; an
// action used only outside the bar (a context menu, no menu at all) is
// connected to onActionTriggered() by whoever registers it. The standard
// actions are carried out by the bar itself as well.
class MenuBar : public QMenuBar
{
    Q_OBJECT

public:
    enum StandardAction {
        QuitAction = 1002,
        PreferencesAction = 1003,
        AboutAction = 1004,
        HelpAction = 1005,
        OnlineHelpAction = 1006,
        ProductWebsiteAction = 1007,
        FeedbackAction = 1008,
        SupportWebsiteAction = 1009,
        NewsletterAction = 1010,
        MoreProductsAction = 1011,
        TellAFriendAction = 1012,
        FacebookAction = 1013,
        CheckForUpdatesAction = 1014,
        ReleaseNotesAction = 1015,
        ReviewAction = 1016,
        MinimizeAction = 1017,
        ZoomAction = 1018,
        BringAllToFrontAction = 1019,
        FirstStandardAction = QuitAction,
        LastStandardAction = BringAllToFrontAction
    };

    // The id carried by the Window menu's own action.
    static constexpr int WindowMenuId = 6;

    explicit MenuBar(QWidget *parent = nullptr);
    ~MenuBar() override;

    using QMenuBar::addAction;
    // Registers the action under the id and sets its data to the id.
    void addAction(int id, QAction *action);
    // The registered action, null when none.
    QAction *action(int id) const;
    // The registered ids, in registration order.
    QList<int> registeredIds() const;

    // A new menu appended to the bar; its menu action carries the id.
    QMenu *createMenu(int id, const QString &title);
    // The Window menu: minimise, zoom, separator, bring all to front. Its
    // content is rebuilt by the application each time it opens.
    QMenu *createWindowMenu();

    // The menu bar used when no main window is active; it has the standard
    // actions.
    static MenuBar *sharedMenuBar();
    // Deletes the shared menu bar; the application does it before it ends.
    static void releaseSharedMenuBar();

public slots:
    // Ends the application: closes every window (each may refuse) and quits
    // when all have closed.
    virtual void quit();
    // Registers the standard actions; subclasses call the base first.
    virtual void registerActions();
    // Builds the menus; the base builds none.
    virtual void createMenus();

    // Posts one MenuBarEvent for the sending action.
    void onActionTriggered();

    // The Window commands for the window this bar belongs to (or the active
    // main window).
    void minimizeWindow();
    void zoomWindow();
    void bringAllToFront();

private slots:
    void onRegisteredActionTriggered();
    void onStandardActionTriggered();

private:
    QMainWindow *targetWindow() const;
    bool isInBar(QAction *action) const;
    bool menuIsInBar(QMenu *menu, int depth) const;
    void addStandardAction(int id, const QString &text, const QKeySequence &shortcut = QKeySequence());

    QHash<int, QPointer<QAction>> m_actions;
    QList<int> m_ids;
};

} // namespace omx

#endif
