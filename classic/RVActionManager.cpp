/*
 * Builds the menu and toolbar actions of a window from one constant table and keeps them in a
 * registry keyed by command id. The static lookups turn a table row into text, tool tip, shortcut
 * and icon, and the create methods put these on a new QAction, connect it and register it.
 * Creating an id again deletes its earlier action, so a pointer kept from before is dead
 * afterwards. Action groups pick their members from the registry, which means the actions have to
 * be created before the group. Undo and redo differ: their text and enabled state come from the
 * shared undo group.
 */
#include "classic/RVActionManager.h"

#include "omx/FileIconEngine.h"
#include "omx/FileUtils.h"

#include <QAction>
#include <QActionGroup>
#include <QCoreApplication>
#include <QPixmap>
#include <QUndoGroup>

namespace {

// Where the application name goes in an action's text.
enum class NameInText {
    None,
    // The row's text brings its own blank at the joining side: "About " has it at the end, and "
    // Help..." for Before has it at the start.
    After,
    Before
};

// One command as plain constant data. The texts are stored untranslated, because the table is set
// up before any translator can be installed.
struct ActionRow {
    int id;
    const char *text;
    NameInText name;
    // Takes precedence over keys when it is not NoStandardKey.
    QKeySequence::StandardKey standardKey;
    // Modifier and key added into one int, such as Qt::CTRL + Qt::Key_T; 0 means no shortcut of
    // its own.
    int keys;
    // Path relative to the resource folder, or null for a command without an icon.
    const char *iconFile;
    // May hold %1 for the application name, but toolTip() fills it in for Help alone.
    const char *toolTip;
};

// Marks a row without a platform shortcut, so that shortcut() goes on to look at keys.
constexpr QKeySequence::StandardKey NoStandardKey = QKeySequence::UnknownKey;

// The whole table of commands; ids missing here have no action.
const ActionRow actionRows[] = {
    { RVActionManager::Options, QT_TRANSLATE_NOOP("RVActionManager", "Options..."), NameInText::None, NoStandardKey, 0,
      nullptr, QT_TRANSLATE_NOOP("RVActionManager", "Open options dialog") },
    { RVActionManager::About, QT_TRANSLATE_NOOP("RVActionManager", "About "), NameInText::After, NoStandardKey, 0,
      nullptr, QT_TRANSLATE_NOOP("RVActionManager", "Open about dialog") },
    { RVActionManager::Exit, QT_TRANSLATE_NOOP("RVActionManager", "Exit"), NameInText::None, NoStandardKey,
      Qt::CTRL + Qt::Key_Q, nullptr, QT_TRANSLATE_NOOP("RVActionManager", "Quit the application") },
    { RVActionManager::Help, QT_TRANSLATE_NOOP("RVActionManager", " Help..."), NameInText::Before,
      QKeySequence::HelpContents, 0, nullptr, QT_TRANSLATE_NOOP("RVActionManager", "Open the online help of %1") },
    { RVActionManager::ProductWebsite, QT_TRANSLATE_NOOP("RVActionManager", " Website..."), NameInText::Before,
      NoStandardKey, 0, nullptr, QT_TRANSLATE_NOOP("RVActionManager", "Open product website in default browser") },
    { RVActionManager::ServicesAndSupport, QT_TRANSLATE_NOOP("RVActionManager", "ombrel Services && Support..."),
      NameInText::None, NoStandardKey, 0, nullptr,
      QT_TRANSLATE_NOOP("RVActionManager", "Open service and support website in default browser") },
    { RVActionManager::SendFeedback, QT_TRANSLATE_NOOP("RVActionManager", "Send Feedback..."), NameInText::None,
      NoStandardKey, 0, nullptr, QT_TRANSLATE_NOOP("RVActionManager", "Open Email-Client to send feedback") },
    { RVActionManager::AdditionalProducts, QT_TRANSLATE_NOOP("RVActionManager", "Additional Products..."),
      NameInText::None, NoStandardKey, 0, nullptr,
      QT_TRANSLATE_NOOP("RVActionManager", "Open products RSS feed in default broser") },
    { RVActionManager::GettingStarted, QT_TRANSLATE_NOOP("RVActionManager", "Getting Started"), NameInText::None,
      NoStandardKey, 0, nullptr, QT_TRANSLATE_NOOP("RVActionManager", "Show the getting started dialog") },
    { RVActionManager::SubscribeNewsletter, QT_TRANSLATE_NOOP("RVActionManager", "&Subscribe Free Newsletter..."),
      NameInText::None, NoStandardKey, 0, nullptr,
      QT_TRANSLATE_NOOP("RVActionManager",
                        "Open a subscription dialog to get special information about new and updated products.") },
    { RVActionManager::FollowOnFacebook, QT_TRANSLATE_NOOP("RVActionManager", "Follow us on Facebook..."),
      NameInText::None, NoStandardKey, 0, nullptr,
      QT_TRANSLATE_NOOP("RVActionManager", "Open Facebook website in default browser.") },
    { RVActionManager::FileNew, QT_TRANSLATE_NOOP("RVActionManager", "New"), NameInText::None, QKeySequence::New, 0,
      "themes/FileNew.png", QT_TRANSLATE_NOOP("RVActionManager", "Create a new document") },
    { RVActionManager::FileOpen, QT_TRANSLATE_NOOP("RVActionManager", "Open..."), NameInText::None, QKeySequence::Open,
      0, nullptr, QT_TRANSLATE_NOOP("RVActionManager", "Open a docuemnt") },
    { RVActionManager::FileClose, QT_TRANSLATE_NOOP("RVActionManager", "Close"), NameInText::None, QKeySequence::Close,
      0, nullptr, QT_TRANSLATE_NOOP("RVActionManager", "Close the current docuemnet") },
    { RVActionManager::FileSave, QT_TRANSLATE_NOOP("RVActionManager", "Save"), NameInText::None, QKeySequence::Save, 0,
      nullptr, QT_TRANSLATE_NOOP("RVActionManager", "Save the current document") },
    { RVActionManager::FileSaveAs, QT_TRANSLATE_NOOP("RVActionManager", "Save as..."), NameInText::None,
      QKeySequence::SaveAs, 0, nullptr,
      QT_TRANSLATE_NOOP("RVActionManager", "Save the current document as a new file") },
    { RVActionManager::FileInformation, QT_TRANSLATE_NOOP("RVActionManager", "Information"), NameInText::None,
      NoStandardKey, 0, nullptr, QT_TRANSLATE_NOOP("RVActionManager", "Show and edit general document information") },
    { RVActionManager::FilePrint, QT_TRANSLATE_NOOP("RVActionManager", "Print..."), NameInText::None,
      QKeySequence::Print, 0, nullptr, QT_TRANSLATE_NOOP("RVActionManager", "Print the current document") },
    { RVActionManager::EditUndo, QT_TRANSLATE_NOOP("RVActionManager", "Undo"), NameInText::None, QKeySequence::Undo, 0,
      nullptr, QT_TRANSLATE_NOOP("RVActionManager", "Undo last action") },
    { RVActionManager::EditRedo, QT_TRANSLATE_NOOP("RVActionManager", "Redo"), NameInText::None, QKeySequence::Redo, 0,
      nullptr, QT_TRANSLATE_NOOP("RVActionManager", "Redo last action") },
    { RVActionManager::EditCut, QT_TRANSLATE_NOOP("RVActionManager", "Cut"), NameInText::None, QKeySequence::Cut, 0,
      nullptr, QT_TRANSLATE_NOOP("RVActionManager", "Cut") },
    { RVActionManager::EditCopy, QT_TRANSLATE_NOOP("RVActionManager", "Copy"), NameInText::None, QKeySequence::Copy, 0,
      nullptr, QT_TRANSLATE_NOOP("RVActionManager", "Copy") },
    { RVActionManager::EditPaste, QT_TRANSLATE_NOOP("RVActionManager", "Paste"), NameInText::None, QKeySequence::Paste,
      0, nullptr, QT_TRANSLATE_NOOP("RVActionManager", "Paste") },
    { RVActionManager::EditDelete, QT_TRANSLATE_NOOP("RVActionManager", "Delete"), NameInText::None,
      QKeySequence::Delete, 0, nullptr, QT_TRANSLATE_NOOP("RVActionManager", "Delete") },
    { RVActionManager::EditSelectAll, QT_TRANSLATE_NOOP("RVActionManager", "Select All"), NameInText::None,
      QKeySequence::SelectAll, 0, nullptr, QT_TRANSLATE_NOOP("RVActionManager", "Select all") },
    { RVActionManager::SpellingDialog, QT_TRANSLATE_NOOP("RVActionManager", "Spelling..."), NameInText::None,
      NoStandardKey, Qt::CTRL + Qt::Key_Colon, "themes/SpellingDialog.png",
      QT_TRANSLATE_NOOP("RVActionManager", "Open spelling dialog window") },
    { RVActionManager::CheckSpellingAsYouType, QT_TRANSLATE_NOOP("RVActionManager", "Check Spelling as You Type"),
      NameInText::None, NoStandardKey, 0, nullptr, QT_TRANSLATE_NOOP("RVActionManager", "Check spelling as you type") },
    { RVActionManager::ZoomIn, QT_TRANSLATE_NOOP("RVActionManager", "Zoom In"), NameInText::None, NoStandardKey, 0,
      "themes/ZoomIn.png", QT_TRANSLATE_NOOP("RVActionManager", "Increase text size") },
    { RVActionManager::ZoomOut, QT_TRANSLATE_NOOP("RVActionManager", "Zoom Out"), NameInText::None, NoStandardKey, 0,
      "themes/ZoomOut.png", QT_TRANSLATE_NOOP("RVActionManager", "Decrease text size") },
    { RVActionManager::ZoomReset, QT_TRANSLATE_NOOP("RVActionManager", "Actual Size"), NameInText::None, NoStandardKey,
      0, "themes/ZoomReset.png", QT_TRANSLATE_NOOP("RVActionManager", "Set actual text size") },
    { RVActionManager::Translate, QT_TRANSLATE_NOOP("RVActionManager", "Translate"), NameInText::None, NoStandardKey,
      Qt::CTRL + Qt::Key_T, nullptr, QT_TRANSLATE_NOOP("RVActionManager", "Translate source text") },
    { RVActionManager::OpenSource, QT_TRANSLATE_NOOP("RVActionManager", "Open Source"), NameInText::None, NoStandardKey,
      0, "themes/FileOpenSource.png", QT_TRANSLATE_NOOP("RVActionManager", "Import source text from a file") },
    { RVActionManager::SaveSource, QT_TRANSLATE_NOOP("RVActionManager", "Save Source"), NameInText::None, NoStandardKey,
      0, "themes/FileSaveSource.png", QT_TRANSLATE_NOOP("RVActionManager", "Save the current source text") },
    { RVActionManager::PrintSource, QT_TRANSLATE_NOOP("RVActionManager", "Print Source"), NameInText::None,
      NoStandardKey, 0, "themes/FilePrintSource.png",
      QT_TRANSLATE_NOOP("RVActionManager", "Print the current source text") },
    { RVActionManager::SaveTranslation, QT_TRANSLATE_NOOP("RVActionManager", "Save Translation"), NameInText::None,
      NoStandardKey, 0, "themes/FileSaveTranslation.png",
      QT_TRANSLATE_NOOP("RVActionManager", "Save the current translation") },
    { RVActionManager::PrintTranslation, QT_TRANSLATE_NOOP("RVActionManager", "Print Translation"), NameInText::None,
      NoStandardKey, 0, "themes/FilePrintTranslation.png",
      QT_TRANSLATE_NOOP("RVActionManager", "Print the current translation") },
    { RVActionManager::SwitchLanguages, QT_TRANSLATE_NOOP("RVActionManager", "Switch Languages"), NameInText::None,
      NoStandardKey, Qt::CTRL + Qt::Key_L, "themes/LanguageSwitch.png",
      QT_TRANSLATE_NOOP("RVActionManager", "Switch the selected languages") },
    { RVActionManager::TextFont, QT_TRANSLATE_NOOP("RVActionManager", "Font..."), NameInText::None, NoStandardKey, 0,
      nullptr, QT_TRANSLATE_NOOP("RVActionManager", "Set the font") },
    { RVActionManager::LanguagePreferences, QT_TRANSLATE_NOOP("RVActionManager", "Language Preferences..."),
      NameInText::None, NoStandardKey, 0, nullptr, QT_TRANSLATE_NOOP("RVActionManager", "Set the default languages") },
    { RVActionManager::OpenSourceText, QT_TRANSLATE_NOOP("RVActionManager", "Open Source Text..."), NameInText::None,
      NoStandardKey, Qt::CTRL + Qt::SHIFT + Qt::Key_O, nullptr,
      QT_TRANSLATE_NOOP("RVActionManager", "Import source text from a file") },
    { RVActionManager::SaveSourceTextAs, QT_TRANSLATE_NOOP("RVActionManager", "Save Source Text as..."),
      NameInText::None, NoStandardKey, 0, nullptr,
      QT_TRANSLATE_NOOP("RVActionManager", "Save the current source text") },
    { RVActionManager::PrintSourceText, QT_TRANSLATE_NOOP("RVActionManager", "Print Source Text..."), NameInText::None,
      NoStandardKey, 0, nullptr, QT_TRANSLATE_NOOP("RVActionManager", "Print the current source text") },
    { RVActionManager::SaveTranslationAs, QT_TRANSLATE_NOOP("RVActionManager", "Save Translation as..."),
      NameInText::None, NoStandardKey, 0, nullptr,
      QT_TRANSLATE_NOOP("RVActionManager", "Save the current translation") },
    { RVActionManager::PrintTranslationText, QT_TRANSLATE_NOOP("RVActionManager", "Print Translation"),
      NameInText::None, NoStandardKey, 0, nullptr,
      QT_TRANSLATE_NOOP("RVActionManager", "Print the current translation") },
    { RVActionManager::MakeTextBigger, QT_TRANSLATE_NOOP("RVActionManager", "Make Text Bigger"), NameInText::None,
      QKeySequence::ZoomIn, 0, nullptr, QT_TRANSLATE_NOOP("RVActionManager", "Increase text size") },
    { RVActionManager::MakeTextSmaller, QT_TRANSLATE_NOOP("RVActionManager", "Make Text Smaller"), NameInText::None,
      QKeySequence::ZoomOut, 0, nullptr, QT_TRANSLATE_NOOP("RVActionManager", "Decrease text size") },
    { RVActionManager::ActualTextSize, QT_TRANSLATE_NOOP("RVActionManager", "Actual Text Size"), NameInText::None,
      NoStandardKey, 0, nullptr, QT_TRANSLATE_NOOP("RVActionManager", "Set actual text size") },
};

// Scans the table from the top and returns the first match. The pointer leads into static data and
// stays valid for the whole run. NoAction (0), Separator (1) and CheckForUpdates (5) have no row
// and give null, which callers must test for.
const ActionRow *rowOf(int id)
{
    for (const ActionRow &row : actionRows) {
        if (row.id == id)
            return &row;
    }
    return nullptr;
}

// The context has to be the same "RVActionManager" that the QT_TRANSLATE_NOOP marks in the table
// use, or no translation is found. The lookup uses the translators installed at the time of the
// call, so an action created earlier keeps its old language.
QString translated(const char *text)
{
    return QCoreApplication::translate("RVActionManager", text);
}

// SIGNAL() and SLOT() strings carry a leading code; a bare signature gets it.
QByteArray connectNotation(const QString &member, char code)
{
    QByteArray notation = member.toLocal8Bit();
    // A member that already starts with '0', '1' or '2' is left as it is, since no C++ name can
    // begin with a digit. With code '1', "showAbout()" becomes "1showAbout()", while
    // "2triggered()" passes unchanged. An empty name stays empty.
    if (!notation.isEmpty() && (notation.at(0) < '0' || notation.at(0) > '2'))
        notation.prepend(code);
    return notation;
}

} // namespace

