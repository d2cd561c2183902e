#include "common/RVLanguageManager.h"

#include "omx/TranslationServiceProvider.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QMenu>
#include <QSignalSpy>
#include <QtTest>

// The language manager over a catalogue of three languages (the test's own
// catalogue resource takes the place of the framework's).
class TestLanguageManager : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();

    void menuHoldsEveryPair();
    void iconsAppearFromFirstHover();
    void choosingPairEmitsOnce();
    void otherEntriesEmitNothing();
    void populatePopup();
    void supportsFeature_data();
    void supportsFeature();
    void classicMenuLeavesEntriesToItsOwner();

private:
    QMenu *buildMenu(RVLanguageManager *manager, QObject *actionParent);

    RVLanguageManager *m_manager = nullptr;
    QStringList m_names;
};

void TestLanguageManager::initTestCase()
{
    m_manager = new RVLanguageManager;
    omx::WebLanguageManager::registerInstance(m_manager);
    QCOMPARE(RVLanguageManager::instance(), m_manager);
    for (const omx::WebLanguage &language : m_manager->google()->supportedLanguages())
        m_names << language.name();
    QCOMPARE(m_names,
             QStringList() << "Esperanto"
                           << "Hindi"
                           << "Korean");
}

void TestLanguageManager::cleanupTestCase()
{
    delete m_manager;
}

QMenu *TestLanguageManager::buildMenu(RVLanguageManager *manager, QObject *actionParent)
{
    QMenu *menu = new QMenu;
    // The Languages menu's own commands come first, as the menu bar builds
    // it; their data is no language pair.
    menu->addAction(QStringLiteral("Reverse Languages"))->setData(QStringLiteral("reverse"));
    menu->addAction(QStringLiteral("Language Preferences..."))->setData(QStringLiteral("preferences"));
    menu->addSeparator();
    manager->populateLanguageMenu(menu, actionParent);
    return menu;
}

void TestLanguageManager::menuHoldsEveryPair()
{
    QObject parent;
    QScopedPointer<QMenu> menu(buildMenu(m_manager, &parent));

    QList<QMenu *> subMenus;
    for (QAction *action : menu->actions()) {
        if (action->menu())
            subMenus << action->menu();
    }
    QCOMPARE(subMenus.size(), 3);
    int entries = 0;
    for (int i = 0; i < subMenus.size(); ++i) {
        QCOMPARE(subMenus.at(i)->title(), m_names.at(i));
        QVERIFY(!subMenus.at(i)->icon().isNull());
        QStringList expected = m_names;
        expected.removeAt(i);
        QStringList targets;
        for (QAction *entry : subMenus.at(i)->actions()) {
            targets << entry->text();
            const omx::WebLanguagePair pair = entry->data().value<omx::WebLanguagePair>();
            QCOMPARE(pair.source().name(), m_names.at(i));
            QCOMPARE(pair.target().name(), entry->text());
            QCOMPARE(entry->parent(), &parent);
            ++entries;
        }
        QCOMPARE(targets, expected);
    }
    QCOMPARE(entries, 3 * 2);
    QCOMPARE(QMetaType::type("omx::WebLanguagePair"), qMetaTypeId<omx::WebLanguagePair>());
}

void TestLanguageManager::iconsAppearFromFirstHover()
{
    QObject parent;
    QScopedPointer<QMenu> menu(buildMenu(m_manager, &parent));
    QMenu *first = menu->actions().at(3)->menu();
    QMenu *second = menu->actions().at(4)->menu();
    for (QAction *entry : first->actions() + second->actions()) {
        QVERIFY(!entry->icon().isNull());
        QVERIFY(!entry->isIconVisibleInMenu());
    }

    // Highlight the first sub-menu's entry, as the pointer or the arrow keys do.
    menu->popup(QPoint(10, 10));
    QVERIFY(QTest::qWaitForWindowExposed(menu.data()));
    menu->setActiveAction(menu->actions().at(3));
    for (QAction *entry : first->actions())
        QVERIFY(entry->isIconVisibleInMenu());
    for (QAction *entry : second->actions())
        QVERIFY(!entry->isIconVisibleInMenu());

    // They stay visible when the highlight moves on.
    menu->setActiveAction(menu->actions().at(4));
    for (QAction *entry : first->actions() + second->actions())
        QVERIFY(entry->isIconVisibleInMenu());
    menu->close();
}

