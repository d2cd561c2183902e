#ifndef RV_COMMON_RVINTRODUCTIONDIALOG_H
#define RV_COMMON_RVINTRODUCTIONDIALOG_H

#include "common/RVEdition.h"

#include <QDialog>

class Ui_RVIntroductionDialog;

// The "Getting Started" window: the local help page in the interface
// language, with the user's switch for showing it at every start.
class RVIntroductionDialog : public QDialog
{
    Q_OBJECT

public:
    explicit RVIntroductionDialog(QWidget *parent = nullptr, RVEdition edition = RVEdition::Current);
    ~RVIntroductionDialog() override;

    // The page to show: the help folder's intro.html for the interface
    // language, else the English one.
    static QString pagePath();

public slots:
    void bringToFront();

private slots:
    void on_m_closeButton_clicked();

private:
    void loadPage();

    Ui_RVIntroductionDialog *ui;
    const RVEdition m_edition;
};

#endif