// Takes a path relative to the resource folder, subfolder included, such as "themes/ZoomIn.png".
QIcon iconFromResource(const QString &name)
{
    return omx::FileIconEngine::icon(omx::FileUtils::resourceWithName(name));
}

// The manager has no QObject parent, so whoever creates it must also delete it. Both maps start
// empty; an id can be looked up only after a create or set call has registered it.
RVActionManager::RVActionManager()
    : QObject(nullptr)
    , m_actions(new QMap<int, QAction *>)
    , m_actionGroups(new QMap<int, QActionGroup *>)
    , m_undoGroup(new QUndoGroup(this))
{
}

RVActionManager::~RVActionManager()
{
    // The undo group is also a child of this object. Deleting it here takes it off the child list,
    // so QObject's destructor does not delete it a second time.
    delete m_undoGroup;
    // The maps hold bare pointers, and deleting them destroys no action or group. Those made here
    // are children of the manager and go in QObject's destructor, which runs after this body.
    delete m_actions;
    delete m_actionGroups;
}

QString RVActionManager::text(int id)
{
    const ActionRow *row = rowOf(id);
    // An unknown id is not an error: createAction() would still produce an action, labelled "N/A"
    // and without icon, tool tip or shortcut.
    if (!row)
        return QStringLiteral("N/A");
    const QString name = QCoreApplication::applicationName();
    // The name is joined on after translation, so translators never see it. For an application
    // called "Demo", About gives "About Demo" and Help gives "Demo Help...".
    switch (row->name) {
    case NameInText::After:
        return translated(row->text) + name;
    case NameInText::Before:
        return name + translated(row->text);
    case NameInText::None:
        break;
    }
    return translated(row->text);
}

