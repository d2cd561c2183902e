#include "controller/RVMenuBar.h"

#include "controller/RVActionTable.h"
#include "common/RVLanguageManager.h"
#include "editor/RVActionId.h"

#include "omq/QtSingleApplication.h"

#include <QAction>
#include <QApplication>
#include <QMenu>

namespace {

// The command actions in the order they are registered, with their texts.
const struct {
    int id;
    const char *text;
} Commands[] = {
    { RVNewActionId, QT_TRANSLATE_NOOP("RVMenuBar", "New") },
    { RVOpenActionId, QT_TRANSLATE_NOOP("RVMenuBar", "Open...") },
    { RVCloseActionId, QT_TRANSLATE_NOOP("RVMenuBar", "Close") },
    { RVSaveActionId, QT_TRANSLATE_NOOP("RVMenuBar", "Save...") },
    { RVSaveAsActionId, QT_TRANSLATE_NOOP("RVMenuBar", "Save As...") },
    { RVRevertToSavedActionId, QT_TRANSLATE_NOOP("RVMenuBar", "Revert to Saved") },
    { RVPageSetupActionId, QT_TRANSLATE_NOOP("RVMenuBar", "Page Setup...") },
    { RVPrintActionId, QT_TRANSLATE_NOOP("RVMenuBar", "Print...") },
    { RVImportSourceTextActionId, QT_TRANSLATE_NOOP("RVMenuBar", "Import Source Text...") },
    { RVExportSourceTextActionId, QT_TRANSLATE_NOOP("RVMenuBar", "Source Text...") },
    { RVExportTranslationActionId, QT_TRANSLATE_NOOP("RVMenuBar", "Translation...") },
    { RVUndoActionId, QT_TRANSLATE_NOOP("RVMenuBar", "Undo") },
    { RVRedoActionId, QT_TRANSLATE_NOOP("RVMenuBar", "Redo") },
    { RVCutActionId, QT_TRANSLATE_NOOP("RVMenuBar", "Cut") },
    { RVCopyActionId, QT_TRANSLATE_NOOP("RVMenuBar", "Copy") },
    { RVPasteActionId, QT_TRANSLATE_NOOP("RVMenuBar", "Paste") },
    { RVDeleteActionId, QT_TRANSLATE_NOOP("RVMenuBar", "Delete") },
    { RVSelectAllActionId, QT_TRANSLATE_NOOP("RVMenuBar", "Select All") },
    { RVTranslateActionId, QT_TRANSLATE_NOOP("RVMenuBar", "Translate") },
    { RVUndoSourceTextActionId, QT_TRANSLATE_NOOP("RVMenuBar", "Undo - Source Text") },
    { RVRedoSourceTextActionId, QT_TRANSLATE_NOOP("RVMenuBar", "Redo - Source Text") },
    { RVUndoTranslationActionId, QT_TRANSLATE_NOOP("RVMenuBar", "Undo - Translation") },
    { RVRedoTranslationActionId, QT_TRANSLATE_NOOP("RVMenuBar", "Redo - Translation") },
    { RVSpellingActionId, QT_TRANSLATE_NOOP("RVMenuBar", "Spelling...") },
    { RVCheckSpellingAsYouTypeActionId, QT_TRANSLATE_NOOP("RVMenuBar", "Check Spelling as You Type") },
    { RVReverseLanguagesActionId, QT_TRANSLATE_NOOP("RVMenuBar", "Reverse Languages") },
    { RVLanguagePreferencesActionId, QT_TRANSLATE_NOOP("RVMenuBar", "Language Preferences...") },
    { RVFullScreenActionId, QT_TRANSLATE_NOOP("RVMenuBar", "Enter Full Screen") },
    { RVChangeLayoutOrientationActionId, QT_TRANSLATE_NOOP("RVMenuBar", "Change Layout Orientation") },
    { RVMakeTextBiggerActionId, QT_TRANSLATE_NOOP("RVMenuBar", "Make Text Bigger") },
    { RVMakeTextSmallerActionId, QT_TRANSLATE_NOOP("RVMenuBar", "Make Text Smaller") },
    { RVActualTextSizeActionId, QT_TRANSLATE_NOOP("RVMenuBar", "Actual Text Size") },
    { RVFontActionId, QT_TRANSLATE_NOOP("RVMenuBar", "Font...") },
    { RVGettingStartedActionId, QT_TRANSLATE_NOOP("RVMenuBar", "Getting Started") },
};

// The commands re-judged after every change of the document state.
const int PaneStateCommands[] = {
    RVUndoActionId, RVRedoActionId, RVCutActionId, RVCopyActionId, RVPasteActionId,
    RVDeleteActionId, RVSelectAllActionId, RVTranslateActionId, RVUndoSourceTextActionId,
    RVRedoSourceTextActionId, RVUndoTranslationActionId, RVRedoTranslationActionId, RVSpellingActionId,
    RVCheckSpellingAsYouTypeActionId, RVReverseLanguagesActionId,
};

// The per-pane undo and redo stand only in the context menu.
bool isContextMenuOnly(int id)
{
    return id >= RVUndoSourceTextActionId && id <= RVRedoTranslationActionId;
}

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
    if (QAction *registered = action(id))
        registered->setChecked(checked);
}

