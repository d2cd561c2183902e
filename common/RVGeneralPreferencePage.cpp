/*
 * Sets up the General preference page and moves its values between the widgets and RVSettings. The
 * constructor builds the same generated form for every edition, then lets RVEditionTraits
 * rearrange it and replace some texts. It also fills the language pop-ups, which must happen
 * before loadSettings() can select an entry in them. Edits stay in the widgets until
 * applySettings() writes them back.
 */
#include "common/RVGeneralPreferencePage.h"

#include "common/RVEditionTraits.h"
#include "ui_RVGeneralPreferencePage.h"

#include "common/RVLanguageManager.h"
#include "common/RVSettings.h"

#include "omx/WebLanguage.h"

#include <QGridLayout>

namespace {

// rilvane-classic's form: the section captions span the page, an indent fills
// column 0 beside each pair of fields, the field captions keep the label's own
// alignment in column 1 and the fields take columns 2-3.
void arrangeClassicForm(Ui_RVGeneralPreferencePage *ui)
{
    QGridLayout *grid = ui->gridLayout;
    // Row, column and spans as addWidget() takes them: m_fromLanguageComboBox at 1, 2, 1, 2 sits
    // in row 1 and covers columns 2 and 3. Widgets not listed stay where setupUi() put them.
    const struct {
        QWidget *widget;
        int row, column, rowSpan, columnSpan;
    } cells[] = {
        { ui->m_defaultLanguageLabel, 0, 0, 1, 4 },
        { ui->label_3, 1, 1, 1, 1 },
        { ui->m_fromLanguageComboBox, 1, 2, 1, 2 },
        { ui->label_4, 2, 1, 1, 1 },
        { ui->m_toLanguageComboBox, 2, 2, 1, 2 },
        { ui->m_fontLabel, 4, 0, 1, 4 },
        { ui->label_7, 5, 1, 1, 1 },
        { ui->m_fontFamilyComboBox, 5, 2, 1, 2 },
        { ui->label_8, 6, 1, 1, 1 },
        { ui->m_fontSizeSpinBox, 6, 2, 1, 1 },
        { ui->m_spellingLabel, 8, 0, 1, 4 },
        { ui->m_saveLabel, 11, 0, 1, 4 },
    };
    for (const auto &cell : cells) {
        // Takes the widget out of the grid only; it keeps its parent and can go straight into its
        // new cell.
        grid->removeWidget(cell.widget);
        grid->addWidget(cell.widget, cell.row, cell.column, cell.rowSpan, cell.columnSpan);
    }
    // A temporary label supplies the default alignment, which replaces the one set in the form.
    for (QLabel *caption : { ui->label_3, ui->label_4, ui->label_7, ui->label_8 })
        caption->setAlignment(QLabel().alignment());

    // The fields reach the right edge, so the spacers behind them go; two
    // of them become the indents.
    grid->removeItem(ui->spacer_2);
    // removeItem() hands the spacer to the caller, so it is deleted here, and the pointer is
    // cleared because ui outlives it.
    delete ui->spacer_2;
    ui->spacer_2 = nullptr;
    // spacer_1 indents rows 1 and 2, the languages, and spacer_3 rows 5 and 6, the font. spacer_4
    // fills column 3 beside the size field, which takes only column 2.
    const struct {
        QSpacerItem *spacer;
        int row, column, rowSpan;
    } spacers[] = {
        { ui->spacer_1, 1, 0, 2 },
        { ui->spacer_3, 5, 0, 2 },
        { ui->spacer_4, 6, 3, 1 },
        { ui->spacer_7, 13, 2, 1 },
    };
    for (const auto &place : spacers) {
        grid->removeItem(place.spacer);
        // The grid owns the spacer again from here on.
        grid->addItem(place.spacer, place.row, place.column, place.rowSpan, 1);
    }
    ui->spacer_1->changeSize(20, 20, QSizePolicy::Expanding, QSizePolicy::Minimum);
    ui->spacer_3->changeSize(20, 20, QSizePolicy::Expanding, QSizePolicy::Minimum);
}

// Entries are matched by the name the catalogue gives the stored code; an
// unknown code leaves the pop-up without a current entry.
void selectLanguage(QComboBox *popup, const QString &isoCode)
{
    const omx::WebLanguage language = omx::WebLanguageManager::instance()->languageWithISOCode(isoCode);
    popup->setCurrentIndex(popup->findText(language.name(), Qt::MatchExactly | Qt::MatchCaseSensitive));
}

// Relies on each entry carrying its WebLanguage under Qt::UserRole. Without a current entry the
// data is an invalid QVariant, and value() gives a default-constructed WebLanguage.
omx::WebLanguage selectedLanguage(const QComboBox *popup)
{
    return popup->currentData(Qt::UserRole).value<omx::WebLanguage>();
}

}