QString RVActionManager::toolTip(int id)
{
    const ActionRow *row = rowOf(id);
    if (!row)
        return QString();
    // Help has the one tool tip with a %1 in it. QString::arg() on a text without a place marker
    // would only print a warning.
    if (id == Help)
        return translated(row->toolTip).arg(QCoreApplication::applicationName());
    return translated(row->toolTip);
}

QKeySequence RVActionManager::shortcut(int id)
{
    const ActionRow *row = rowOf(id);
    if (!row)
        return QKeySequence();
    // A standard key resolves to the binding of the platform the program runs on, and may turn out
    // empty where the platform defines none. FileNew therefore follows the platform, while Exit is
    // fixed to Ctrl+Q by its keys value.
    if (row->standardKey != NoStandardKey)
        return QKeySequence(row->standardKey);
    return row->keys ? QKeySequence(row->keys) : QKeySequence();
}

QIcon RVActionManager::icon(int id)
{
    const ActionRow *row = rowOf(id);
    // The null test on iconFile has to come before the QLatin1String below; most rows have no
    // icon.
    if (!row || !row->iconFile)
        return QIcon();
    return iconFromResource(QLatin1String(row->iconFile));
}

QAction *RVActionManager::action(int id)
{
    // Separators are not registered, because one action can appear only once in a given menu. Each
    // request adds another child that lives until the manager goes or someone deletes it.
    if (id == Separator) {
        QAction *separator = new QAction(this);
        separator->setSeparator(true);
        return separator;
    }
    // value() leaves the map untouched for an unknown id, where operator[] would insert a null
    // entry.
    return m_actions->value(id, nullptr);
}

