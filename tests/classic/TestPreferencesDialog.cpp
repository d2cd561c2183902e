/*
 * Drives RVPreferencesDialog through its child widgets: entries are picked, controls changed and
 * OK or Cancel clicked, and the outcome is read from the settings store, UpdateService and the
 * dialog itself. Where a test needs a visible dialog it uses show(), which returns at once, so the
 * test can go on to click and check. The store is emptied before each test, so stored values come
 * from that test alone. The tests count on the page order General, Network, Update, at indexes 0,
 * 1 and 2.
 */
#include "classic/RVApplication.h"
#include "classic/RVPreferencesDialog.h"
#include "common/RVGeneralPreferencePage.h"
#include "common/RVSettings.h"
#include "support/ApplicationTestMain.h"

#include "omx/NetworkPreferencePage.h"
#include "omx/UpdatePreferencePage.h"
#include "omx/UpdateService.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSettings>
#include <QStackedWidget>
#include <QtTest>

// rilvane-classic's preferences, driven as a user would.
class TestPreferencesDialog : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void pagesInOrderWithTheirOwnEntries();
    void openingShowsGeneralUnderItsEntryText();
    void choosingEntryShowsItsPage();
    void okStoresEveryPage();
    void cancelStoresNothing();
    void onlyNetworkFailingKeepsDialogOnIt();
    void linesUpPagesAboveButtons();

private:
    QSettings *store() const { return RVSettings::instance()->settings(); }
    static QPushButton *button(QWidget *dialog, const QString &text);
    static void selectText(QComboBox *popup, const QString &text);
};

void TestPreferencesDialog::init()
{
    store()->clear();
}

// Searches all levels below the dialog and compares the whole text, so a mnemonic ampersand in a
// label would prevent a match. Gives null when no button fits.
QPushButton *TestPreferencesDialog::button(QWidget *dialog, const QString &text)
{
    for (QPushButton *candidate : dialog->findChildren<QPushButton *>()) {
        if (candidate->text() == text)
            return candidate;
    }
    return nullptr;
}

void TestPreferencesDialog::selectText(QComboBox *popup, const QString &text)
{
    const int index = popup->findText(text);
    // findText() gives -1 for a text that is not in the popup. The check stops here with that text
    // in the message, before setCurrentIndex(-1) could clear the selection.
    QVERIFY2(index >= 0, qPrintable(text));
    popup->setCurrentIndex(index);
}

void TestPreferencesDialog::pagesInOrderWithTheirOwnEntries()
{
    RVPreferencesDialog dialog;
    QListWidget *list = dialog.findChild<QListWidget *>();
    QStackedWidget *pages = dialog.findChild<QStackedWidget *>();
    QVERIFY(list && pages);
    QCOMPARE(list->count(), 3);
    QCOMPARE(pages->count(), 3);

    RVGeneralPreferencePage *general = qobject_cast<RVGeneralPreferencePage *>(pages->widget(0));
    QVERIFY(general);
    QVERIFY(qobject_cast<omx::NetworkPreferencePage *>(pages->widget(1)));
    QVERIFY(qobject_cast<omx::UpdatePreferencePage *>(pages->widget(2)));
    // The classic form of the General page.
    QCOMPARE(general->description(), QStringLiteral("General application settings."));

    // Text and tool tip are compared with the page at the same index, so a list and a stack in
    // different orders would fail. An entry without an icon would give a null pixmap.
    for (int row = 0; row < 3; ++row) {
        const omx::PreferencesPage *page = dynamic_cast<omx::PreferencesPage *>(pages->widget(row));
        QListWidgetItem *item = list->item(row);
        QCOMPARE(item->text(), page->title());
        QCOMPARE(item->toolTip(), page->description());
        QVERIFY(!item->icon().pixmap(60, 60).isNull());
    }
    QCOMPARE(list->iconSize(), QSize(60, 60));
}

void TestPreferencesDialog::openingShowsGeneralUnderItsEntryText()
{
    RVPreferencesDialog dialog;
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QListWidget *list = dialog.findChild<QListWidget *>();
    QStackedWidget *pages = dialog.findChild<QStackedWidget *>();
    QCOMPARE(list->currentRow(), 0);
    QCOMPARE(pages->currentIndex(), 0);
    QCOMPARE(dialog.windowTitle(), list->item(0)->text());
    QVERIFY(dialog.windowTitle() != QStringLiteral("Preferences"));
}

void TestPreferencesDialog::choosingEntryShowsItsPage()
{
    RVPreferencesDialog dialog;
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QListWidget *list = dialog.findChild<QListWidget *>();
    QStackedWidget *pages = dialog.findChild<QStackedWidget *>();
    // Row 0 is already current when the dialog opens, so clicking it first would prove nothing.
    // Going 2, 1, 0 makes each click a real change.
    for (int row : { 2, 1, 0 }) {
        QListWidgetItem *item = list->item(row);
        // The click goes to the viewport because visualItemRect() gives its rectangle in viewport
        // coordinates.
        QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, list->visualItemRect(item).center());
        QCOMPARE(list->currentRow(), row);
        QCOMPARE(pages->currentIndex(), row);
        QCOMPARE(dialog.windowTitle(), item->text());
    }
}

