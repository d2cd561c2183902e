/*
 * Drives one main window through its commands by menu action, tool bar click and key press, then
 * checks the editor panes or the printing layer for the outcome. The window is made once and
 * shared, so the step before each data row brings it to the front again with an empty, focused
 * source pane. Zoom and paste are compared twice with a pause between, because a command that ran
 * a second time could arrive after the first comparison has already passed.
 */
#include "app/RVApplication.h"
#include "app/RVMainWindow.h"
#include "common/RVPrinting.h"
#include "common/RVSettings.h"
#include "controller/RVMenuBar.h"
#include "editor/RVActionId.h"
#include "editor/RVTextEdit.h"
#include "support/ApplicationTestMain.h"
#include "translator/GoogleTranslatorViewQt.h"

#include <QClipboard>
#include <QMenu>
#include <QPrinter>
#include <QTemporaryDir>
#include <QToolBar>
#include <QtTest>

// The menu, the tool bar and the key sequence reach a command through the
// application, the window, the controller and the editor view: it runs once.
// (The context menu holds the menu bar's own actions: TestController.)
class TestCommandRoutes : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void zoomRunsOnce_data();
    void zoomRunsOnce();
    void pasteRunsOnce();
    void toolBarPrintsWhatItSays_data();
    void toolBarPrintsWhatItSays();

private:
    // Both panes are found by object name on each call, and findChild gives null for an unknown
    // name, so these strings must match the names the window sets.
    RVTextEdit *source() const { return m_window->findChild<RVTextEdit *>(QStringLiteral("sourceTextEdit")); }
    RVTextEdit *translation() const { return m_window->findChild<RVTextEdit *>(QStringLiteral("targetTextEdit")); }
    RVMainWindow *m_window = nullptr;
};

void TestCommandRoutes::initTestCase()
{
    // Stored before the window is made, so that code reading these settings during its creation
    // already finds them.
    RVSettings::instance()->setShowIntroductionAtStart(false);
    // Nothing leaves the machine: the page is looked for where nothing listens.
    RVSettings::instance()->setValue(GoogleTranslatorViewQt::ServiceUrlKey, QStringLiteral("http://127.0.0.1:9"));
    QVERIFY(RVApplication::instance()->newMainWindow());
    m_window = qobject_cast<RVMainWindow *>(RVApplication::instance()->mainWindows().first());
    QVERIFY(m_window);
    QVERIFY(QTest::qWaitForWindowExposed(m_window));
}

void TestCommandRoutes::init()
{
    // Getting Started may have come up over the window.
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        if (widget != m_window && widget->isVisible() && !qobject_cast<QMenu *>(widget))
            widget->hide();
    }
    // Activation and focus arrive through the event loop, hence the waits. The order matters: a
    // widget gets keyboard focus only in the active window, and the key route needs that window
    // active for its shortcut.
    QApplication::setActiveWindow(m_window);
    QTRY_VERIFY(m_window->isActiveWindow());
    source()->setPlainText(QString());
    source()->setFocus();
    QTRY_VERIFY(source()->hasFocus());
}

void TestCommandRoutes::zoomRunsOnce_data()
{
    QTest::addColumn<QString>("route");
    QTest::newRow("the menu") << "menu";
    QTest::newRow("the tool bar") << "tool bar";
    QTest::newRow("the key sequence both actions carry") << "key";
}