RVGeneralPreferencePage::RVGeneralPreferencePage(QWidget *parent, RVEdition edition)
    : QWidget(parent)
    , ui(new Ui_RVGeneralPreferencePage)
    , m_edition(edition)
{
    ui->setupUi(this);
    const RVEditionTraits &traits = RVEditionTraits::of(m_edition);
    // Has to follow setupUi(), which creates the grid, widgets and spacers it moves.
    if (traits.olderGeneralPageLayout)
        arrangeClassicForm(ui);
    // A null text in the traits keeps the form's own. tr() looks the text up in this class's
    // context, so its translations must be filed there.
    if (traits.defaultLanguagesLabel)
        ui->m_defaultLanguageLabel->setText(tr(traits.defaultLanguagesLabel));
    if (traits.confirmQuitText)
        ui->m_confirmQuitCheckBox->setText(tr(traits.confirmQuitText));
    RVLanguageManager *languages = RVLanguageManager::instance();
    languages->populatePopup(ui->m_fromLanguageComboBox, true);
    languages->populatePopup(ui->m_toLanguageComboBox, false);
}

RVGeneralPreferencePage::~RVGeneralPreferencePage()
{
    // Frees only the struct of pointers; the widgets are children of the page and go with it.
    delete ui;
}

QString RVGeneralPreferencePage::title() const
{
    return tr("General");
}

QString RVGeneralPreferencePage::description() const
{
    return tr(RVEditionTraits::of(m_edition).generalPageDescription);
}

QIcon RVGeneralPreferencePage::icon() const
{
    return QIcon(QString::fromLatin1(RVEditionTraits::of(m_edition).generalPageIcon));
}

void RVGeneralPreferencePage::loadSettings()
{
    const RVSettings *settings = RVSettings::instance();
    selectLanguage(ui->m_fromLanguageComboBox, settings->sourceLanguageIsoCode());
    selectLanguage(ui->m_toLanguageComboBox, settings->targetLanguageIsoCode());
    const QFont font = settings->editorFont();
    ui->m_fontFamilyComboBox->setCurrentFont(font);
    // pointSize() is -1 for a font sized in pixels; the spin box then shows its minimum.
    ui->m_fontSizeSpinBox->setValue(font.pointSize());
    ui->m_checkSpellingCheckBox->setChecked(settings->spellCheck());
    ui->m_confirmQuitCheckBox->setChecked(settings->confirmOnQuit());
}

bool RVGeneralPreferencePage::applySettings()
{
    const omx::WebLanguage source = selectedLanguage(ui->m_fromLanguageComboBox);
    const omx::WebLanguage target = selectedLanguage(ui->m_toLanguageComboBox);
    // The family box supplies the whole font; only the size comes from the spin box.
    QFont font = ui->m_fontFamilyComboBox->currentFont();
    // QFont ignores a size of 0 and keeps the size it had.
    font.setPointSize(ui->m_fontSizeSpinBox->value());

    RVSettings *settings = RVSettings::instance();
    settings->setSourceLanguageIsoCode(source.isoCode());
    settings->setTargetLanguageIsoCode(target.isoCode());
    settings->setEditorFont(font);
    settings->setSpellCheck(ui->m_checkSpellingCheckBox->isChecked());
    settings->setConfirmOnQuit(ui->m_confirmQuitCheckBox->isChecked());
    // No field is checked or refused here, so the result is the same for any input.
    return true;
}
