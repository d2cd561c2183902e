#include "classic/RVPreferencesDialog.h"

#include "common/RVGeneralPreferencePage.h"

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
    using PageFactory = QWidget *(*)(QWidget *parent);
    static const PageFactory factories[] = {
        [](QWidget *parent) -> QWidget * { return new RVGeneralPreferencePage(parent, RVEdition::Classic); },
        [](QWidget *parent) -> QWidget * { return new omx::NetworkPreferencePage(parent); },
        [](QWidget *parent) -> QWidget * { return new omx::UpdatePreferencePage(parent); },
    };
    int row = 0;
    for (PageFactory create : factories) {
        QWidget *page = create(this);
        omx::PreferencesPage *preferences = dynamic_cast<omx::PreferencesPage *>(page);
        preferences->loadSettings();
        pageList->insertItem(row++, preferences->listItem(true));
        pages->addWidget(page);
    }
}

void RVPreferencesDialog::changePage(QListWidgetItem *current, QListWidgetItem *previous)
{
    QListWidgetItem *item = current ? current : previous;
    if (!item)
        return;
    pages->setCurrentIndex(pageList->row(item));
    setWindowTitle(item->text());
    adjustSize();
}

void RVPreferencesDialog::saveChanges()
{
    bool allApplied = true;
    for (int i = 0; i < pages->count(); ++i) {
        omx::PreferencesPage *page = dynamic_cast<omx::PreferencesPage *>(pages->widget(i));
        if (page && !page->applySettings()) {
            pageList->setCurrentRow(i);
            allApplied = false;
        }
    }
    if (allApplied)
        accept();
}