// The base of the other create methods apart from undo and redo. The compile-checked templates in
// the header also come through here, with a null receiver and empty names, and make their own
// connection afterwards.
QAction *RVActionManager::createAction(int id, QObject *receiver, const QString &slot, const QString &signal,
                                       bool enabled, Qt::ShortcutContext context)
{
    // take() gives null for an id not yet registered, and deleting null does nothing. Deleting an
    // earlier action also removes it from the menus and toolbars that showed it.
    delete m_actions->take(id);
    QAction *action = new QAction(text(id), this);
    action->setEnabled(enabled);
    describe(action, id);
    action->setShortcutContext(context);
    // An empty slot name means that the caller connects the action itself. A name that matches no
    // slot is noticed only at run time: Qt prints a warning, and the action is registered all the
    // same, but unconnected.
    if (!slot.isEmpty()) {
        // The receiver and its slot come from the caller's table at run time.
        connect(action, connectNotation(signal, '2').constData(), receiver, connectNotation(slot, '1').constData());
    }
    m_actions->insert(id, action);
    return action;
}

// The signal is given without its bool, so the named slot must not take an argument; Qt refuses a
// slot that has more parameters than the signal.
QAction *RVActionManager::createTriggeredAction(int id, QObject *receiver, const QString &slot, bool enabled,
                                                Qt::ShortcutContext context)
{
    return createAction(id, receiver, slot, QStringLiteral("2triggered()"), enabled, context);
}

