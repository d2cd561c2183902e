#ifndef RV_APP_RVPREFERENCESDIALOG_H
#define RV_APP_RVPREFERENCESDIALOG_H

#include "common/RVPreferencesDialogBase.h"

// Belongs to rilvane; rilvane-classic's RVPreferencesDialog is in classic/.
// rilvane's preferences dialog: the shared dialog in rilvane's looks.
class RVPreferencesDialog : public RVPreferencesDialogBase
{
    Q_OBJECT

public:
    explicit RVPreferencesDialog(QWidget *parent = nullptr);
};

#endif
