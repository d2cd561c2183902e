#include "classic/RVActionManager.h"

#include <QAction>
#include <QActionGroup>
#include <QMainWindow>
#include <QMenu>
#include <QSignalSpy>
#include <QStatusBar>
#include <QToolBar>
#include <QToolButton>
#include <QUndoGroup>
#include <QUndoStack>
#include <QtTest>


// A receiver for the actions' connections.
class Receiver : public QObject
{
    Q_OBJECT

public:
    int triggered = 0;
    QList<bool> toggled;

public slots:
    void onTriggered() { ++triggered; }
    void onToggled(bool on) { toggled.append(on); }
};

class TestActionManager : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void separatorIsNewEveryTime();
    void idsWithoutCommandHaveNoAction_data();
    void idsWithoutCommandHaveNoAction();
    void idsWithoutCommandDescribeNothing();
    void textsNameTheApplication();
    void ampersandShowsAsItselfNotAsMnemonic();
    void shortcuts_data();
    void shortcuts();
    void themedIconsComeFromResourceFolder_data();
    void themedIconsComeFromResourceFolder();
    void missingIconFileGivesEmptyIcon();
    void createdActionCarriesItsDescription();
    void triggeredActionReachesReceiver();
    void toggledActionPassesState();
    void actionWithoutSlotIsConnectedToNothing();
    void menuRoles();
    void recreatingDeletesOldActionAndMenuEntry();
    void setActionReplacesEarlierOne();
    void deletingManagerTakesActionsOutOfMenus();
    void toolButtonShowsToolTipAndStatusBarStaysEmpty();
    void actionGroupChecksOneMember();
    void undoActionsFollowUndoGroup();
};

void TestActionManager::initTestCase()
{
    QCoreApplication::setApplicationName(QStringLiteral("ombrel Rilvane"));
}

void TestActionManager::separatorIsNewEveryTime()
{
    RVActionManager manager;
    QAction *first = manager.action(RVActionManager::Separator);
    QAction *second = manager.action(RVActionManager::Separator);
    QVERIFY(first && second);
    QVERIFY(first != second);
    QVERIFY(first->isSeparator());
    QVERIFY(second->isSeparator());
    QCOMPARE(first->parent(), &manager);
    QCOMPARE(second->parent(), &manager);
}

void TestActionManager::idsWithoutCommandHaveNoAction_data()
{
    QTest::addColumn<int>("id");
    QTest::newRow("no action") << int(RVActionManager::NoAction);
    QTest::newRow("document information is never created") << int(RVActionManager::FileInformation);
    QTest::newRow("a command not yet created") << int(RVActionManager::FileSave);
}

void TestActionManager::idsWithoutCommandHaveNoAction()
{
    QFETCH(int, id);
    RVActionManager manager;
    QCOMPARE(manager.action(id), nullptr);
}

void TestActionManager::idsWithoutCommandDescribeNothing()
{
    for (int id : {int(RVActionManager::NoAction), 7, 8, 52}) {
        QCOMPARE(RVActionManager::text(id), QStringLiteral("N/A"));
        QVERIFY(RVActionManager::toolTip(id).isEmpty());
        QVERIFY(RVActionManager::shortcut(id).isEmpty());
        QVERIFY(RVActionManager::icon(id).isNull());
    }
}

void TestActionManager::textsNameTheApplication()
{
    QCOMPARE(RVActionManager::text(RVActionManager::About), QStringLiteral("About ombrel Rilvane"));
    QCOMPARE(RVActionManager::text(RVActionManager::Help), QStringLiteral("ombrel Rilvane Help..."));
    QCOMPARE(RVActionManager::text(RVActionManager::ProductWebsite), QStringLiteral("ombrel Rilvane Website..."));
    QCOMPARE(RVActionManager::toolTip(RVActionManager::Help),
             QStringLiteral("Open the online help of ombrel Rilvane"));
}

