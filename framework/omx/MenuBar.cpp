/*
 * Turns triggers of menu actions into commands. addAction() files an action under an id, stores
 * that id as the action's data and connects it, so that a trigger from an action in the bar is
 * posted to the application object as a MenuBarEvent. Standard actions have a second, earlier
 * connection that carries the command out at once, in the window methods here or through
 * HelpManager. Menus look actions up by id, so registerActions() has to run before createMenus(),
 * as sharedMenuBar() does.
 */
#include "omx/MenuBar.h"

#include "omq/QtSingleApplication.h"
#include "omx/HelpManager.h"
#include "omx/MenuBarEvent.h"

#include <QAction>
#include <QApplication>
#include <QMainWindow>
#include <QMenu>

namespace omx {

namespace {
// Becomes null by itself when the bar is deleted, so the next sharedMenuBar() call builds a new
// one.
QPointer<MenuBar> s_sharedMenuBar;

// Sub-menus nest only a few levels; the bound also guards against a menu
// that (wrongly) contains itself.
const int MaxMenuDepth = 16;
}

// Leaves the bar empty: registerActions() and createMenus() are virtual, and a call from here
// would not reach a subclass's version.
MenuBar::MenuBar(QWidget *parent)
    : QMenuBar(parent)
{
}

MenuBar::~MenuBar() = default;

// A null action is ignored. Using an id again replaces the action but keeps the id's first place
// in m_ids. The registry holds only a QPointer, so the action's owner stays responsible for
// deleting it.
void MenuBar::addAction(int id, QAction *action)
{
    if (!action)
        return;
    if (!m_actions.contains(id))
        m_ids.append(id);
    m_actions.insert(id, action);
    action->setData(id);
    // UniqueConnection keeps an action that is registered twice from posting two events per
    // trigger.
    connect(action, &QAction::triggered, this, &MenuBar::onRegisteredActionTriggered, Qt::UniqueConnection);
}

QAction *MenuBar::action(int id) const
{
    return m_actions.value(id).data();
}

// Ids whose action has since been deleted are left out, although m_ids still holds them.
QList<int> MenuBar::registeredIds() const
{
    QList<int> ids;
    for (int id : m_ids) {
        if (m_actions.value(id))
            ids.append(id);
    }
    return ids;
}

QMenu *MenuBar::createMenu(int id, const QString &title)
{
    QMenu *menu = addMenu(title);
    menu->menuAction()->setData(id);
    return menu;
}

// Standard actions that are not registered are skipped, so call registerActions() first; otherwise
// only the separator is added.
QMenu *MenuBar::createWindowMenu()
{
    QMenu *menu = createMenu(WindowMenuId, tr("Window"));
    if (QAction *minimize = action(MinimizeAction))
        menu->addAction(minimize);
    if (QAction *zoom = action(ZoomAction))
        menu->addAction(zoom);
    menu->addSeparator();
    if (QAction *bringAll = action(BringAllToFrontAction))
        menu->addAction(bringAll);
    if (omq::QtSingleApplication *application = omq::QtSingleApplication::instance())
        connect(menu, &QMenu::aboutToShow, application, &omq::QtSingleApplication::aboutToShowWindowMenu);
    return menu;
}

MenuBar *MenuBar::sharedMenuBar()
{
    if (!s_sharedMenuBar) {
        s_sharedMenuBar = new MenuBar(nullptr);
        s_sharedMenuBar->setObjectName(QStringLiteral("omxSharedMenuBar"));
        s_sharedMenuBar->registerActions();
        s_sharedMenuBar->createMenus();
    }
    return s_sharedMenuBar.data();
}

void MenuBar::releaseSharedMenuBar()
{
    delete s_sharedMenuBar.data();
}

// The bar owns the action. The executing slot is connected before addAction() connects the posting
// one, and Qt calls slots in connection order, so the command runs before its event is posted.
void MenuBar::addStandardAction(int id, const QString &text, const QKeySequence &shortcut)
{
    QAction *standard = new QAction(text, this);
    if (!shortcut.isEmpty())
        standard->setShortcut(shortcut);
    connect(standard, &QAction::triggered, this, &MenuBar::onStandardActionTriggered);
    addAction(id, standard);
}

void MenuBar::registerActions()
{
    const QString name = QGuiApplication::applicationDisplayName();
    // Some platforms define no standard key for Preferences or Quit; Ctrl+, and Ctrl+Q stand in
    // there.
    QKeySequence preferences(QKeySequence::Preferences);
    if (preferences.isEmpty())
        preferences = QKeySequence(Qt::CTRL + Qt::Key_Comma);

    addStandardAction(QuitAction, tr("Quit"),
                      QKeySequence(QKeySequence::Quit).isEmpty() ? QKeySequence(Qt::CTRL + Qt::Key_Q)
                                                                 : QKeySequence(QKeySequence::Quit));
    addStandardAction(PreferencesAction, tr("Preferences..."), preferences);
    addStandardAction(AboutAction, tr("About %1").arg(name));
    addStandardAction(HelpAction, tr("%1 Help").arg(name), QKeySequence(QKeySequence::HelpContents));
    addStandardAction(OnlineHelpAction, tr("Online Help"));
    addStandardAction(ProductWebsiteAction, tr("%1 Website").arg(name));
    addStandardAction(FeedbackAction, tr("Send Feedback..."));
    addStandardAction(SupportWebsiteAction, tr("Support Website"));
    addStandardAction(NewsletterAction, tr("Subscribe to Newsletter..."));
    addStandardAction(MoreProductsAction, tr("More Products..."));
    addStandardAction(TellAFriendAction, tr("Tell a Friend..."));
    addStandardAction(FacebookAction, tr("Follow Us on Facebook"));
    addStandardAction(CheckForUpdatesAction, tr("Check for Updates..."));
    addStandardAction(ReleaseNotesAction, tr("Release Notes"));
    addStandardAction(ReviewAction, tr("Write a Review..."));
    addStandardAction(MinimizeAction, tr("Minimize"), QKeySequence(Qt::CTRL + Qt::Key_M));
    addStandardAction(ZoomAction, tr("Zoom"));
    addStandardAction(BringAllToFrontAction, tr("Bring All to Front"));

    // On macOS Qt moves actions with these roles into the application menu. The lookups cannot be
    // null, as the actions were registered just above.
    action(QuitAction)->setMenuRole(QAction::QuitRole);
    action(PreferencesAction)->setMenuRole(QAction::PreferencesRole);
    action(AboutAction)->setMenuRole(QAction::AboutRole);
}

void MenuBar::createMenus() { }

// Climbs from a menu to the widgets that hold its menu action until it meets this bar. For an
// action in a sub-menu of File, isInBar() passes the sub-menu at depth 0, its holder File is tried
// at depth 1, and File's holder is the bar, so the result is true. Holders that are not menus,
// such as tool bars, arrive as null and give false.
bool MenuBar::menuIsInBar(QMenu *menu, int depth) const
{
    if (!menu || depth > MaxMenuDepth)
        return false;
    const QList<QWidget *> holders = menu->menuAction()->associatedWidgets();
    for (QWidget *holder : holders) {
        if (holder == this)
            return true;
        if (menuIsInBar(qobject_cast<QMenu *>(holder), depth + 1))
            return true;
    }
    return false;
}

// Tells where the action has been placed, not where it was clicked: one that sits in both the bar
// and a context menu counts as in the bar.
bool MenuBar::isInBar(QAction *action) const
{
    const QList<QWidget *> holders = action->associatedWidgets();
    for (QWidget *holder : holders) {
        if (holder == this)
            return true;
        if (menuIsInBar(qobject_cast<QMenu *>(holder), 0))
            return true;
    }
    return false;
}

void MenuBar::onRegisteredActionTriggered()
{
    // Actions outside the bar are delivered by their own connection to
    // onActionTriggered(); posting them here too would deliver them twice.
    QAction *triggered = qobject_cast<QAction *>(sender());
    // A plain call inside this slot, so sender() still yields the same action there.
    if (triggered && isInBar(triggered))
        onActionTriggered();
}

void MenuBar::onActionTriggered()
{
    QAction *triggered = qobject_cast<QAction *>(sender());
    if (!triggered || !QCoreApplication::instance())
        return;
    // Posting defers the handling until control is back in the event loop, after the trigger has
    // finished. The event queue takes ownership of the event.
    QCoreApplication::postEvent(QCoreApplication::instance(),
                                new MenuBarEvent(MenuBarEvent::ActionTriggered, triggered));
}

// Picks the command by the action's data, so that must stay the id set by addAction(). The first
// switch holds the commands that work without a HelpManager; the others do nothing when none
// exists.
void MenuBar::onStandardActionTriggered()
{
    QAction *triggered = qobject_cast<QAction *>(sender());
    if (!triggered)
        return;
    const int id = triggered->data().toInt();
    switch (id) {
    case QuitAction:
        quit();
        return;
    case MinimizeAction:
        minimizeWindow();
        return;
    case ZoomAction:
        zoomWindow();
        return;
    case BringAllToFrontAction:
        bringAllToFront();
        return;
    default:
        break;
    }

    HelpManager *help = HelpManager::instance();
    if (!help)
        return;
    switch (id) {
    case PreferencesAction:
        help->showPreferences();
        break;
    case AboutAction:
        help->showAbout();
        break;
    case HelpAction:
        help->showHelp();
        break;
    case OnlineHelpAction:
        help->openOnlineHelp();
        break;
    case ProductWebsiteAction:
        help->openProductWebsite();
        break;
    case FeedbackAction:
        help->sendFeedback();
        break;
    case SupportWebsiteAction:
        help->openSupportWebsite();
        break;
    case NewsletterAction:
        help->subscribeNesletter();
        break;
    case MoreProductsAction:
        help->openAdditionalProductFeed();
        break;
    case TellAFriendAction:
        help->tellAFriend();
        break;
    case FacebookAction:
        help->openFacebookWebsite();
        break;
    case CheckForUpdatesAction:
        help->checkForUpdates();
        break;
    case ReleaseNotesAction:
        help->openReleaseNotes();
        break;
    case ReviewAction:
        help->openReviewWebsite();
        break;
    default:
        break;
    }
}

// A bar installed in a main window acts on that window, even if another is active. Other bars,
// such as the parentless shared one, use the active main window, and the result may be null.
QMainWindow *MenuBar::targetWindow() const
{
    QMainWindow *owner = qobject_cast<QMainWindow *>(parentWidget());
    if (owner && owner->menuWidget() == this)
        return owner;
    if (omq::QtSingleApplication *application = omq::QtSingleApplication::instance())
        return application->activeMainWindow();
    return qobject_cast<QMainWindow *>(QApplication::activeWindow());
}

void MenuBar::minimizeWindow()
{
    if (QMainWindow *window = targetWindow())
        window->showMinimized();
}

void MenuBar::zoomWindow()
{
    QMainWindow *window = targetWindow();
    if (!window)
        return;
    if (window->isMaximized())
        window->showNormal();
    else
        window->showMaximized();
}

void MenuBar::bringAllToFront()
{
    QList<QMainWindow *> windows;
    if (omq::QtSingleApplication *application = omq::QtSingleApplication::instance()) {
        windows = application->mainWindows();
    } else {
        const QList<QWidget *> topLevels = QApplication::topLevelWidgets();
        for (QWidget *widget : topLevels) {
            if (QMainWindow *window = qobject_cast<QMainWindow *>(widget))
                windows.append(window);
        }
    }
    QMainWindow *target = targetWindow();
    for (QMainWindow *window : qAsConst(windows)) {
        // Hidden windows stay hidden, but a minimised one is restored even if it does not count as
        // visible.
        if (window == target || (!window->isVisible() && !window->isMinimized()))
            continue;
        if (window->isMinimized())
            window->showNormal();
        window->raise();
    }
    // The window the command came from ends on top.
    if (target) {
        if (target->isMinimized())
            target->showNormal();
        target->raise();
        target->activateWindow();
    }
}

void MenuBar::quit()
{
    // Each window gets a close event it may refuse, so whether to quit is decided afterwards from
    // what is still visible. Only main windows count; a dialog left open does not stop the quit.
    QApplication::closeAllWindows();
    const QList<QWidget *> topLevels = QApplication::topLevelWidgets();
    for (QWidget *widget : topLevels) {
        // A window that refused to close (unsaved work the user kept) keeps
        // the application running.
        if (widget->isVisible() && qobject_cast<QMainWindow *>(widget))
            return;
    }
    QCoreApplication::quit();
}

} // namespace omx
