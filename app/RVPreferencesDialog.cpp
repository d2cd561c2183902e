/*
 * Fixes the shared dialog's edition to Current; the base does the rest.
 */
#include "app/RVPreferencesDialog.h"

RVPreferencesDialog::RVPreferencesDialog(QWidget *parent)
    : RVPreferencesDialogBase(parent, RVEdition::Current)
{
}
