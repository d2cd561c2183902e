#include "classic/RVApplication.h"
#include "classic/RVTextEdit.h"
#include "support/TallTextCases.h"

// rilvane-classic's pane, which takes rich text, lays every tall text of the
// table out, or refuses it.
class TestClassicTallTexts : public QObject
{
    Q_OBJECT

private slots:
    void tallTextIsLaidOutOrRefused_data();
    void tallTextIsLaidOutOrRefused();
};

void TestClassicTallTexts::tallTextIsLaidOutOrRefused_data()
{
    TallTextCases::addRows();
}

void TestClassicTallTexts::tallTextIsLaidOutOrRefused()
{
    QFETCH(int, index);
    TallTextCases::verifyCase(index, true);
}

RV_TALL_TEXT_MAIN(RVApplication, RVTextEdit, TestClassicTallTexts)
#include "TestClassicTallTexts.moc"