void TestActionManager::ampersandShowsAsItselfNotAsMnemonic()
{
    RVActionManager manager;
    QAction *action = manager.createTriggeredAction(RVActionManager::ServicesAndSupport, nullptr, QString(), true,
                                                    Qt::WindowShortcut);
    // The text with its mnemonics taken out (and the ellipsis, as buttons
    // show it).
    QCOMPARE(action->iconText(), QStringLiteral("ombrel Services & Support"));
}

void TestActionManager::shortcuts_data()
{
    QTest::addColumn<int>("id");
    QTest::addColumn<QKeySequence>("shortcut");
    QTest::newRow("exit quits with Ctrl+Q") << int(RVActionManager::Exit) << QKeySequence(Qt::CTRL + Qt::Key_Q);
    QTest::newRow("spelling opens with Ctrl+colon")
        << int(RVActionManager::SpellingDialog) << QKeySequence(Qt::CTRL + Qt::Key_Colon);
    QTest::newRow("translate with Ctrl+T") << int(RVActionManager::Translate) << QKeySequence(Qt::CTRL + Qt::Key_T);
    QTest::newRow("switch languages with Ctrl+L")
        << int(RVActionManager::SwitchLanguages) << QKeySequence(Qt::CTRL + Qt::Key_L);
    QTest::newRow("open source text with Ctrl+Shift+O")
        << int(RVActionManager::OpenSourceText) << QKeySequence(Qt::CTRL + Qt::SHIFT + Qt::Key_O);
    QTest::newRow("save is the platform's save key") << int(RVActionManager::FileSave)
                                                     << QKeySequence(QKeySequence::Save);
    QTest::newRow("make text bigger is the platform's zoom in")
        << int(RVActionManager::MakeTextBigger) << QKeySequence(QKeySequence::ZoomIn);
    QTest::newRow("the tool bar's zoom in has no key") << int(RVActionManager::ZoomIn) << QKeySequence();
    QTest::newRow("open source on the tool bar has no key") << int(RVActionManager::OpenSource) << QKeySequence();
}

void TestActionManager::shortcuts()
{
    QFETCH(int, id);
    QFETCH(QKeySequence, shortcut);
    QCOMPARE(RVActionManager::shortcut(id), shortcut);
}

void TestActionManager::themedIconsComeFromResourceFolder_data()
{
    QTest::addColumn<int>("id");
    for (RVActionManager::ActionId id :
         {RVActionManager::FileNew, RVActionManager::SpellingDialog, RVActionManager::ZoomIn,
          RVActionManager::ZoomOut, RVActionManager::ZoomReset, RVActionManager::OpenSource,
          RVActionManager::SaveSource, RVActionManager::PrintSource, RVActionManager::SaveTranslation,
          RVActionManager::PrintTranslation, RVActionManager::SwitchLanguages}) {
        QTest::newRow(QMetaEnum::fromType<RVActionManager::ActionId>().valueToKey(id)) << int(id);
    }
}

void TestActionManager::themedIconsComeFromResourceFolder()
{
    QFETCH(int, id);
    const QIcon icon = RVActionManager::icon(id);
    QVERIFY(!icon.isNull());
    const QImage picture = icon.pixmap(24, 24).toImage();
    QVERIFY(!picture.isNull());
    // Something is drawn: not a single flat colour.
    QSet<QRgb> colours;
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x)
            colours.insert(picture.pixel(x, y));
    }
    QVERIFY(colours.size() > 2);
}

void TestActionManager::missingIconFileGivesEmptyIcon()
{
    QVERIFY(iconFromResource(QStringLiteral("themes/NoSuchIcon.png")).isNull());
    QVERIFY(RVActionManager::icon(RVActionManager::FileSave).isNull());
}

