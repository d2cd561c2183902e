#ifndef RV_APP_RVPREFERENCESDIALOG_H
#define RV_APP_RVPREFERENCESDIALOG_H

#include <QDialog>

class QListWidget;
class QListWidgetItem;
class QStackedWidget;

// The modal preferences: a column of page entries on the left, the chosen
// page on the right. OK applies every page and closes only when all applied.
class RVPreferencesDialog : public QDialog
{
    Q_OBJECT

public:
    explicit RVPreferencesDialog(QWidget *parent = nullptr);
    ~RVPreferencesDialog() override;

private slots:
    void changePage(QListWidgetItem *current, QListWidgetItem *previous);
    void saveChanges();

private:
    void setupUi();
    void addPages();

    QListWidget *pageList;
    QStackedWidget *pages;
};

#endif