void TestLanguageManager::choosingPairEmitsOnce()
{
    QObject parent;
    QScopedPointer<QMenu> menu(buildMenu(m_manager, &parent));
    QSignalSpy spy(m_manager, SIGNAL(notifyChangeLanguages(omx::WebLanguage, omx::WebLanguage)));

    // Languages > Esperanto > Korean, with the keyboard.
    menu->popup(QPoint(10, 10));
    QVERIFY(QTest::qWaitForWindowExposed(menu.data()));
    menu->setActiveAction(menu->actions().at(3));
    QTest::keyClick(menu.data(), Qt::Key_Right);
    QMenu *subMenu = menu->actions().at(3)->menu();
    QTRY_VERIFY(subMenu->isVisible());
    QTest::keyClick(subMenu, Qt::Key_Down);
    QTRY_COMPARE(subMenu->activeAction() ? subMenu->activeAction()->text() : QString(), QStringLiteral("Korean"));
    QTest::keyClick(subMenu, Qt::Key_Return);

    QCOMPARE(spy.count(), 1);
    QCOMPARE(spy.at(0).at(0).value<omx::WebLanguage>().name(), QStringLiteral("Esperanto"));
    QCOMPARE(spy.at(0).at(0).value<omx::WebLanguage>().isoCode(), QStringLiteral("eo"));
    QCOMPARE(spy.at(0).at(1).value<omx::WebLanguage>().name(), QStringLiteral("Korean"));
    QCOMPARE(spy.at(0).at(1).value<omx::WebLanguage>().isoCode(), QStringLiteral("ko"));
}

void TestLanguageManager::otherEntriesEmitNothing()
{
    QObject parent;
    QScopedPointer<QMenu> menu(buildMenu(m_manager, &parent));
    QSignalSpy spy(m_manager, SIGNAL(notifyChangeLanguages(omx::WebLanguage, omx::WebLanguage)));
    QSignalSpy triggered(menu.data(), SIGNAL(triggered(QAction *)));

    menu->actions().at(0)->trigger();
    menu->actions().at(1)->trigger();
    QCOMPARE(triggered.count(), 2);
    QCOMPARE(spy.count(), 0);
}

void TestLanguageManager::populatePopup()
{
    QComboBox source;
    QComboBox target;
    m_manager->populatePopup(&source, true);
    m_manager->populatePopup(&target, false);

    QCOMPARE(source.count(), 4);
    QCOMPARE(source.itemData(0).value<omx::WebLanguage>().isoCode(), QStringLiteral("--"));
    QCOMPARE(target.count(), 3);
    for (int i = 0; i < 3; ++i) {
        QCOMPARE(target.itemText(i), m_names.at(i));
        QCOMPARE(source.itemText(i + 1), m_names.at(i));
        QCOMPARE(target.itemData(i).value<omx::WebLanguage>().name(), m_names.at(i));
    }
}

void TestLanguageManager::supportsFeature_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<bool>("transliteration");

    QTest::newRow("hindi") << "hi" << true;
    QTest::newRow("korean") << "ko" << true;
    QTest::newRow("esperanto") << "eo" << false;
    QTest::newRow("detection") << "--" << false;
    QTest::newRow("unknown") << "xx" << false;
}

void TestLanguageManager::supportsFeature()
{
    QFETCH(QString, code);
    QFETCH(bool, transliteration);
    QCOMPARE(m_manager->supportsFeature(m_manager->languageWithISOCode(code)), transliteration);
}

void TestLanguageManager::classicMenuLeavesEntriesToItsOwner()
{
    RVLanguageManager classic(RVEdition::Classic);
    QObject window;
    QSignalSpy spy(&classic, SIGNAL(notifyChangeLanguages(omx::WebLanguage, omx::WebLanguage)));
    QScopedPointer<QMenu> menu(buildMenu(&classic, &window));

    // The flags appear on hovering, as in rilvane.
    QVERIFY(!menu->actions().at(3)->menu()->actions().at(0)->isIconVisibleInMenu());
    menu->actions().at(3)->hover();
    QVERIFY(menu->actions().at(3)->menu()->actions().at(0)->isIconVisibleInMenu());

    menu->actions().at(3)->menu()->actions().at(0)->trigger();
    menu->actions().at(0)->trigger();
    QCOMPARE(spy.count(), 0);
}

QTEST_MAIN(TestLanguageManager)
#include "TestLanguageManager.moc"
