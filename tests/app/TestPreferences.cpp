/*
 * Works the preferences dialog and its General page through their controls, found by object name,
 * and compares the outcome with the settings store. The store is emptied before each test and data
 * row, so a test that sets nothing first sees the defaults. Values travel from the store into the
 * controls on loading and go back only on applying, which OK does for the pages and Cancel does
 * not. The last test follows a stored font onward, through the application's change signal, into
 * the editor panes of an open window.
 */
#include "app/RVApplication.h"
#include "app/RVMainWindow.h"
#include "app/RVPreferencesDialog.h"
#include "common/RVGeneralPreferencePage.h"
#include "common/RVSettings.h"
#include "editor/RVTextEdit.h"
#include "support/ApplicationTestMain.h"

#include "omx/NetworkPreferencePage.h"
#include "omx/UpdatePreferencePage.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFontComboBox>
#include <QFontDatabase>
#include <QFontInfo>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSettings>
#include <QSpinBox>
#include <QStackedWidget>
#include <QtTest>

// The preferences dialog and its General page, driven as a user would.
class TestPreferences : public QObject
{
    Q_OBJECT

private slots:
    void init();

    void openingShowsGeneral();
    void selectingEntryShowsItsPage_data();
    void selectingEntryShowsItsPage();
    void generalPageLoadsStoredValues();
    void okAppliesEveryPage();
    void cancelStoresNothing();
    void failingPageKeepsDialogOpen();
    void applyWritesAllFiveEveryTime();
    void fontSize_data();
    void fontSize();
    void unknownStoredLanguage();
    void duplicateNameFoundAtFirstEntry();
    void formCells_data();
    void formCells();
    void classicForm();
    void acceptedSettingsReachTheWindow();

private:
    // The raw store behind RVSettings. The tests use it to read the keys of the network and update
    // pages and to see whether anything was written at all.
    QSettings *store() const { return RVSettings::instance()->settings(); }
    static QPushButton *button(QWidget *dialog, const QString &text);
    static void selectText(QComboBox *popup, const QString &text);
    // Families the machine has; the font box only offers those.
    static QString family(int index) { return QFontDatabase().families().value(index); }
};

void TestPreferences::init()
{
    // Removes every key, the network and update ones included. Tests that expect an empty store or
    // default values depend on this.
    store()->clear();
}

QPushButton *TestPreferences::button(QWidget *dialog, const QString &text)
{
    // The comparison is exact, so a mnemonic ampersand in a button's text would keep it from
    // matching. The result is null when no button has the text.
    for (QPushButton *candidate : dialog->findChildren<QPushButton *>()) {
        if (candidate->text() == text)
            return candidate;
    }
    return nullptr;
}

void TestPreferences::selectText(QComboBox *popup, const QString &text)
{
    const int index = popup->findText(text);
    // A failed check in a helper marks the test as failed but returns only from the helper; the
    // caller carries on with the selection unchanged.
    QVERIFY2(index >= 0, qPrintable(text));
    popup->setCurrentIndex(index);
}

void TestPreferences::openingShowsGeneral()
{
    RVPreferencesDialog dialog;
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));

    QListWidget *list = dialog.findChild<QListWidget *>();
    QStackedWidget *pages = dialog.findChild<QStackedWidget *>();
    QVERIFY(list && pages);
    QCOMPARE(dialog.windowTitle(), QStringLiteral("General"));
    QCOMPARE(list->currentRow(), 0);
    // The order of the pages is fixed here because other tests rely on it: row 1 is the network
    // page and row 2 the update page.
    QVERIFY(qobject_cast<RVGeneralPreferencePage *>(pages->currentWidget()));
    QVERIFY(qobject_cast<omx::NetworkPreferencePage *>(pages->widget(1)));
    QVERIFY(qobject_cast<omx::UpdatePreferencePage *>(pages->widget(2)));

    // Each entry is the page's own: its title, description and icon.
    const QStringList texts = { "General", "Network", "Updates" };
    QCOMPARE(list->count(), 3);
    for (int row = 0; row < 3; ++row) {
        const omx::PreferencesPage *page = dynamic_cast<omx::PreferencesPage *>(pages->widget(row));
        QVERIFY(page);
        QCOMPARE(list->item(row)->text(), texts.at(row));
        QCOMPARE(list->item(row)->text(), page->title());
        QCOMPARE(list->item(row)->toolTip(), page->description());
        // Neither icons nor pixmaps can be compared directly, so both are drawn at 48 and compared
        // as images.
        QCOMPARE(list->item(row)->icon().pixmap(48).toImage(), page->icon().pixmap(48).toImage());
    }
    QCOMPARE(list->movement(), QListView::Static);
    QCOMPARE(list->focusPolicy(), Qt::NoFocus);
    // With this constraint the layout holds the dialog at its size hint, so the dialog changes
    // size with the page shown and the user cannot stretch it.
    QCOMPARE(dialog.layout()->sizeConstraint(), QLayout::SetFixedSize);
    QVERIFY(button(&dialog, "OK")->isDefault());
}

