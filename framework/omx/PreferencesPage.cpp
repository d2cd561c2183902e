#include "omx/PreferencesPage.h"

#include <QListWidgetItem>

namespace omx {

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
