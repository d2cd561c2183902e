#include "controller/RVToolBarProvider.h"

#include "controller/RVActionTable.h"
#include "controller/RVController.h"
#include "editor/RVActionId.h"

#include "omx/MenuBarEvent.h"

#include <QAction>
#include <QCoreApplication>
#include <QIcon>
#include <QToolBar>

namespace {

// The tool-bar actions in the order they are made, with text and tool tip,
// and the name of the icon.
const struct {
    int id;
    const char *text;
    const char *icon;
} ToolBarActions[] = {
    { RVNewActionId, QT_TRANSLATE_NOOP("RVToolBarProvider", "New"), "file-new" },
    { RVOpenActionId, QT_TRANSLATE_NOOP("RVToolBarProvider", "Open"), "file-open" },
    { RVSaveActionId, QT_TRANSLATE_NOOP("RVToolBarProvider", "Save"), "file-save" },
    { RVPrintActionId, QT_TRANSLATE_NOOP("RVToolBarProvider", "Print"), "file-print" },
    { RVImportSourceTextActionId, QT_TRANSLATE_NOOP("RVToolBarProvider", "Import Source Text..."),
      "file-import-source" },
    { RVExportSourceTextActionId, QT_TRANSLATE_NOOP("RVToolBarProvider", "Export Source Text..."),
      "file-export-source" },
    { RVPrintSourceTextActionId, QT_TRANSLATE_NOOP("RVToolBarProvider", "Print Source Text..."),
      "file-print-source" },
    { RVExportTranslationActionId, QT_TRANSLATE_NOOP("RVToolBarProvider", "Export Translation..."),
      "file-export-translation" },
    { RVPrintTranslationActionId, QT_TRANSLATE_NOOP("RVToolBarProvider", "Print Translation..."),
      "file-print-translation" },
    { RVUndoSourceTextActionId, QT_TRANSLATE_NOOP("RVToolBarProvider", "Undo - Source Text"), "edit-undo" },
    { RVRedoSourceTextActionId, QT_TRANSLATE_NOOP("RVToolBarProvider", "Redo - Source Text"), "edit-redo" },
    { RVUndoTranslationActionId, QT_TRANSLATE_NOOP("RVToolBarProvider", "Undo - Translation"),
      "edit-undo-translation" },
    { RVRedoTranslationActionId, QT_TRANSLATE_NOOP("RVToolBarProvider", "Redo - Translation"),
      "edit-redo-translation" },
    { RVCutActionId, QT_TRANSLATE_NOOP("RVToolBarProvider", "Cut"), "edit-cut" },
    { RVCopyActionId, QT_TRANSLATE_NOOP("RVToolBarProvider", "Copy"), "edit-copy" },
    { RVPasteActionId, QT_TRANSLATE_NOOP("RVToolBarProvider", "Paste"), "edit-paste" },
    { RVSpellingActionId, QT_TRANSLATE_NOOP("RVToolBarProvider", "Spelling..."), "lingu-spelling" },
    { RVReverseLanguagesActionId, QT_TRANSLATE_NOOP("RVToolBarProvider", "Reverse Languages"), "language-switch" },
    { RVChangeLayoutOrientationActionId, QT_TRANSLATE_NOOP("RVToolBarProvider", "Change Layout Orientation"),
      "view-split-orientation" },
    { RVMakeTextBiggerActionId, QT_TRANSLATE_NOOP("RVToolBarProvider", "Make Text Bigger"), "view-zoom-in" },
    { RVMakeTextSmallerActionId, QT_TRANSLATE_NOOP("RVToolBarProvider", "Make Text Smaller"), "view-zoom-out" },
    { RVActualTextSizeActionId, QT_TRANSLATE_NOOP("RVToolBarProvider", "Actual Text Size"),
      "view-zoom-actual-size" },
};

// The commands re-judged after every change of the document state.
const int PaneStateCommands[] = {
    RVUndoSourceTextActionId, RVRedoSourceTextActionId, RVUndoTranslationActionId, RVRedoTranslationActionId,
    RVCutActionId, RVCopyActionId, RVPasteActionId, RVSpellingActionId, RVReverseLanguagesActionId,
};

// The buttons of the tool bar, in five groups.
const int ToolBarLayout[] = {
    RVNewActionId, RVOpenActionId, RVSaveActionId, RVSeparatorActionId,
    RVImportSourceTextActionId, RVExportSourceTextActionId, RVPrintSourceTextActionId,
    RVUndoSourceTextActionId, RVRedoSourceTextActionId, RVSeparatorActionId,
    RVExportTranslationActionId, RVPrintTranslationActionId, RVUndoTranslationActionId,
    RVRedoTranslationActionId, RVSeparatorActionId,
    RVMakeTextBiggerActionId, RVMakeTextSmallerActionId, RVActualTextSizeActionId,
    RVChangeLayoutOrientationActionId, RVSeparatorActionId,
    RVSpellingActionId, RVReverseLanguagesActionId,
};

constexpr int ToolBarIconSize = 24;

} // namespace

