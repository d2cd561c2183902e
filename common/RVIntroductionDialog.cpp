/*
 * Shows the local start page in a dialog and writes the user's start-up choice back to the
 * settings. The constructor builds the form, adapts it to the edition's traits, takes the check
 * box state from RVSettings and loads the page, so the dialog is complete before it is shown. The
 * choice is stored only in the close button's slot; Escape leaves the setting as it was.
 */
#include "common/RVIntroductionDialog.h"

#include "common/RVEditionTraits.h"
#include "ui_RVIntroductionDialog.h"

#include "common/Logging.h"
#include "common/RVSettings.h"

#include "omx/FileUtils.h"
#include "omx/I18NSupport.h"

#include <QFileInfo>
#include <QTimer>
#include <QUrl>

namespace {
// The window manager brings a dialog forward late; raise it once more after this.
constexpr int RaiseDelayMs = 200;
}

RVIntroductionDialog::RVIntroductionDialog(QWidget *parent, RVEdition edition)
    : QDialog(parent)
    , ui(new Ui_RVIntroductionDialog)
    , m_edition(edition)
{
    const RVEditionTraits &traits = RVEditionTraits::of(m_edition);
    // Changing the flags hides a widget that is already visible, so this is done before the first
    // show.
    if (traits.introductionOnTop)
        setWindowFlags(windowFlags() | Qt::WindowStaysOnTopHint);
    // setupUi also connects on_m_closeButton_clicked by its name; renaming the slot or the button
    // breaks that link without a compile error.
    ui->setupUi(this);
    if (traits.showAtStartupText)
        ui->m_showAtStartupCheckbox->setText(tr(traits.showAtStartupText));
    if (traits.qtFocusDefaults) {
        // A temporary widget of the same class supplies Qt's own default policy.
        ui->m_textBrowser->setFocusPolicy(QTextBrowser().focusPolicy());
        ui->m_showAtStartupCheckbox->setFocusPolicy(QCheckBox().focusPolicy());
        ui->m_closeButton->setFocusPolicy(QPushButton().focusPolicy());
        ui->m_closeButton->setDefault(false);
        ui->m_closeButton->setAutoDefault(true); // what Qt gives a button in a dialog
    }
    ui->m_showAtStartupCheckbox->setChecked(RVSettings::instance()->showIntroductionAtStart());
    loadPage();
}

RVIntroductionDialog::~RVIntroductionDialog()
{
    delete ui;
}

QString RVIntroductionDialog::pagePath()
{
    const QString folder =
        omx::FileUtils::applicationResourceFolder() + QLatin1Char('/') + QStringLiteral("RilvaneHelp");
    return omx::I18NSupport::instance()->localName(folder + QStringLiteral("/%1/win/intro.html"),
                                                   folder + QStringLiteral("/en/win/intro.html"));
}

void RVIntroductionDialog::loadPage()
{
    const QString path = pagePath();
    if (!QFileInfo::exists(path))
        qCWarning(RV_COMMON) << "Getting Started page not found:" << path;
    ui->m_textBrowser->setSource(QUrl::fromLocalFile(path));
}

void RVIntroductionDialog::bringToFront()
{
    activateWindow();
    // The timer is bound to this, so a dialog destroyed within the 200 ms gets no late raise.
    if (RVEditionTraits::of(m_edition).introductionOnTop)
        QTimer::singleShot(RaiseDelayMs, this, &QWidget::raise);
    else
        raise();
}

void RVIntroductionDialog::on_m_closeButton_clicked()
{
    RVSettings::instance()->setShowIntroductionAtStart(ui->m_showAtStartupCheckbox->isChecked());
    accept();
}
