/*
 * Moves the general settings between RVSettings and the widgets of one preference page. The
 * constructor fills both language pop-ups, which loadSettings() needs before it can select an
 * entry, and applySettings() reads back the language objects stored with those entries. Until
 * applySettings() runs, changes live in the widgets only. The edition affects texts and the icon,
 * not which settings are loaded or stored.
 */
#include "RVGeneralPreferencePage.h"
#include "ui_RVGeneralPreferencePage.h"

#include "RVLanguageManager.h"
#include "RVSettings.h"

#include "omx/WebLanguage.h"

namespace {

// Entries are matched by the name the catalogue gives the stored code; an
// unknown code leaves the pop-up without a current entry.
void selectLanguage(QComboBox *popup, const QString &isoCode)
{
    const omx::WebLanguage language = omx::WebLanguageManager::instance()->languageWithISOCode(isoCode);
    popup->setCurrentIndex(popup->findText(language.name(), Qt::MatchExactly | Qt::MatchCaseSensitive));
}

omx::WebLanguage selectedLanguage(const QComboBox *popup)
{
    // Without a current entry the data is an invalid variant, and value() then gives a
    // default-constructed language, whose code applySettings() passes on.
    return popup->currentData(Qt::UserRole).value<omx::WebLanguage>();
}

}

RVGeneralPreferencePage::RVGeneralPreferencePage(QWidget *parent, RVEdition edition)
    : QWidget(parent)
    , ui(new Ui_RVGeneralPreferencePage)
    , m_edition(edition)
{
    ui->setupUi(this);
    // The form's own texts suit the other edition. They are replaced after setupUi(), which
    // creates the widgets and sets those texts.
    if (m_edition == RVEdition::Classic) {
        ui->m_defaultLanguageLabel->setText(tr("Default Languages"));
        ui->m_confirmQuitCheckBox->setText(tr("Confirm unsaved changes when closing"));
    }
    RVLanguageManager *languages = RVLanguageManager::instance();
    languages->populatePopup(ui->m_fromLanguageComboBox, true);
    languages->populatePopup(ui->m_toLanguageComboBox, false);
}

RVGeneralPreferencePage::~RVGeneralPreferencePage()
{
    // The form object is no QObject and has no parent to delete it; the widgets it points to are
    // children of the page and go with it.
    delete ui;
}

QString RVGeneralPreferencePage::title() const
{
    return tr("General");
}

QString RVGeneralPreferencePage::description() const
{
    if (m_edition == RVEdition::Classic)
        return tr("General application settings.");
    return tr("General settings.");
}

QIcon RVGeneralPreferencePage::icon() const
{
    if (m_edition == RVEdition::Classic)
        return QIcon(QStringLiteral(":/RV/Images/PrefGeneralIcon.png"));
    return QIcon(QStringLiteral(":/Preferences/general.png"));
}

void RVGeneralPreferencePage::loadSettings()
{
    const RVSettings *settings = RVSettings::instance();
    selectLanguage(ui->m_fromLanguageComboBox, settings->sourceLanguageIsoCode());
    selectLanguage(ui->m_toLanguageComboBox, settings->targetLanguageIsoCode());
    const QFont font = settings->editorFont();
    ui->m_fontFamilyComboBox->setCurrentFont(font);
    // A font sized in pixels reports a point size of -1; the spin box limits whatever it is given
    // to its own range.
    ui->m_fontSizeSpinBox->setValue(font.pointSize());
    ui->m_checkSpellingCheckBox->setChecked(settings->spellCheck());
    ui->m_confirmQuitCheckBox->setChecked(settings->confirmOnQuit());
}

bool RVGeneralPreferencePage::applySettings()
{
    const omx::WebLanguage source = selectedLanguage(ui->m_fromLanguageComboBox);
    const omx::WebLanguage target = selectedLanguage(ui->m_toLanguageComboBox);
    QFont font = ui->m_fontFamilyComboBox->currentFont();
    // QFont ignores a size of 0 and keeps the size it had.
    font.setPointSize(ui->m_fontSizeSpinBox->value());

    RVSettings *settings = RVSettings::instance();
    settings->setSourceLanguageIsoCode(source.isoCode());
    settings->setTargetLanguageIsoCode(target.isoCode());
    settings->setEditorFont(font);
    settings->setSpellCheck(ui->m_checkSpellingCheckBox->isChecked());
    settings->setConfirmOnQuit(ui->m_confirmQuitCheckBox->isChecked());
    return true;
}
