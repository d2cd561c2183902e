#ifndef RV_COMMON_RVGENERALPREFERENCEPAGE_H
#define RV_COMMON_RVGENERALPREFERENCEPAGE_H

#include "common/RVEdition.h"

#include "omx/PreferencesPage.h"

#include <QWidget>

class Ui_RVGeneralPreferencePage;

// The General page of the preferences: default languages, editor font,
// spelling while typing and the question before closing unsaved work.
class RVGeneralPreferencePage : public QWidget, public omx::PreferencesPage
{
    Q_OBJECT

public:
    explicit RVGeneralPreferencePage(QWidget *parent, RVEdition edition = RVEdition::Current);
    ~RVGeneralPreferencePage() override;

    QString title() const override;
    QString description() const override;
    QIcon icon() const override;
    void loadSettings() override;
    bool applySettings() override;

private:
    Ui_RVGeneralPreferencePage *ui;
    const RVEdition m_edition;
};

#endif
