/*
 * Turns the rows of the command table into menu actions and arranges them, together with the
 * framework's own entries, into the menus. registerActions() must run before createMenus(),
 * because the menus are filled by looking up registered ids. Content that is long or changes, the
 * recent files and the language pairs, is left until its menu is about to open. The bar also keeps
 * the list of ids that the controller judges again after each change of the document.
 */
#include "controller/RVMenuBar.h"

#include "common/RVLanguageManager.h"
#include "controller/RVActionTable.h"
#include "editor/RVActionId.h"

#include "omq/QtSingleApplication.h"

#include <QAction>
#include <QApplication>
#include <QMenu>

namespace {

// A separator in a list of menu entries.
constexpr int Separator = RVSeparatorActionId;

} // namespace

RVMenuBar::RVMenuBar(QWidget *parent)
    : omx::MenuBar(parent)
{
}

RVMenuBar::~RVMenuBar() = default;

void RVMenuBar::setChecked(int id, bool checked)
{
    // An id without a registered action is ignored, so callers need not know which commands the
    // bar has.
    if (QAction *registered = action(id))
        registered->setChecked(checked);
}

QList<int> RVMenuBar::actionIds() const
{
    return m_actionIds;
}

void RVMenuBar::registerActions()
{
    // The base registers first, so that its standard actions can be placed by createMenus() beside
    // the commands added here.
    omx::MenuBar::registerActions();

    for (const RVActionTable::Command &command : RVActionTable::commands()) {
        // A row without a menu text belongs to the tool bar alone and gets no action here.
        if (!command.menuText)
            continue;
        QAction *commandAction = new QAction(tr(command.menuText), this);
        const QKeySequence keys = command.keySequence();
        if (!keys.isEmpty())
            commandAction->setShortcut(keys);
        // Needed for setChecked(), since Qt ignores a checked state on an action that is not
        // checkable.
        if (command.flags & RVActionTable::Checkable)
            commandAction->setCheckable(true);
        addAction(command.id, commandAction);
        if (command.flags & RVActionTable::FollowsDocumentState)
            m_actionIds.append(command.id);
        if (command.flags & RVActionTable::ContextMenuOnly)
            connect(commandAction, &QAction::triggered, this, &omx::MenuBar::onActionTriggered);
    }
}

// Keeps the order of the ids given. An id without a registered action is left out and the entries
// around it stay in place, so a list may name more than is registered.
void RVMenuBar::addActions(QMenu *menu, std::initializer_list<int> ids)
{
    for (int id : ids) {
        if (id == Separator)
            menu->addSeparator();
        else if (QAction *registered = action(id))
            menu->addAction(registered);
    }
}

void RVMenuBar::createMenus()
{
    QMenu *file = createMenu(FileMenu, tr("File"));
    addActions(file, { RVNewActionId, RVOpenActionId });
    // The sub-menu is created empty and handed to the application each time it is about to open,
    // so it can show the current list. With no application instance nothing is connected and it
    // stays empty.
    QMenu *recent = file->addMenu(tr("Recent Documents"));
    if (omq::QtSingleApplication *application = omq::QtSingleApplication::instance())
        connect(recent, &QMenu::aboutToShow, application, &omq::QtSingleApplication::aboutToShowRecentFilesMenu);
    addActions(file,
               { Separator, RVCloseActionId, RVSaveActionId, RVSaveAsActionId, Separator, RVImportSourceTextActionId });
    QMenu *exportMenu = file->addMenu(tr("Export"));
    addActions(exportMenu, { RVExportSourceTextActionId, RVExportTranslationActionId });
    addActions(file, { Separator, RVPrintActionId, Separator, QuitAction });

    QMenu *edit = createMenu(EditMenu, tr("Edit"));
    addActions(edit,
               { RVUndoActionId, RVRedoActionId, Separator, RVCutActionId, RVCopyActionId, RVPasteActionId,
                 RVDeleteActionId, RVSelectAllActionId, Separator, RVTranslateActionId, Separator });
    QMenu *spelling = edit->addMenu(tr("Spelling"));
    addActions(spelling, { RVSpellingActionId, Separator, RVCheckSpellingAsYouTypeActionId });
    addActions(edit, { Separator, PreferencesAction });

    QMenu *languages = createMenu(LanguagesMenu, tr("Languages"));
    addActions(languages, { RVReverseLanguagesActionId, RVLanguagePreferencesActionId, Separator });
    // A sub-menu per language with an entry per pair is thousands of
    // entries: they are made when the menu first opens, not before the
    // window is up.
    connect(languages, &QMenu::aboutToShow, this, &RVMenuBar::onLanguagesMenuAboutToShow);

    QMenu *view = createMenu(ViewMenu, tr("View"));
    addActions(view,
               { RVFontActionId, Separator, RVMakeTextBiggerActionId, RVMakeTextSmallerActionId,
                 RVActualTextSizeActionId, Separator, RVChangeLayoutOrientationActionId });

    createWindowMenu();

    // This menu's id is what the controller compares against to leave the entries here enabled
    // while the window is inactive.
    QMenu *help = createMenu(HelpMenu, tr("Help"));
    addActions(help,
               { HelpAction, RVGettingStartedActionId, Separator, ProductWebsiteAction, SupportWebsiteAction, Separator,
                 CheckForUpdatesAction, FeedbackAction, Separator, NewsletterAction, FacebookAction, Separator,
                 ReleaseNotesAction, ReviewAction, TellAFriendAction, MoreProductsAction, Separator, AboutAction });
}

// With no main window open there would be no last window whose closing could end the program, so
// the event loop is told to quit directly.
void RVMenuBar::quit()
{
    omq::QtSingleApplication *application = omq::QtSingleApplication::instance();
    if (!application || application->mainWindows().isEmpty()) {
        QCoreApplication::quit();
        return;
    }
    // Each window may refuse (unsaved work the user keeps); the loop ends
    // when the last one has closed.
    QApplication::setQuitOnLastWindowClosed(true);
    // Stops at the first window that refuses to close, in which case the program keeps running
    // with the windows still open. Quitting on the last closed window has to be switched on before
    // this call, as the closing itself is what ends the loop.
    QApplication::closeAllWindows();
}

// Finds the menu through sender(), so it works just as a slot of the menu's signal; a direct call
// returns at once.
void RVMenuBar::onLanguagesMenuAboutToShow()
{
    QMenu *languages = qobject_cast<QMenu *>(sender());
    if (!languages)
        return;
    // Disconnected so that the pairs are added once; a second opening would otherwise append them
    // all again.
    disconnect(languages, &QMenu::aboutToShow, this, &RVMenuBar::onLanguagesMenuAboutToShow);
    if (RVLanguageManager *manager = RVLanguageManager::instance())
        manager->populateLanguageMenu(languages, this);
}

void RVMenuBar::onActionToggled(bool checked)
{
    Q_UNUSED(checked);
}