QList<int> RVMenuBar::actionIds() const
{
    return m_actionIds;
}

void RVMenuBar::registerActions()
{
    omx::MenuBar::registerActions();

    for (const auto &command : Commands) {
        QAction *commandAction = new QAction(tr(command.text), this);
        const QKeySequence keys = RVActionTable::keySequence(command.id);
        if (!keys.isEmpty())
            commandAction->setShortcut(keys);
        if (command.id == RVCheckSpellingAsYouTypeActionId)
            commandAction->setCheckable(true);
        addAction(command.id, commandAction);
        if (std::find(std::begin(PaneStateCommands), std::end(PaneStateCommands), command.id)
            != std::end(PaneStateCommands))
            m_actionIds.append(command.id);
        if (isContextMenuOnly(command.id))
            connect(commandAction, &QAction::triggered, this, &omx::MenuBar::onActionTriggered);
    }
}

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
    QMenu *recent = file->addMenu(tr("Recent Documents"));
    if (omq::QtSingleApplication *application = omq::QtSingleApplication::instance())
        connect(recent, &QMenu::aboutToShow, application, &omq::QtSingleApplication::aboutToShowRecentFilesMenu);
    addActions(file, { Separator, RVCloseActionId, RVSaveActionId, RVSaveAsActionId, Separator,
                       RVImportSourceTextActionId });
    QMenu *exportMenu = file->addMenu(tr("Export"));
    addActions(exportMenu, { RVExportSourceTextActionId, RVExportTranslationActionId });
    addActions(file, { Separator, RVPrintActionId, Separator, QuitAction });

    QMenu *edit = createMenu(EditMenu, tr("Edit"));
    addActions(edit, { RVUndoActionId, RVRedoActionId, Separator, RVCutActionId, RVCopyActionId, RVPasteActionId,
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
    addActions(view, { RVFontActionId, Separator, RVMakeTextBiggerActionId, RVMakeTextSmallerActionId,
                       RVActualTextSizeActionId, Separator, RVChangeLayoutOrientationActionId });

    createWindowMenu();

    QMenu *help = createMenu(HelpMenu, tr("Help"));
    addActions(help, { HelpAction, RVGettingStartedActionId, Separator, ProductWebsiteAction, SupportWebsiteAction,
                       Separator, CheckForUpdatesAction, FeedbackAction, Separator, NewsletterAction,
                       FacebookAction, Separator, ReleaseNotesAction, ReviewAction, TellAFriendAction,
                       MoreProductsAction, Separator, AboutAction });
}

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
    QApplication::closeAllWindows();
}

void RVMenuBar::onLanguagesMenuAboutToShow()
{
    QMenu *languages = qobject_cast<QMenu *>(sender());
    if (!languages)
        return;
    disconnect(languages, &QMenu::aboutToShow, this, &RVMenuBar::onLanguagesMenuAboutToShow);
    if (RVLanguageManager *manager = RVLanguageManager::instance())
        manager->populateLanguageMenu(languages, this);
}

void RVMenuBar::onActionToggled(bool checked)
{
    Q_UNUSED(checked);
}