// Only a checkable action emits toggled(bool), and this call does not make it one. The caller does
// that, or puts the id into createActionGroup(). The slot may take the bool or leave it out.
QAction *RVActionManager::createToggledAction(int id, QObject *receiver, const QString &slot, bool enabled,
                                              Qt::ShortcutContext context)
{
    return createAction(id, receiver, slot, QStringLiteral("2toggled(bool)"), enabled, context);
}

// Connected to triggered, not toggled: the slot runs when the user picks the action, but not when
// code calls setChecked().
QAction *RVActionManager::createCheckableAction(int id, QObject *receiver, const QString &slot, bool enabled,
                                                Qt::ShortcutContext context)
{
    QAction *action = createTriggeredAction(id, receiver, slot, enabled, context);
    action->setCheckable(true);
    return action;
}

// The menu role lets macOS move the action into the application menu; on other platforms it stays
// where it was added.
QAction *RVActionManager::createPreferencesAction(int id, QObject *receiver, const QString &slot, bool enabled)
{
    QAction *action = createTriggeredAction(id, receiver, slot, enabled, Qt::WindowShortcut);
    action->setMenuRole(QAction::PreferencesRole);
    return action;
}

// Like the preferences action, with the role that macOS uses for the About entry of the
// application menu.
QAction *RVActionManager::createAboutAction(int id, QObject *receiver, const QString &slot, bool enabled)
{
    QAction *action = createTriggeredAction(id, receiver, slot, enabled, Qt::WindowShortcut);
    action->setMenuRole(QAction::AboutRole);
    return action;
}