// The icons are painted at build time into a resource of this library.
static void initToolBarResources()
{
    Q_INIT_RESOURCE(rv_toolbar);
}

RVToolBarProvider::RVToolBarProvider(RVController *parent)
    : QObject(parent)
    , m_actions(new QMap<int, QAction *>)
{
    initToolBarResources();
    createActions();
}

RVToolBarProvider::~RVToolBarProvider() = default;

void RVToolBarProvider::createActions()
{
    for (const auto &row : ToolBarActions) {
        const QString text = tr(row.text);
        QAction *toolBarAction = new QAction(text, this);
        toolBarAction->setToolTip(text);
        toolBarAction->setIcon(QIcon(QStringLiteral(":/ToolBar/%1.png").arg(QLatin1String(row.icon))));
        const QKeySequence keys = RVActionTable::keySequence(row.id);
        if (!keys.isEmpty())
            toolBarAction->setShortcut(keys);
        registerAction(row.id, toolBarAction);
        if (std::find(std::begin(PaneStateCommands), std::end(PaneStateCommands), row.id)
            != std::end(PaneStateCommands))
            m_actionIds.append(row.id);
    }
}

void RVToolBarProvider::registerAction(int id, QAction *action)
{
    if (QAction *earlier = m_actions->take(id))
        delete earlier;
    action->setData(QVariant(id));
    m_actions->insert(id, action);
}

QAction *RVToolBarProvider::action(int id)
{
    if (id == RVSeparatorActionId) {
        QAction *separator = new QAction(this);
        separator->setSeparator(true);
        return separator;
    }
    return m_actions->value(id);
}

const QMap<int, QAction *> &RVToolBarProvider::actionMap() const
{
    return *m_actions;
}

QList<int> RVToolBarProvider::actionIds() const
{
    return m_actionIds;
}

void RVToolBarProvider::setChecked(int id, bool checked)
{
    if (QAction *registered = m_actions->value(id))
        registered->setChecked(checked);
}

QToolBar *RVToolBarProvider::createToolBar(QWidget *parent)
{
    QToolBar *toolBar = new QToolBar(parent);
    toolBar->setObjectName(QStringLiteral("WindowToolbar"));
    toolBar->setIconSize(QSize(ToolBarIconSize, ToolBarIconSize));
    toolBar->setStyleSheet(QStringLiteral("QToolButton { margin: 0px 2px 0px 2px; padding: 0px; spacing: 0px; }"));
    for (int id : ToolBarLayout) {
        if (id == RVSeparatorActionId)
            toolBar->addSeparator();
        else if (QAction *placed = m_actions->value(id))
            toolBar->addAction(placed);
    }
    connect(toolBar, &QToolBar::actionTriggered, this, &RVToolBarProvider::onActionTriggered);
    return toolBar;
}

void RVToolBarProvider::onActionTriggered(QAction *action)
{
    // The command runs later, from the event loop, never inside the button's
    // signal.
    if (action && action->data().type() == QVariant::Int)
        QCoreApplication::postEvent(QCoreApplication::instance(),
                                    new omx::MenuBarEvent(omx::MenuBarEvent::ActionTriggered, action));
}
