#include "omx/PreferencesPage.h"

#include <QListWidgetItem>

// The pictures are compiled into the static framework library; without this
// call the linker would drop them.
static void initPreferenceResources()
{
    Q_INIT_RESOURCE(framework);
}

namespace omx {

QIcon PreferencesPage::frameworkIcon(const QString &fileName)
{
    static const bool initialised = (initPreferenceResources(), true);
    Q_UNUSED(initialised);
    return QIcon(QStringLiteral(":/omx/preferences/") + fileName);
}

PreferencesPage::~PreferencesPage() = default;

QListWidgetItem *PreferencesPage::listItem(bool withToolTip) const
{
    auto *item = new QListWidgetItem(icon(), title());
    if (withToolTip) {
        item->setToolTip(description());
        item->setStatusTip(description());
    }
    return item;
}

} // namespace omx