// Changes at least one control on each page, so a page left out when storing would show. The
// language is picked by its visible name and stored as a code: Italian becomes it. The confirm box
// starts checked with an empty store, so one click turns it off.
void TestPreferencesDialog::okStoresEveryPage()
{
    RVPreferencesDialog dialog;
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    selectText(dialog.findChild<QComboBox *>("m_toLanguageComboBox"), QStringLiteral("Italian"));
    QTest::mouseClick(dialog.findChild<QCheckBox *>("m_confirmQuitCheckBox"), Qt::LeftButton);
    dialog.findChild<QRadioButton *>("m_noProxyButton")->setChecked(true);
    QCheckBox *automatic = dialog.findChild<QCheckBox *>("m_automaticCheckBox");
    // The start value is read and then inverted, so the check holds whichever way the setting
    // stood before.
    const bool automaticBefore = automatic->isChecked();
    automatic->setChecked(!automaticBefore);

    QTest::mouseClick(button(&dialog, "OK"), Qt::LeftButton);
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    QVERIFY(!dialog.isVisible());
    QCOMPARE(RVSettings::instance()->targetLanguageIsoCode(), QStringLiteral("it"));
    QVERIFY(!RVSettings::instance()->confirmOnQuit());
    QCOMPARE(store()->value("/network/proxyMode").toInt(), int(omx::NetworkPreferencePage::NoProxy));
    QCOMPARE(omx::UpdateService::automaticCheck(), !automaticBefore);
}

void TestPreferencesDialog::cancelStoresNothing()
{
    {
        RVPreferencesDialog dialog;
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        selectText(dialog.findChild<QComboBox *>("m_toLanguageComboBox"), QStringLiteral("Spanish"));
        QTest::mouseClick(dialog.findChild<QCheckBox *>("m_checkSpellingCheckBox"), Qt::LeftButton);
        dialog.findChild<QRadioButton *>("m_noProxyButton")->setChecked(true);
        QTest::mouseClick(button(&dialog, "Cancel"), Qt::LeftButton);
        QCOMPARE(dialog.result(), int(QDialog::Rejected));
        QVERIFY(!dialog.isVisible());
        // The store was empty at the start, so this also shows that merely opening the dialog
        // writes no defaults into it.
        QVERIFY(store()->allKeys().isEmpty());
    }
    // A new dialog reads its values afresh, and with nothing stored it shows the defaults, not the
    // Spanish and the unchecked box of the cancelled one.
    RVPreferencesDialog again;
    QCOMPARE(again.findChild<QComboBox *>("m_toLanguageComboBox")->currentText(), QStringLiteral("German"));
    QVERIFY(again.findChild<QCheckBox *>("m_checkSpellingCheckBox")->isChecked());
}

// A manual proxy with an empty host is what the Network page refuses. The Update page comes after
// it and still stores its value, so storing must go on past a page that fails, and only then is
// the failing page brought to the front.
void TestPreferencesDialog::onlyNetworkFailingKeepsDialogOnIt()
{
    RVPreferencesDialog dialog;
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QListWidget *list = dialog.findChild<QListWidget *>();
    selectText(dialog.findChild<QComboBox *>("m_toLanguageComboBox"), QStringLiteral("Dutch"));
    dialog.findChild<QRadioButton *>("m_manualProxyButton")->setChecked(true);
    dialog.findChild<QLineEdit *>("m_hostEdit")->clear();
    QCheckBox *automatic = dialog.findChild<QCheckBox *>("m_automaticCheckBox");
    const bool automaticBefore = automatic->isChecked();
    automatic->setChecked(!automaticBefore);

    QTest::mouseClick(button(&dialog, "OK"), Qt::LeftButton);
    QVERIFY(dialog.isVisible());
    // Rejected is also the result of a dialog that has not been closed yet, so this line shows
    // only that OK did not accept it; isVisible() shows that it is still open.
    QCOMPARE(dialog.result(), int(QDialog::Rejected));
    QCOMPARE(list->currentRow(), 1);
    QCOMPARE(dialog.findChild<QStackedWidget *>()->currentIndex(), 1);
    QCOMPARE(dialog.windowTitle(), list->item(1)->text());
    // The other two pages stored their values all the same.
    QCOMPARE(RVSettings::instance()->targetLanguageIsoCode(), QStringLiteral("nl"));
    QCOMPARE(omx::UpdateService::automaticCheck(), !automaticBefore);
    QVERIFY(!store()->contains("/network/proxyMode"));
}

void TestPreferencesDialog::linesUpPagesAboveButtons()
{
    RVPreferencesDialog dialog;
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QListWidget *list = dialog.findChild<QListWidget *>();
    QPushButton *ok = button(&dialog, "OK");
    QPushButton *cancel = button(&dialog, "Cancel");
    QVERIFY(ok && cancel);
    QVERIFY(ok->isDefault());
    QVERIFY(cancel->x() < ok->x());
    QFrame *line = nullptr;
    // The list and the page stack are frames too, so the shape picks out the line, and looking at
    // direct children only keeps lines inside the pages out of the search.
    for (QFrame *frame : dialog.findChildren<QFrame *>(QString(), Qt::FindDirectChildrenOnly)) {
        if (frame->frameShape() == QFrame::HLine)
            line = frame;
    }
    QVERIFY(line);
    // The list and the page above the line, the buttons below it; the page
    // is wider than the list beside it, so nothing is clipped.
    const QWidget *page = dialog.findChild<QStackedWidget *>();
    QVERIFY(list->geometry().bottom() < line->geometry().top());
    QVERIFY(line->geometry().bottom() < ok->geometry().top());
    // The corner of the page is mapped to dialog coordinates, so the comparison holds even if the
    // stack sits inside another widget.
    QVERIFY(page->mapTo(&dialog, QPoint(0, 0)).x() > list->geometry().right());
    QVERIFY(page->width() >= page->sizeHint().width());
}

RV_APPLICATION_TEST_MAIN(TestPreferencesDialog)
#include "TestPreferencesDialog.moc"
