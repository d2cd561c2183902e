#ifndef RV_CLASSIC_RVACTIONMANAGER_H
#define RV_CLASSIC_RVACTIONMANAGER_H

#include <QAction>
#include <QIcon>
#include <QKeySequence>
#include <QList>
#include <QMap>
#include <QObject>
#include <QString>

#include <type_traits>

class QActionGroup;
class QUndoGroup;

// The command actions of one rilvane-classic main window: per id the menu
// text, tool tip, shortcut and icon, and the registry of the actions the
// window creates. Every action and group made here is a child of the manager.
class RVActionManager : public QObject
{
    Q_OBJECT

    // Keeps the compile-checked forms below from taking a slot's name.
    template<typename Slot> using NotAName = std::enable_if_t<!std::is_convertible<Slot, QString>::value>;

public:
    // The command ids. Separator makes a new separator on every request;
    // NoAction and ids without a command have no action.
    enum ActionId : int {
        NoAction = 0,
        Separator = 1,
        Options = 2,
        About = 3,
        Exit = 4,
        CheckForUpdates = 5,
        Help = 6,
        ProductWebsite = 9,
        ServicesAndSupport = 10,
        SendFeedback = 11,
        AdditionalProducts = 12,
        GettingStarted = 13,
        SubscribeNewsletter = 14,
        FollowOnFacebook = 15,
        FileNew = 16,
        FileOpen = 17,
        FileClose = 18,
        FileSave = 19,
        FileSaveAs = 20,
        FileInformation = 21,
        FilePrint = 22,
        EditUndo = 23,
        EditRedo = 24,
        EditCut = 25,
        EditCopy = 26,
        EditPaste = 27,
        EditDelete = 28,
        EditSelectAll = 29,
        SpellingDialog = 30,
        CheckSpellingAsYouType = 31,
        ZoomIn = 32,
        ZoomOut = 33,
        ZoomReset = 34,
        Translate = 35,
        OpenSource = 36,
        SaveSource = 37,
        PrintSource = 38,
        SaveTranslation = 39,
        PrintTranslation = 40,
        SwitchLanguages = 41,
        TextFont = 42,
        LanguagePreferences = 43,
        OpenSourceText = 44,
        SaveSourceTextAs = 45,
        PrintSourceText = 46,
        SaveTranslationAs = 47,
        PrintTranslationText = 48,
        MakeTextBigger = 49,
        MakeTextSmaller = 50,
        ActualTextSize = 51
    };
    Q_ENUM(ActionId)

    RVActionManager();
    ~RVActionManager() override;

    // What an id shows; an id without a command gives "N/A" and empty values.
    static QString text(int id);
    static QString toolTip(int id);
    static QKeySequence shortcut(int id);
    static QIcon icon(int id);

    // A new separator for Separator, else the action registered under the
    // id, null when there is none.
    QAction *action(int id);

    // Makes the action of an id (replacing and deleting an earlier one) and
    // connects its trigger to a compile-checked target: a member function of
    // the receiver, or a function or lambda that the receiver's lifetime
    // bounds. A target that is renamed then fails to build.
    template<typename Receiver, typename Slot, typename = NotAName<Slot>>
    QAction *createTriggeredAction(int id, Receiver *receiver, Slot slot, bool enabled, Qt::ShortcutContext context)
    {
        QAction *action = createAction(id, nullptr, QString(), QString(), enabled, context);
        connect(action, &QAction::triggered, receiver, slot);
        return action;
    }
    template<typename Receiver, typename Slot, typename = NotAName<Slot>>
    QAction *createToggledAction(int id, Receiver *receiver, Slot slot, bool enabled, Qt::ShortcutContext context)
    {
        QAction *action = createAction(id, nullptr, QString(), QString(), enabled, context);
        connect(action, &QAction::toggled, receiver, slot);
        return action;
    }
    template<typename Receiver, typename Slot, typename = NotAName<Slot>>
    QAction *createPreferencesAction(int id, Receiver *receiver, Slot slot, bool enabled)
    {
        QAction *action = createTriggeredAction(id, receiver, slot, enabled, Qt::WindowShortcut);
        action->setMenuRole(QAction::PreferencesRole);
        return action;
    }
    template<typename Receiver, typename Slot, typename = NotAName<Slot>>
    QAction *createAboutAction(int id, Receiver *receiver, Slot slot, bool enabled)
    {
        QAction *action = createTriggeredAction(id, receiver, slot, enabled, Qt::WindowShortcut);
        action->setMenuRole(QAction::AboutRole);
        return action;
    }

    // The same with the slot given by name, in SIGNAL()/SLOT() notation with
    // or without the leading code ("triggered()", "showAbout()"), for a
    // receiver whose class is known only at run time.
    QAction *createAction(int id, QObject *receiver, const QString &slot, const QString &signal, bool enabled,
                          Qt::ShortcutContext context);
    QAction *createTriggeredAction(int id, QObject *receiver, const QString &slot, bool enabled,
                                   Qt::ShortcutContext context);
    QAction *createToggledAction(int id, QObject *receiver, const QString &slot, bool enabled,
                                 Qt::ShortcutContext context);
    QAction *createCheckableAction(int id, QObject *receiver, const QString &slot, bool enabled,
                                   Qt::ShortcutContext context);
    QAction *createPreferencesAction(int id, QObject *receiver, const QString &slot, bool enabled);
    QAction *createAboutAction(int id, QObject *receiver, const QString &slot, bool enabled);
    QAction *createUndoAction(int id);
    QAction *createRedoAction(int id);

    // Registers an action made elsewhere, deleting an earlier one of the id.
    void setAction(int id, QAction *action);

    QActionGroup *createActionGroup(int groupId, const QList<int> &ids, int checkedId, bool exclusive);
    void setActionGroup(int id, QActionGroup *group);
    QActionGroup *actionGroup(int id) const;
    QUndoGroup *undoGroup() const;

private:
    void describe(QAction *action, int id);

    QMap<int, QAction *> *m_actions;
    QMap<int, QActionGroup *> *m_actionGroups;
    QUndoGroup *m_undoGroup;
};

// The icon of the named file in the program's resource folder; empty when
// the file is missing.
QIcon iconFromResource(const QString &name);

#endif
