#ifndef RV_CLASSIC_RVPREFERENCESDIALOG_H
#define RV_CLASSIC_RVPREFERENCESDIALOG_H

#include "common/RVPreferencesDialogBase.h"

// Belongs to rilvane-classic; rilvane's RVPreferencesDialog is in app/.
// rilvane-classic's preferences dialog: the shared dialog in the classic
// looks (larger icons, a line above the buttons).
class RVPreferencesDialog : public RVPreferencesDialogBase
{
    Q_OBJECT

public:
    explicit RVPreferencesDialog(QWidget *parent = nullptr);
};

#endif