void TestCommandRoutes::zoomRunsOnce()
{
    QFETCH(QString, route);
    // The size is measured, not assumed: starting from 11, one run gives 12 and a doubled run 13.
    const qreal before = source()->font().pointSizeF();
    if (route == QLatin1String("menu")) {
        m_window->menuBar()->action(RVMakeTextBiggerActionId)->trigger();
    } else if (route == QLatin1String("tool bar")) {
        QToolBar *toolBar = m_window->findChild<QToolBar *>(QStringLiteral("WindowToolbar"));
        QAction *bigger = nullptr;
        for (QAction *action : toolBar->actions()) {
            // The command is recognised by the id in the action's data. An action without data
            // reads as 0 here.
            if (action->data().toInt() == RVMakeTextBiggerActionId)
                bigger = action;
        }
        QVERIFY(bigger);
        QTest::mouseClick(toolBar->widgetForAction(bigger), Qt::LeftButton);
    } else {
        // Qt triggers neither of two live actions in a window that share a sequence, but reports
        // it as ambiguous, so this route also shows that the shared key still has one clear
        // receiver.
        QTest::keySequence(m_window, m_window->menuBar()->action(RVMakeTextBiggerActionId)->shortcut());
    }
    QTRY_COMPARE(source()->font().pointSizeF(), before + 1);
    QTest::qWait(50);
    QCOMPARE(source()->font().pointSizeF(), before + 1);
    // Events still waiting are delivered first, so none of them can change the size after it is
    // set back for the next row.
    RVApplication::sendPostedEvents();
    m_window->handleMenuAction(RVActualTextSizeActionId, nullptr);
}

void TestCommandRoutes::pasteRunsOnce()
{
    QApplication::clipboard()->setText(QStringLiteral("once"));
    // The commands are judged again when the window comes back.
    QApplication::setActiveWindow(nullptr);
    QTRY_VERIFY(!m_window->isActiveWindow());
    QApplication::setActiveWindow(m_window);
    QTRY_VERIFY(m_window->isActiveWindow());
    QAction *paste = m_window->menuBar()->action(RVPasteActionId);
    QTRY_VERIFY(paste->isEnabled());
    paste->trigger();
    QTRY_COMPARE(source()->toPlainText(), QStringLiteral("once"));
    QTest::qWait(50);
    // The source pane was emptied before the test, so a second paste would show as "onceonce".
    QCOMPARE(source()->toPlainText(), QStringLiteral("once"));
}

void TestCommandRoutes::toolBarPrintsWhatItSays_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("printed");
    QTest::newRow("Print Source Text... prints the source text") << "Print Source Text..."
                                                                 << "the source";
    QTest::newRow("Print Translation... prints the translation") << "Print Translation..."
                                                                 << "die Übersetzung";
}

// The button that the tool bar labels, through the whole dispatch, to the
// text on the printer.
void TestCommandRoutes::toolBarPrintsWhatItSays()
{
    QFETCH(QString, button);
    QFETCH(QString, printed);
    // The panes hold different texts, so a button wired to the wrong pane is caught by the
    // comparison below.
    source()->setPlainText(QStringLiteral("the source"));
    translation()->setPlainText(QStringLiteral("die Übersetzung"));
    QTemporaryDir folder;
    int asked = 0;
    // Takes the place of the print dialog: the job is sent to a PDF file in the temporary folder,
    // and asked counts how often the dialog was wanted.
    RVPrinting::setDialogAnswer([&](QPrinter *printer) {
        ++asked;
        printer->setOutputFormat(QPrinter::PdfFormat);
        printer->setOutputFileName(folder.filePath(QStringLiteral("printed.pdf")));
        return true;
    });
    QToolBar *toolBar = m_window->findChild<QToolBar *>(QStringLiteral("WindowToolbar"));
    QAction *print = nullptr;
    for (QAction *action : toolBar->actions()) {
        if (action->toolTip() == button)
            print = action;
    }
    QVERIFY(print);
    QTest::mouseClick(toolBar->widgetForAction(print), Qt::LeftButton);
    QTRY_COMPARE(asked, 1);
    RVPrinting::setDialogAnswer(RVPrinting::DialogAnswer());
    QCOMPARE(RVPrinting::lastPrintedText(), printed);
    // The recorded text alone would not show that the printer was used; a file with content does.
    QVERIFY(QFileInfo(folder.filePath(QStringLiteral("printed.pdf"))).size() > 0);
}

RV_APPLICATION_TEST_MAIN(TestCommandRoutes)
#include "TestCommandRoutes.moc"
