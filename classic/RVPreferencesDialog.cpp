#include "classic/RVPreferencesDialog.h"

#include "common/RVGeneralPreferencePage.h"
#include "common/RVPreferencePages.h"

#include "omx/NetworkPreferencePage.h"
#include "omx/UpdatePreferencePage.h"

#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QListWidget>
#include <QPushButton>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace {

constexpr int PageIconSize = 60;
constexpr int PageListWidth = 100;
constexpr int PageListSpacing = 10;
constexpr int ButtonRowSpacing = 5;

} // namespace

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
    pageList->setIconSize(QSize(PageIconSize, PageIconSize));
    pageList->setMovement(QListView::Static);
    pageList->setFixedWidth(PageListWidth);
    pageList->setSpacing(PageListSpacing);

    pages = new QStackedWidget(this);

    addPages();

    QPushButton *cancelButton = new QPushButton(tr("Cancel"), this);
    QPushButton *okButton = new QPushButton(tr("OK"), this);
    okButton->setDefault(true);

    QFrame *line = new QFrame(this);
    line->setFrameShape(QFrame::HLine);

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
    mainLayout->addSpacing(ButtonRowSpacing);
    mainLayout->addWidget(line);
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
    RVPreferencePages::addPage(pageList, pages, new RVGeneralPreferencePage(this, RVEdition::Classic));
    RVPreferencePages::addPage(pageList, pages, new omx::NetworkPreferencePage(this));
    RVPreferencePages::addPage(pageList, pages, new omx::UpdatePreferencePage(this));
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
