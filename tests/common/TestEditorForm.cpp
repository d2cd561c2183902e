// The editor form that both programs share, built over a pane class of the
// test's own, as each program builds it over its own panes.

#include "FormPane.h"
#include "ui_RVEditorView.h"

#include <QtTest>

namespace {
// Moves the focus on as the Tab key does outside a text pane.
class FormWidget : public QWidget
{
public:
    using QWidget::focusNextChild;
};
}

class TestEditorForm : public QObject
{
    Q_OBJECT

private slots:
    void panesAreTheProgramsOwnClass();
    void keyboardReachesPanesAndTranslateOnly();
};

void TestEditorForm::panesAreTheProgramsOwnClass()
{
    QWidget widget;
    Ui::RVEditorView form;
    form.setupUi(&widget);

    QVERIFY(widget.findChild<RVTextEdit *>("sourceTextEdit"));
    QVERIFY(widget.findChild<RVTextEdit *>("targetTextEdit"));
    QCOMPARE(widget.findChildren<RVTextEdit *>().size(), 2);
}

// Moving on with the keyboard goes from the source pane to the translation
// pane to the Translate button and round again; the pop-ups and the check
// box are left to the mouse.
void TestEditorForm::keyboardReachesPanesAndTranslateOnly()
{
    FormWidget widget;
    Ui::RVEditorView form;
    form.setupUi(&widget);
    form.m_translateButton->setEnabled(true);
    widget.show();
    QVERIFY(QTest::qWaitForWindowExposed(&widget));

    form.sourceTextEdit->setFocus();
    QTRY_VERIFY(form.sourceTextEdit->hasFocus());
    QList<QWidget *> visited;
    for (int i = 0; i < 4; ++i) {
        widget.focusNextChild();
        visited << QApplication::focusWidget();
    }
    QCOMPARE(
        visited,
        QList<QWidget *>({ form.targetTextEdit, form.m_translateButton, form.sourceTextEdit, form.targetTextEdit }));
}

QTEST_MAIN(TestEditorForm)
#include "TestEditorForm.moc"