// Takes no enabled flag and no receiver, because the undo group triggers the undo and enables the
// action according to its active stack. The text goes in as a prefix, to which the group adds the
// name of the command to be undone.
QAction *RVActionManager::createUndoAction(int id)
{
    delete m_actions->take(id);
    QAction *action = m_undoGroup->createUndoAction(this, text(id));
    // describe() leaves the text alone, which matters here since the group keeps updating it.
    describe(action, id);
    m_actions->insert(id, action);
    return action;
}

// The counterpart for redo, driven by the same undo group, so both actions follow the same active
// stack.
QAction *RVActionManager::createRedoAction(int id)
{
    delete m_actions->take(id);
    QAction *action = m_undoGroup->createRedoAction(this, text(id));
    describe(action, id);
    m_actions->insert(id, action);
    return action;
}

// Sets what all actions made here have in common, apart from text, enabled state and shortcut
// context, which the create methods handle.
void RVActionManager::describe(QAction *action, int id)
{
    action->setIcon(icon(id));
    // Icons are kept out of menus and still appear on toolbars.
    action->setIconVisibleInMenu(false);
    action->setToolTip(toolTip(id));
    action->setShortcut(shortcut(id));
    // Stores the id in the action, so that a handler shared by several actions can tell which one
    // it got.
    action->setData(id);
}

// The action is not given a new parent, so its maker's ownership stays in force. A later create or
// set call with the same id deletes it nevertheless.
void RVActionManager::setAction(int id, QAction *action)
{
    QAction *earlier = m_actions->take(id);
    // Registering the same pointer again must not delete it, or the map would hold a dead action.
    if (earlier != action)
        delete earlier;
    m_actions->insert(id, action);
}

// Ids without a registered action are skipped. With ids 32, 33, 34 and checkedId 33, only the
// second ends up checked; a checkedId outside the list leaves them all unchecked.
QActionGroup *RVActionManager::createActionGroup(int groupId, const QList<int> &ids, int checkedId, bool exclusive)
{
    // Deleting a group does not delete its actions; they merely stop belonging to it.
    delete m_actionGroups->take(groupId);
    QActionGroup *group = new QActionGroup(this);
    group->setExclusive(exclusive);
    for (int id : ids) {
        QAction *member = m_actions->value(id, nullptr);
        if (!member)
            continue;
        // Has to precede setChecked(), as a check mark has no effect on an action that is not
        // checkable. A change of state emits toggled, so slots connected to it can already run
        // during this loop.
        member->setCheckable(true);
        member->setChecked(id == checkedId);
        group->addAction(member);
    }
    m_actionGroups->insert(groupId, group);
    return group;
}

// Follows the rules of setAction(): the group's parent is unchanged, an earlier group of the id is
// deleted, and setting the same group twice is harmless.
void RVActionManager::setActionGroup(int id, QActionGroup *group)
{
    QActionGroup *earlier = m_actionGroups->take(id);
    if (earlier != group)
        delete earlier;
    m_actionGroups->insert(id, group);
}

// Gives null for an id without a group and does not add an entry for it.
QActionGroup *RVActionManager::actionGroup(int id) const
{
    return m_actionGroups->value(id, nullptr);
}

// The manager keeps ownership. Undo stacks have to be added to this group, and one made active,
// before the undo and redo actions can do anything.
QUndoGroup *RVActionManager::undoGroup() const
{
    return m_undoGroup;
}
