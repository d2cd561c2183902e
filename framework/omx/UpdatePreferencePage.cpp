/*
 * Shows one check box above a fixed note and carries its value to and from UpdateService. The
 * constructor leaves the box unchecked, so loadSettings() has to run before applySettings();
 * otherwise that initial false would overwrite the stored choice. A click on the box stores
 * nothing until applySettings() runs.
 */
#include "omx/UpdatePreferencePage.h"

#include "omx/UpdateService.h"

#include <QCheckBox>
#include <QLabel>
#include <QVBoxLayout>

namespace omx {

UpdatePreferencePage::UpdatePreferencePage(QWidget *parent)
    : QWidget(parent)
    , m_automaticCheckBox(new QCheckBox(tr("&Check for updates automatically"), this))
{
    m_automaticCheckBox->setObjectName(QStringLiteral("m_automaticCheckBox"));

    auto *note = new QLabel(tr("No update feed is available in this build, so no update check is made. "
                               "New versions come with your system's software updates."),
                            this);
    note->setObjectName(QStringLiteral("m_noFeedLabel"));
    note->setWordWrap(true);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_automaticCheckBox);
    layout->addWidget(note);
    layout->addStretch(1);
}

UpdatePreferencePage::~UpdatePreferencePage() = default;

QString UpdatePreferencePage::title() const
{
    return tr("Updates");
}

QString UpdatePreferencePage::description() const
{
    return tr("Software Update");
}

QIcon UpdatePreferencePage::icon() const
{
    return frameworkIcon(QStringLiteral("update.png"));
}

void UpdatePreferencePage::loadSettings()
{
    m_automaticCheckBox->setChecked(UpdateService::automaticCheck());
}

bool UpdatePreferencePage::applySettings()
{
    UpdateService::setAutomaticCheck(m_automaticCheckBox->isChecked());
    // setAutomaticCheck() returns no result, so there is no failure to pass on to the caller.
    return true;
}

} // namespace omx
