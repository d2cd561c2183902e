#include "app/RVPreferencesDialog.h"

#include "common/RVGeneralPreferencePage.h"
#include "common/RVPreferencePages.h"

#include "omx/NetworkPreferencePage.h"
#include "omx/UpdatePreferencePage.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QListWidget>
#include <QPushButton>
#include <QStackedWidget>
#include <QVBoxLayout>

RVPreferencesDialog::RVPreferencesDialog(QWidget *parent)
    : QDialog(parent)
    , pageList(nullptr)
    , pages(nullptr)
{
    setupUi();
}

RVPreferencesDialog::~RVPreferencesDialog() = default;

void RVPreferencesDialog::setupUi()
{
    setWindowTitle(tr("Preferences"));

    pageList = new QListWidget(this);
    pageList->setViewMode(QListView::IconMode);
    pageList->setIconSize(QSize(48, 48));
    pageList->setMovement(QListView::Static);
    pageList->setFixedWidth(100);
    pageList->setSpacing(10);
    pageList->setFocusPolicy(Qt::NoFocus);
    pageList->setFlow(QListView::TopToBottom);
    pageList->setMinimumHeight(260);

    pages = new QStackedWidget(this);

    addPages();

    QPushButton *cancelButton = new QPushButton(tr("Cancel"), this);
    cancelButton->setMinimumWidth(110);
    QPushButton *okButton = new QPushButton(tr("OK"), this);
    okButton->setMinimumWidth(110);
    okButton->setDefault(true);

    QGroupBox *pageBox = new QGroupBox(this);
    QGridLayout *pageBoxLayout = new QGridLayout(pageBox);
    pageBoxLayout->addWidget(pages);

    QHBoxLayout *upperRow = new QHBoxLayout;
    upperRow->addWidget(pageList, 0);
    upperRow->addWidget(pageBox, 1);

    QHBoxLayout *lowerRow = new QHBoxLayout;
    lowerRow->addStretch(1);
    lowerRow->addWidget(cancelButton);
    lowerRow->addWidget(okButton);

    QVBoxLayout *mainLayout = new QVBoxLayout(this);
    mainLayout->addLayout(upperRow);
    mainLayout->addStretch(1);
    mainLayout->addSpacing(5);
    mainLayout->addLayout(lowerRow);

    connect(cancelButton, &QPushButton::clicked, this, &QDialog::close);
    connect(okButton, &QPushButton::clicked, this, &RVPreferencesDialog::saveChanges);
    connect(pageList, &QListWidget::currentItemChanged, this, &RVPreferencesDialog::changePage);

    pageList->setCurrentRow(0);
    mainLayout->setSizeConstraint(QLayout::SetFixedSize);
}

void RVPreferencesDialog::addPages()
{
    // Each page names itself in the list and loads its values once.
    const auto centred = [](QListWidgetItem *entry) { entry->setTextAlignment(Qt::AlignHCenter); };
    centred(RVPreferencePages::addPage(pageList, pages, new RVGeneralPreferencePage(this)));
    centred(RVPreferencePages::addPage(pageList, pages, new omx::NetworkPreferencePage(this)));
    centred(RVPreferencePages::addPage(pageList, pages, new omx::UpdatePreferencePage(this)));
}

void RVPreferencesDialog::changePage(QListWidgetItem *current, QListWidgetItem *previous)
{
    RVPreferencePages::showPage(this, pageList, pages, current, previous);
}

void RVPreferencesDialog::saveChanges()
{
    if (RVPreferencePages::applyAll(pageList, pages))
        accept();
}
