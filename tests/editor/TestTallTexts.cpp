#include "editor/RVTextEdit.h"
#include "support/TallTextCases.h"

#include <QApplication>

// rilvane's pane lays every tall text of the table out, or refuses it.
class TestTallTexts : public QObject
{
    Q_OBJECT

private slots:
    void tallTextIsLaidOutOrRefused_data();
    void tallTextIsLaidOutOrRefused();
};

void TestTallTexts::tallTextIsLaidOutOrRefused_data()
{
    TallTextCases::addRows();
}

void TestTallTexts::tallTextIsLaidOutOrRefused()
{
    QFETCH(int, index);
    TallTextCases::verifyCase(index, false);
}

RV_TALL_TEXT_MAIN(QApplication, RVTextEdit, TestTallTexts)
#include "TestTallTexts.moc"
