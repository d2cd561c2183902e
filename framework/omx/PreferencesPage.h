#ifndef RV_OMX_PREFERENCESPAGE_H
#define RV_OMX_PREFERENCESPAGE_H

#include <QIcon>
#include <QString>

class QListWidgetItem;

namespace omx {

// The interface of a preference page. Pages are QWidgets that also implement
// this interface, so a preferences dialog can load, show and apply them.
class PreferencesPage
{
public:
    virtual ~PreferencesPage();

    virtual QString title() const = 0;
    virtual QString description() const = 0;
    virtual QIcon icon() const = 0;

    // A new list entry for the page (icon and title), in no list yet; the list
    // that takes it owns it. With withToolTip the description becomes the
    // entry's tool tip and status tip.
    virtual QListWidgetItem *listItem(bool withToolTip) const;

    // Shows the stored values.
    virtual void loadSettings() = 0;
    // Stores the shown values; false when the page could not apply them.
    virtual bool applySettings() = 0;

protected:
    // A page picture of the framework's own, by file name ("network.png").
    static QIcon frameworkIcon(const QString &fileName);
};

} // namespace omx

#endif
