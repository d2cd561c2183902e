#include "app/RVPreferencesDialog.h"

#include "common/RVGeneralPreferencePage.h"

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

    connect(cancelButton, SIGNAL(clicked()), this, SLOT(close()));
    connect(okButton, SIGNAL(clicked()), this, SLOT(saveChanges()));
    connect(pageList, SIGNAL(currentItemChanged(QListWidgetItem *, QListWidgetItem *)), this,
            SLOT(changePage(QListWidgetItem *, QListWidgetItem *)));

    pageList->setCurrentRow(0);
    mainLayout->setSizeConstraint(QLayout::SetFixedSize);
}

void RVPreferencesDialog::addPages()
{
    struct Entry {
        QWidget *(*create)(QWidget *parent);
        const char *text;
        const char *icon;
        const char *toolTip;
    };
    static const Entry entries[] = {
        { [](QWidget *parent) -> QWidget * { return new RVGeneralPreferencePage(parent); }, QT_TR_NOOP("General"),
          ":/Preferences/general.png", QT_TR_NOOP("General settings") },
        { [](QWidget *parent) -> QWidget * { return new omx::NetworkPreferencePage(parent); }, QT_TR_NOOP("Network"),
          ":/Preferences/network.png", QT_TR_NOOP("Network Settings") },
        { [](QWidget *parent) -> QWidget * { return new omx::UpdatePreferencePage(parent); }, QT_TR_NOOP("Updates"),
          ":/Preferences/update.png", QT_TR_NOOP("Software Update") },
    };
    int row = 0;
    for (const Entry &entry : entries) {
        QWidget *page = entry.create(this);
        dynamic_cast<omx::PreferencesPage *>(page)->loadSettings();
        pageList->insertItem(row++,
                             createListItem(tr(entry.text), QIcon(QLatin1String(entry.icon)), tr(entry.toolTip)));
        pages->addWidget(page);
    }
}

QListWidgetItem *RVPreferencesDialog::createListItem(const QString &text, const QIcon &icon, const QString &toolTip)
{
    QListWidgetItem *item = new QListWidgetItem;
    item->setData(Qt::DisplayRole, text);
    item->setData(Qt::ToolTipRole, toolTip);
    item->setData(Qt::DecorationRole, icon);
    item->setTextAlignment(Qt::AlignHCenter);
    return item;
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