void TestActionManager::createdActionCarriesItsDescription()
{
    RVActionManager manager;
    Receiver receiver;
    QAction *action = manager.createTriggeredAction(RVActionManager::FileNew, &receiver, SLOT(onTriggered()), false,
                                                    Qt::WindowShortcut);
    QCOMPARE(manager.action(RVActionManager::FileNew), action);
    QCOMPARE(action->parent(), &manager);
    QCOMPARE(action->text(), RVActionManager::text(RVActionManager::FileNew));
    QCOMPARE(action->toolTip(), RVActionManager::toolTip(RVActionManager::FileNew));
    QVERIFY(action->statusTip().isEmpty());
    QCOMPARE(action->shortcut(), QKeySequence(QKeySequence::New));
    QCOMPARE(action->shortcutContext(), Qt::WindowShortcut);
    QCOMPARE(action->data().toInt(), int(RVActionManager::FileNew));
    QVERIFY(!action->isEnabled());
    QVERIFY(!action->isIconVisibleInMenu());
    QVERIFY(!action->icon().isNull());
}

void TestActionManager::triggeredActionReachesReceiver()
{
    RVActionManager manager;
    Receiver receiver;
    // Both notations reach the slot: with Qt's leading code and without.
    manager.createTriggeredAction(RVActionManager::FileSave, &receiver, SLOT(onTriggered()), true,
                                  Qt::WindowShortcut)->trigger();
    manager.createTriggeredAction(RVActionManager::FileSaveAs, &receiver, QStringLiteral("onTriggered()"), true,
                                  Qt::WindowShortcut)->trigger();
    QCOMPARE(receiver.triggered, 2);
}

void TestActionManager::toggledActionPassesState()
{
    RVActionManager manager;
    Receiver receiver;
    QAction *action = manager.createToggledAction(RVActionManager::CheckSpellingAsYouType, &receiver,
                                                  SLOT(onToggled(bool)), true, Qt::WindowShortcut);
    action->setCheckable(true);
    action->setChecked(true);
    action->setChecked(false);
    QCOMPARE(receiver.toggled, QList<bool>({true, false}));
}

void TestActionManager::actionWithoutSlotIsConnectedToNothing()
{
    RVActionManager manager;
    QAction *action = manager.createTriggeredAction(RVActionManager::Translate, nullptr, QString(), true,
                                                    Qt::WindowShortcut);
    QVERIFY(action);
    action->trigger();
    QCOMPARE(manager.action(RVActionManager::Translate), action);
}

void TestActionManager::menuRoles()
{
    RVActionManager manager;
    Receiver receiver;
    QAction *about = manager.createAboutAction(RVActionManager::About, &receiver, SLOT(onTriggered()), true);
    QAction *options = manager.createPreferencesAction(RVActionManager::Options, &receiver, SLOT(onTriggered()), true);
    QAction *checkable = manager.createCheckableAction(RVActionManager::TextFont, &receiver, SLOT(onTriggered()), true,
                                                       Qt::WindowShortcut);
    QCOMPARE(about->menuRole(), QAction::AboutRole);
    QCOMPARE(options->menuRole(), QAction::PreferencesRole);
    QCOMPARE(about->shortcutContext(), Qt::WindowShortcut);
    QVERIFY(checkable->isCheckable());
    options->trigger();
    QCOMPARE(receiver.triggered, 1);
}

void TestActionManager::recreatingDeletesOldActionAndMenuEntry()
{
    RVActionManager manager;
    Receiver receiver;
    QMenu menu;
    QPointer<QAction> old = manager.createTriggeredAction(RVActionManager::FileSave, &receiver, SLOT(onTriggered()),
                                                          true, Qt::WindowShortcut);
    menu.addAction(old);
    QAction *replacement = manager.createTriggeredAction(RVActionManager::FileSave, &receiver, SLOT(onTriggered()),
                                                         true, Qt::WindowShortcut);
    QVERIFY(old.isNull());
    QVERIFY(menu.actions().isEmpty());
    QCOMPARE(manager.action(RVActionManager::FileSave), replacement);
    replacement->trigger();
    QCOMPARE(receiver.triggered, 1);
}

