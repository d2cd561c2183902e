/*
 * Selects the classic edition of the shared preferences dialog, adding nothing else.
 */
#include "classic/RVPreferencesDialog.h"

RVPreferencesDialog::RVPreferencesDialog(QWidget *parent)
    : RVPreferencesDialogBase(parent, RVEdition::Classic)
{
}
