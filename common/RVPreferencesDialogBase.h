#ifndef RV_COMMON_RVPREFERENCESDIALOGBASE_H
#define RV_COMMON_RVPREFERENCESDIALOGBASE_H

#include "common/RVEdition.h"

#include <QDialog>

class QListWidget;
class QListWidgetItem;
class QStackedWidget;

// What both programs' modal preferences dialogs are: a column of page
// entries on the left, the chosen page on the right, Cancel and OK below.
// Row i of the list stands for page i of the stack; OK applies every page and
// closes only when all applied. The edition picks the looks: rilvane's list
// keeps no focus and centres its entries, rilvane-classic's has larger icons
// and a line above the buttons.
class RVPreferencesDialogBase : public QDialog
{
    Q_OBJECT

protected:
    RVPreferencesDialogBase(QWidget *parent, RVEdition edition);
    ~RVPreferencesDialogBase() override;

private slots:
    void changePage(QListWidgetItem *current, QListWidgetItem *previous);
    void saveChanges();

private:
    void setupUi();
    void addPages();

    const RVEdition edition;
    QListWidget *pageList;
    QStackedWidget *pages;
};

#endif
