#ifndef RV_OMX_UPDATEPREFERENCEPAGE_H
#define RV_OMX_UPDATEPREFERENCEPAGE_H

#include "omx/PreferencesPage.h"

#include <QWidget>

class QCheckBox;

namespace omx {

// The Updates preference page: whether to check for updates automatically,
// with a plain note that this build has no update feed.
class UpdatePreferencePage : public QWidget, public PreferencesPage
{
    Q_OBJECT

public:
    explicit UpdatePreferencePage(QWidget *parent = nullptr);
    ~UpdatePreferencePage() override;

    QString title() const override;
    QString description() const override;
    QIcon icon() const override;
    void loadSettings() override;
    bool applySettings() override;

private:
    QCheckBox *m_automaticCheckBox;
};

} // namespace omx

#endif