void TestActionManager::setActionReplacesEarlierOne()
{
    RVActionManager manager;
    QPointer<QAction> old = manager.createTriggeredAction(RVActionManager::CheckForUpdates, nullptr, QString(), true,
                                                          Qt::WindowShortcut);
    QAction *given = new QAction(QStringLiteral("Check for Updates..."), &manager);
    manager.setAction(RVActionManager::CheckForUpdates, given);
    QVERIFY(old.isNull());
    QCOMPARE(manager.action(RVActionManager::CheckForUpdates), given);
    // Registering the same action again keeps it.
    manager.setAction(RVActionManager::CheckForUpdates, given);
    QCOMPARE(manager.action(RVActionManager::CheckForUpdates), given);
}

void TestActionManager::deletingManagerTakesActionsOutOfMenus()
{
    QMenu menu;
    {
        RVActionManager manager;
        menu.addAction(manager.createTriggeredAction(RVActionManager::FileNew, nullptr, QString(), true,
                                                     Qt::WindowShortcut));
        menu.addAction(manager.action(RVActionManager::Separator));
        QCOMPARE(menu.actions().size(), 2);
    }
    QVERIFY(menu.actions().isEmpty());
}

void TestActionManager::toolButtonShowsToolTipAndStatusBarStaysEmpty()
{
    QMainWindow window;
    RVActionManager manager;
    QToolBar *toolBar = window.addToolBar(QStringLiteral("Sources"));
    QAction *action = manager.createTriggeredAction(RVActionManager::OpenSource, nullptr, QString(), true,
                                                    Qt::WindowShortcut);
    toolBar->addAction(action);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QToolButton *button = qobject_cast<QToolButton *>(toolBar->widgetForAction(action));
    QVERIFY(button);
    QCOMPARE(button->toolTip(), QStringLiteral("Import source text from a file"));
    action->hover();
    QVERIFY(window.statusBar()->currentMessage().isEmpty());
}

void TestActionManager::actionGroupChecksOneMember()
{
    RVActionManager manager;
    for (int id : {int(RVActionManager::ZoomIn), int(RVActionManager::ZoomOut), int(RVActionManager::ZoomReset)})
        manager.createTriggeredAction(id, nullptr, QString(), true, Qt::WindowShortcut);
    const int groupId = 1;
    QPointer<QActionGroup> first = manager.createActionGroup(
        groupId, {RVActionManager::ZoomIn, RVActionManager::ZoomOut, RVActionManager::ZoomReset},
        RVActionManager::ZoomOut, true);
    QCOMPARE(manager.actionGroup(groupId), first.data());
    QCOMPARE(first->actions().size(), 3);
    QCOMPARE(first->checkedAction(), manager.action(RVActionManager::ZoomOut));
    manager.action(RVActionManager::ZoomIn)->trigger();
    QVERIFY(!manager.action(RVActionManager::ZoomOut)->isChecked());

    QActionGroup *second = manager.createActionGroup(groupId, {RVActionManager::ZoomReset}, 0, false);
    QVERIFY(first.isNull());
    QCOMPARE(manager.actionGroup(groupId), second);
    QCOMPARE(manager.actionGroup(groupId + 1), nullptr);
}

void TestActionManager::undoActionsFollowUndoGroup()
{
    RVActionManager manager;
    QAction *undo = manager.createUndoAction(RVActionManager::EditUndo);
    QAction *redo = manager.createRedoAction(RVActionManager::EditRedo);
    QCOMPARE(manager.action(RVActionManager::EditUndo), undo);
    QCOMPARE(undo->data().toInt(), int(RVActionManager::EditUndo));
    QCOMPARE(undo->shortcut(), QKeySequence(QKeySequence::Undo));
    QVERIFY(!undo->isEnabled());

    QUndoStack stack;
    manager.undoGroup()->addStack(&stack);
    manager.undoGroup()->setActiveStack(&stack);
    stack.push(new QUndoCommand(QStringLiteral("typing")));
    QVERIFY(undo->isEnabled());
    QVERIFY(undo->text().startsWith(RVActionManager::text(RVActionManager::EditUndo)));
    stack.undo();
    QVERIFY(redo->isEnabled());
}

QTEST_MAIN(TestActionManager)
#include "TestActionManager.moc"