void TestPreferences::selectingEntryShowsItsPage_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("title");

    // Row 0 is left out because it is already selected on opening, so a click on it would prove
    // nothing.
    QTest::newRow("network") << 1 << "Network";
    QTest::newRow("updates") << 2 << "Updates";
}

void TestPreferences::selectingEntryShowsItsPage()
{
    QFETCH(int, row);
    QFETCH(QString, title);

    RVPreferencesDialog dialog;
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QListWidget *list = dialog.findChild<QListWidget *>();
    QStackedWidget *pages = dialog.findChild<QStackedWidget *>();

    const QRect entry = list->visualItemRect(list->item(row));
    // visualItemRect answers in viewport coordinates, so the click has to go to the viewport and
    // not to the list widget around it.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, entry.center());
    QTRY_COMPARE(dialog.windowTitle(), title);
    QCOMPARE(pages->currentIndex(), row);
    QCOMPARE(dialog.size(), dialog.sizeHint());
    // Clicking never gives the list the focus.
    QVERIFY(!list->hasFocus());
}

void TestPreferences::generalPageLoadsStoredValues()
{
    {
        // Neither dialog in this test is shown, so the controls must be filled by the time the
        // constructor returns. The store is empty for this first one, which makes these the
        // default values.
        RVPreferencesDialog dialog;
        QCOMPARE(dialog.findChild<QComboBox *>("m_fromLanguageComboBox")->currentText(),
                 QStringLiteral("Detect language"));
        QCOMPARE(dialog.findChild<QComboBox *>("m_toLanguageComboBox")->currentText(), QStringLiteral("German"));
        // Without Calibri installed the box shows what the font resolves to.
        QCOMPARE(dialog.findChild<QFontComboBox *>("m_fontFamilyComboBox")->currentFont().family(),
                 QFontInfo(QFont(QStringLiteral("Calibri"))).family());
        QCOMPARE(dialog.findChild<QSpinBox *>("m_fontSizeSpinBox")->value(), 11);
        QVERIFY(dialog.findChild<QCheckBox *>("m_checkSpellingCheckBox")->isChecked());
        QVERIFY(dialog.findChild<QCheckBox *>("m_confirmQuitCheckBox")->isChecked());
    }

    RVSettings *settings = RVSettings::instance();
    // Languages, size and both check boxes are moved away from the defaults seen above, so a
    // control that ignored the store would be noticed.
    settings->setSourceLanguageIsoCode(QStringLiteral("fr"));
    settings->setTargetLanguageIsoCode(QStringLiteral("ja"));
    settings->setEditorFontFamily(family(1));
    settings->setEditorFontSize(15);
    settings->setSpellCheck(false);
    settings->setConfirmOnQuit(false);
    RVPreferencesDialog dialog;
    QCOMPARE(dialog.findChild<QComboBox *>("m_fromLanguageComboBox")->currentText(), QStringLiteral("French"));
    QCOMPARE(dialog.findChild<QComboBox *>("m_toLanguageComboBox")->currentText(), QStringLiteral("Japanese"));
    QCOMPARE(dialog.findChild<QFontComboBox *>("m_fontFamilyComboBox")->currentFont().family(), family(1));
    QCOMPARE(dialog.findChild<QSpinBox *>("m_fontSizeSpinBox")->value(), 15);
    QVERIFY(!dialog.findChild<QCheckBox *>("m_checkSpellingCheckBox")->isChecked());
    QVERIFY(!dialog.findChild<QCheckBox *>("m_confirmQuitCheckBox")->isChecked());
}

