/*
 * Tests how a toolbar widget turns movements of its font-size slider and clicks on its buttons
 * into signals. init() gives each test a fresh widget with three spies on its zoom signals, and
 * cleanup() drops the spies before the widget they watch. The tests then drive the child widgets,
 * found by object name, or call the widget's own methods, and compare the signal counts with the
 * slider's position.
 */
#include "controller/KXToolBarWidget.h"

#include <QLabel>
#include <QSignalSpy>
#include <QSlider>
#include <QToolButton>
#include <QtTest>

class TestCompactToolBar : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void draggingEmitsOneSignalPerStep();
    void stepsFromElsewhereEmitNothing();
    void stepsBeyondTheEndAreCounted();
    void buttonsEmitTheirSignals_data();
    void buttonsEmitTheirSignals();
    void languagesShowFlagOrAuto();

private:
    QSlider *slider() const { return m_bar->findChild<QSlider *>(QStringLiteral("m_fontSizeSlider")); }

    KXToolBarWidget *m_bar = nullptr;
    QScopedPointer<QSignalSpy> m_in, m_out, m_reset;
};

void TestCompactToolBar::init()
{
    m_bar = new KXToolBarWidget;
    m_in.reset(new QSignalSpy(m_bar, &KXToolBarWidget::zoomIn));
    m_out.reset(new QSignalSpy(m_bar, &KXToolBarWidget::zoomOut));
    m_reset.reset(new QSignalSpy(m_bar, &KXToolBarWidget::zoomReset));
}

void TestCompactToolBar::cleanup()
{
    m_in.reset();
    m_out.reset();
    m_reset.reset();
    delete m_bar;
}

void TestCompactToolBar::draggingEmitsOneSignalPerStep()
{
    QCOMPARE(slider()->minimum(), -10);
    QCOMPARE(slider()->maximum(), 100);
    // Starts from 0, so reaching 3 takes three zoomIn signals, and going back to 1 takes two
    // zoomOut. The last step onto 0 is reported as zoomReset instead, which is why the zoomOut
    // count stays at 2.
    slider()->setValue(3);
    QCOMPARE(m_in->count(), 3);
    slider()->setValue(1);
    QCOMPARE(m_out->count(), 2);
    slider()->setValue(0);
    QCOMPARE(m_reset->count(), 1);
    QCOMPARE(m_out->count(), 2);
}

void TestCompactToolBar::stepsFromElsewhereEmitNothing()
{
    m_bar->stepFontSize(true);
    m_bar->stepFontSize(true);
    QCOMPARE(slider()->value(), 2);
    QCOMPARE(m_in->count() + m_out->count() + m_reset->count(), 0);
    // The step from 2 to 1 is silent, but the one that lands on 0 still emits zoomReset, even
    // though it came through stepFontSize().
    m_bar->stepFontSize(false);
    m_bar->stepFontSize(false);
    QCOMPARE(slider()->value(), 0);
    QCOMPARE(m_out->count(), 0);
    QCOMPARE(m_reset->count(), 1);
}

void TestCompactToolBar::stepsBeyondTheEndAreCounted()
{
    slider()->setValue(100);
    m_in->clear();
    // The slider stays at its maximum of 100, yet the step counts as 101. Moving to 99 is
    // therefore two steps down and gives two zoomOut signals.
    m_bar->stepFontSize(true);
    QCOMPARE(slider()->value(), 100);
    slider()->setValue(99);
    QCOMPARE(m_out->count(), 2);
    QCOMPARE(m_in->count(), 0);
}

void TestCompactToolBar::buttonsEmitTheirSignals_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<QByteArray>("signal");
    QTest::newRow("Translate") << "m_translateButton" << QByteArray(SIGNAL(translate()));
    QTest::newRow("switch") << "m_switchLanguageButton" << QByteArray(SIGNAL(switchLanguages()));
    QTest::newRow("spelling") << "m_spellCheckButton" << QByteArray(SIGNAL(showSpellCheckDialog()));
    QTest::newRow("undo") << "m_undoButton" << QByteArray(SIGNAL(undo()));
    QTest::newRow("redo") << "m_redoButton" << QByteArray(SIGNAL(redo()));
}

void TestCompactToolBar::buttonsEmitTheirSignals()
{
    QFETCH(QString, button);
    QFETCH(QByteArray, signal);
    // The string form of the spy takes the signature from the data row, so the SIGNAL() text there
    // must match a signal of the widget.
    QSignalSpy spy(m_bar, signal.constData());
    m_bar->show();
    QTest::mouseClick(m_bar->findChild<QToolButton *>(button), Qt::LeftButton);
    QCOMPARE(spy.count(), 1);
}

void TestCompactToolBar::languagesShowFlagOrAuto()
{
    QLabel *to = m_bar->findChild<QLabel *>(QStringLiteral("m_toLabel"));
    m_bar->setTargetLanguage(QStringLiteral("Automatic"), QStringLiteral("--"));
    QCOMPARE(to->text(), QStringLiteral("Auto"));
    QVERIFY(to->pixmap(Qt::ReturnByValue).isNull());
    m_bar->setTargetLanguage(QStringLiteral("German"), QStringLiteral("de"));
    QVERIFY(!to->pixmap(Qt::ReturnByValue).isNull());
    QCOMPARE(to->toolTip(), QStringLiteral("German"));
    m_bar->setUndoEnabled(false);
    QVERIFY(!m_bar->findChild<QToolButton *>(QStringLiteral("m_undoButton"))->isEnabled());
}

QTEST_MAIN(TestCompactToolBar)
#include "TestCompactToolBar.moc"