void TestPreferences::okAppliesEveryPage()
{
    RVPreferencesDialog dialog;
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    selectText(dialog.findChild<QComboBox *>("m_fromLanguageComboBox"), QStringLiteral("English"));
    selectText(dialog.findChild<QComboBox *>("m_toLanguageComboBox"), QStringLiteral("Italian"));
    dialog.findChild<QFontComboBox *>("m_fontFamilyComboBox")->setCurrentFont(QFont(family(2)));
    QSpinBox *size = dialog.findChild<QSpinBox *>("m_fontSizeSpinBox");
    // Selecting the number first makes the typed digits replace the default 11 instead of being
    // added to it.
    size->selectAll();
    QTest::keyClicks(size, QStringLiteral("14"));
    QTest::mouseClick(dialog.findChild<QCheckBox *>("m_checkSpellingCheckBox"), Qt::LeftButton);
    dialog.findChild<QRadioButton *>("m_noProxyButton")->setChecked(true);
    QCheckBox *automatic = dialog.findChild<QCheckBox *>("m_automaticCheckBox");
    // The box is flipped from whatever it shows, so the test holds for either default.
    const bool automaticBefore = automatic->isChecked();
    automatic->setChecked(!automaticBefore);

    QTest::mouseClick(button(&dialog, "OK"), Qt::LeftButton);
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    QVERIFY(!dialog.isVisible());

    RVSettings *settings = RVSettings::instance();
    QCOMPARE(settings->sourceLanguageIsoCode(), QStringLiteral("en"));
    QCOMPARE(settings->targetLanguageIsoCode(), QStringLiteral("it"));
    QCOMPARE(settings->editorFontFamily(), family(2));
    QCOMPARE(settings->editorFontSize(), 14);
    QVERIFY(!settings->spellCheck());
    // This box was not touched, so applying must write back the value that was loaded.
    QVERIFY(settings->confirmOnQuit());
    QCOMPARE(store()->value("/network/proxyMode").toInt(), int(omx::NetworkPreferencePage::NoProxy));
    QCOMPARE(store()->value("/update/checkAutomatically").toBool(), !automaticBefore);
}

void TestPreferences::cancelStoresNothing()
{
    {
        RVPreferencesDialog dialog;
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        selectText(dialog.findChild<QComboBox *>("m_toLanguageComboBox"), QStringLiteral("Spanish"));
        QTest::mouseClick(dialog.findChild<QCheckBox *>("m_confirmQuitCheckBox"), Qt::LeftButton);
        dialog.findChild<QRadioButton *>("m_noProxyButton")->setChecked(true);

        QTest::mouseClick(button(&dialog, "Cancel"), Qt::LeftButton);
        QCOMPARE(dialog.result(), int(QDialog::Rejected));
        QVERIFY(!dialog.isVisible());
        // Not a single key may exist: neither opening the dialog nor changing its controls writes
        // anything, not even the defaults.
        QVERIFY(store()->allKeys().isEmpty());
    }
    // A new dialog loads from the store again, so it shows German and not the Spanish that was
    // dropped.
    RVPreferencesDialog again;
    QCOMPARE(again.findChild<QComboBox *>("m_toLanguageComboBox")->currentText(), QStringLiteral("German"));
    QVERIFY(again.findChild<QCheckBox *>("m_confirmQuitCheckBox")->isChecked());
}

void TestPreferences::failingPageKeepsDialogOpen()
{
    RVPreferencesDialog dialog;
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QListWidget *list = dialog.findChild<QListWidget *>();
    selectText(dialog.findChild<QComboBox *>("m_toLanguageComboBox"), QStringLiteral("Dutch"));
    dialog.findChild<QRadioButton *>("m_manualProxyButton")->setChecked(true);
    // A manual proxy with an empty host is what the network page refuses, which gives this test
    // its failing page.
    dialog.findChild<QLineEdit *>("m_hostEdit")->clear();
    QCheckBox *automatic = dialog.findChild<QCheckBox *>("m_automaticCheckBox");
    const bool automaticBefore = automatic->isChecked();
    automatic->setChecked(!automaticBefore);

    QTest::mouseClick(button(&dialog, "OK"), Qt::LeftButton);
    QVERIFY(dialog.isVisible());
    // Rejected is also the value a QDialog starts with. Together with the dialog still being
    // visible, it means here that accept has not run, not that the dialog was cancelled.
    QCOMPARE(dialog.result(), int(QDialog::Rejected));
    // The dialog turns to the page that failed, so the user lands where the correction is needed.
    QCOMPARE(list->currentRow(), 1);
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Network"));
    // The pages that did apply keep what they stored.
    QCOMPARE(RVSettings::instance()->targetLanguageIsoCode(), QStringLiteral("nl"));
    // The update page comes after the failing network page and is still applied: one refusal does
    // not stop the rest. The refusing page itself leaves no proxy mode behind.
    QCOMPARE(store()->value("/update/checkAutomatically").toBool(), !automaticBefore);
    QVERIFY(!store()->contains("/network/proxyMode"));

    QTest::keyClicks(dialog.findChild<QLineEdit *>("m_hostEdit"), QStringLiteral("proxy.example.org"));
    QTest::mouseClick(button(&dialog, "OK"), Qt::LeftButton);
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    QVERIFY(!dialog.isVisible());
    QCOMPARE(store()->value("/network/proxyMode").toInt(), int(omx::NetworkPreferencePage::ManualProxy));
}

void TestPreferences::applyWritesAllFiveEveryTime()
{
    // Used without the dialog, the page has to be told to load. Loading alone must leave the store
    // empty.
    RVGeneralPreferencePage page(nullptr);
    page.loadSettings();
    QVERIFY(store()->allKeys().isEmpty());
    QVERIFY(page.applySettings());
    QStringList keys = store()->allKeys();
    keys.sort();
    // All six keys appear although no control was changed, so applying does not skip values equal
    // to the defaults. The list is sorted first to make the comparison independent of the store's
    // order.
    QCOMPARE(keys,
             QStringList() << "pref/confirmOnQuit"
                           << "pref/editorFontFamily"
                           << "pref/editorFontSize"
                           << "pref/sourceLanguageIsoCode"
                           << "pref/spellCheck"
                           << "pref/targetLanguageIsoCode");
    // This is the code stored for the "Detect language" entry, which the source box shows by
    // default.
    QCOMPARE(RVSettings::instance()->sourceLanguageIsoCode(), QStringLiteral("--"));
    QCOMPARE(RVSettings::instance()->targetLanguageIsoCode(), QStringLiteral("de"));

    QCOMPARE(page.title(), QStringLiteral("General"));
    QCOMPARE(page.description(), QStringLiteral("General settings."));
    QVERIFY(!page.icon().isNull());
}

void TestPreferences::fontSize_data()
{
    QTest::addColumn<int>("stored");
    QTest::addColumn<int>("typed");
    QTest::addColumn<int>("expected");

    QTest::newRow("new size") << 11 << 20 << 20;
    // A typed value of -1 means that the spin box is left alone. The stored 120 is shown as 99,
    // and applying writes 99 back even though the user changed nothing.
    QTest::newRow("above the range shows and stores 99") << 120 << -1 << 99;
    // The 0 is not stored as a size; the 13 that was loaded with the font stays.
    QTest::newRow("zero keeps the font's size") << 13 << 0 << 13;
}

// Only the size changes: the family is the font box's, the size the spin box's.
void TestPreferences::fontSize()
{
    QFETCH(int, stored);
    QFETCH(int, typed);
    QFETCH(int, expected);

    RVSettings::instance()->setEditorFontFamily(family(1));
    RVSettings::instance()->setEditorFontSize(stored);
    RVGeneralPreferencePage page(nullptr);
    page.loadSettings();
    QSpinBox *size = page.findChild<QSpinBox *>("m_fontSizeSpinBox");
    QCOMPARE(size->value(), qMin(stored, 99));
    if (typed >= 0)
        size->setValue(typed);
    QVERIFY(page.applySettings());
    QCOMPARE(RVSettings::instance()->editorFontFamily(), family(1));
    QCOMPARE(RVSettings::instance()->editorFontSize(), expected);
}

void TestPreferences::unknownStoredLanguage()
{
    RVSettings::instance()->setTargetLanguageIsoCode(QStringLiteral("xx"));
    RVGeneralPreferencePage page(nullptr);
    page.loadSettings();
    // No entry matches the unknown code, so the box has no selection. Applying then replaces "xx"
    // with an empty string, even if the user never touched the box.
    QCOMPARE(page.findChild<QComboBox *>("m_toLanguageComboBox")->currentIndex(), -1);
    QVERIFY(page.applySettings());
    // What the catalogue gives an empty language.
    QCOMPARE(RVSettings::instance()->targetLanguageIsoCode(), QString());
}

// Loading searches the entries from the top, so a later entry of the same
// name is never taken for the stored language.
void TestPreferences::duplicateNameFoundAtFirstEntry()
{
    RVGeneralPreferencePage page(nullptr);
    QComboBox *to = page.findChild<QComboBox *>("m_toLanguageComboBox");
    const int german = to->findText(QStringLiteral("German"));
    QVERIFY(german >= 0);
    // The extra entry reads German but carries Italian's data. If loading picked it, the index
    // would be that of the last entry and not the first German one. It has to be added before
    // loadSettings, which does the search.
    to->addItem(QStringLiteral("German"), to->itemData(to->findText(QStringLiteral("Italian"))));
    page.loadSettings();
    QCOMPARE(to->currentIndex(), german);
    QVERIFY(page.applySettings());
    QCOMPARE(RVSettings::instance()->targetLanguageIsoCode(), QStringLiteral("de"));
}

void TestPreferences::formCells_data()
{
    QTest::addColumn<bool>("classic");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("field");
    QTest::addColumn<bool>("indented");

    QTest::newRow("fields beside their captions, flush under the heading") << false << "label_3"
                                                                           << "m_fromLanguageComboBox" << false;
    QTest::newRow("classic: fields beside their captions, indented under the heading")
        << true << "label_4"
        << "m_toLanguageComboBox" << true;
}

// Where the form puts things, as a user sees them: each field on its
// caption's line and right of it; the classic form indents the captions
// under headings that run across the page.
void TestPreferences::formCells()
{
    QFETCH(bool, classic);
    QFETCH(QString, caption);
    QFETCH(QString, field);
    QFETCH(bool, indented);

    RVGeneralPreferencePage page(nullptr, classic ? RVEdition::Classic : RVEdition::Current);
    // Positions mean something only after the layout has run, so the page is given its preferred
    // size and shown before anything is measured.
    page.resize(page.sizeHint());
    page.show();
    QVERIFY(QTest::qWaitForWindowExposed(&page));
    const auto where = [&page](const QString &name) {
        // All rectangles are mapped to the page, so they can be compared whatever parent a widget
        // has. An unknown name gives a null rectangle, which the validity check below turns into a
        // failure.
        QWidget *widget = page.findChild<QWidget *>(name);
        return widget ? QRect(widget->mapTo(&page, QPoint(0, 0)), widget->size()) : QRect();
    };
    const QRect heading = where(QStringLiteral("m_defaultLanguageLabel"));
    const QRect label = where(caption);
    const QRect box = where(field);
    QVERIFY(heading.isValid() && label.isValid() && box.isValid());
    QVERIFY(box.left() > label.right());
    // Same line means that the caption's centre lies within the field's height. A field with top
    // 40 and height 24 ends at 63, so a caption centred at 52 passes and one at 70 does not.
    QVERIFY(box.top() <= label.center().y() && label.center().y() <= box.bottom());
    // Checks both directions: the classic caption must start to the right of the heading, the
    // current one must not.
    QCOMPARE(label.left() > heading.left(), indented);
    if (classic) {
        QVERIFY(heading.right() >= box.right());
        QCOMPARE(where(QStringLiteral("m_saveLabel")).left(), heading.left());
        QVERIFY(where(QStringLiteral("line_2")).width() >= box.right() - heading.left());
    }
}

void TestPreferences::classicForm()
{
    RVGeneralPreferencePage current(nullptr);
    RVGeneralPreferencePage page(nullptr, RVEdition::Classic);
    QCOMPARE(page.description(), QStringLiteral("General application settings."));
    QCOMPARE(page.findChild<QLabel *>("m_defaultLanguageLabel")->text(), QStringLiteral("Default Languages"));
    QCOMPARE(page.findChild<QCheckBox *>("m_confirmQuitCheckBox")->text(),
             QStringLiteral("Confirm unsaved changes when closing"));
    QVERIFY(current.findChild<QLabel *>("label_7")->alignment() & Qt::AlignRight);
    // Compared with a fresh label instead of a named alignment: the classic form must leave this
    // caption at Qt's default, while the current form aligns it right.
    QCOMPARE(page.findChild<QLabel *>("label_7")->alignment(), QLabel().alignment());
}

void TestPreferences::acceptedSettingsReachTheWindow()
{
    // The scoped pointer deletes the window when the test ends, also when a check returns early.
    QScopedPointer<QMainWindow> window(RVApplication::instance()->newMainWindow());
    QVERIFY(window);
    QFont font(family(0));
    font.setPointSize(17);
    RVSettings::instance()->setEditorFont(font);
    // Storing the font is not taken to reach open windows by itself; the signal is sent by hand,
    // as no dialog is involved here.
    emit RVApplication::instance()->notifySettingsChanged();
    const QList<RVTextEdit *> panes = window->findChildren<RVTextEdit *>();
    // The count comes first, because the loop below would pass without checking anything if no
    // pane were found.
    QCOMPARE(panes.size(), 2);
    for (RVTextEdit *pane : panes)
        QCOMPARE(pane->font().pointSize(), 17);
}

RV_APPLICATION_TEST_MAIN(TestPreferences)
#include "TestPreferences.moc"
