/*
 * Builds the preferences dialog in code, shows the page of the selected list entry and applies the
 * pages on OK. setupUi creates the list and the stack, lets addPages fill both, lays them out and
 * connects the signals. The row number is the link between the two: changePage turns a row into a
 * page, and saveChanges turns a failed page back into a row, whose selection runs changePage
 * again. Cancel applies nothing.
 */
#include "common/RVPreferencesDialogBase.h"

#include "common/RVEditionTraits.h"
#include "common/RVGeneralPreferencePage.h"

#include "omx/NetworkPreferencePage.h"
#include "omx/UpdatePreferencePage.h"

#include <QCoreApplication>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QListWidget>
#include <QPushButton>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace {

// Both dialogs' texts keep the context of their class name.
QString dialogText(const char *text)
{
    // tr() in this class would look under RVPreferencesDialogBase and miss the texts filed under
    // this context.
    return QCoreApplication::translate("RVPreferencesDialog", text);
}

// Loads the page's values, appends the page's own list entry and the page.
template<typename Page> QListWidgetItem *addPage(QListWidget *list, QStackedWidget *stack, Page *page)
{
    page->loadSettings();
    QListWidgetItem *entry = page->listItem(true);
    // The count is read before the page is added, so it is the index the page is about to get:
    // with one page present, entry and page both land at 1.
    list->insertItem(stack->count(), entry);
    stack->addWidget(page);
    return entry;
}

} // namespace

RVPreferencesDialogBase::RVPreferencesDialogBase(QWidget *parent, RVEdition edition)
    : QDialog(parent)
    , edition(edition)
    , pageList(nullptr)
    , pages(nullptr)
{
    setupUi();
}

RVPreferencesDialogBase::~RVPreferencesDialogBase() = default;

void RVPreferencesDialogBase::setupUi()
{
    const RVEditionTraits &look = RVEditionTraits::of(edition);
    setWindowTitle(dialogText("Preferences"));

    pageList = new QListWidget(this);
    pageList->setViewMode(QListView::IconMode);
    pageList->setIconSize(QSize(look.preferencesIconSize, look.preferencesIconSize));
    pageList->setMovement(QListView::Static);
    pageList->setFixedWidth(100);
    pageList->setSpacing(10);
    if (look.compactPreferencesList) {
        pageList->setFocusPolicy(Qt::NoFocus);
        pageList->setFlow(QListView::TopToBottom);
        pageList->setMinimumHeight(260);
    }

    pages = new QStackedWidget(this);

    // The list and the stack must exist by now. Nothing is connected yet, so filling the list
    // cannot run changePage.
    addPages();

    QPushButton *cancelButton = new QPushButton(dialogText("Cancel"), this);
    QPushButton *okButton = new QPushButton(dialogText("OK"), this);
    // A width of 0 leaves the buttons at their natural size.
    if (look.preferencesButtonMinimumWidth > 0) {
        cancelButton->setMinimumWidth(look.preferencesButtonMinimumWidth);
        okButton->setMinimumWidth(look.preferencesButtonMinimumWidth);
    }
    // Enter presses OK unless another auto-default button, such as Cancel, has the focus.
    okButton->setDefault(true);

    // Stays null without the trait, which the layout code below tests.
    QFrame *line = nullptr;
    if (look.lineAbovePreferencesButtons) {
        line = new QFrame(this);
        line->setFrameShape(QFrame::HLine);
    }

    QGroupBox *pageBox = new QGroupBox(this);
    QGridLayout *pageBoxLayout = new QGridLayout(pageBox);
    pageBoxLayout->addWidget(pages);

    QHBoxLayout *upperRow = new QHBoxLayout;
    // With stretch 0 the list keeps its fixed width, and the page box takes the rest.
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
    if (line)
        mainLayout->addWidget(line);
    mainLayout->addLayout(lowerRow);

    connect(cancelButton, &QPushButton::clicked, this, &QDialog::close);
    connect(okButton, &QPushButton::clicked, this, &RVPreferencesDialogBase::saveChanges);
    connect(pageList, &QListWidget::currentItemChanged, this, &RVPreferencesDialogBase::changePage);

    // Comes after the connections so that selecting row 0 runs changePage, which shows the first
    // page and replaces the title "Preferences" with the entry's text.
    pageList->setCurrentRow(0);
    // Ties the dialog to its layout's size hint, so the user cannot resize it.
    mainLayout->setSizeConstraint(QLayout::SetFixedSize);
}

void RVPreferencesDialogBase::addPages()
{
    // Each page names itself in the list and loads its values once.
    QListWidgetItem *entries[] = {
        addPage(pageList, pages, new RVGeneralPreferencePage(this, edition)),
        addPage(pageList, pages, new omx::NetworkPreferencePage(this)),
        addPage(pageList, pages, new omx::UpdatePreferencePage(this)),
    };
    if (RVEditionTraits::of(edition).centredPreferencesEntries) {
        for (QListWidgetItem *entry : entries)
            entry->setTextAlignment(Qt::AlignHCenter);
    }
}

void RVPreferencesDialogBase::changePage(QListWidgetItem *current, QListWidgetItem *previous)
{
    // The current entry's page, or the previous one's when there is none.
    QListWidgetItem *item = current ? current : previous;
    if (!item)
        return;
    // The row is used as the page index, so sorting or moving list entries alone would show the
    // wrong page.
    pages->setCurrentIndex(pageList->row(item));
    setWindowTitle(item->text());
    adjustSize();
}

void RVPreferencesDialogBase::saveChanges()
{
    // Every page is applied, also after one failed; the last page that
    // failed becomes the current one.
    bool allApplied = true;
    for (int i = 0; i < pages->count(); ++i) {
        // The stack hands out plain QWidgets, and the page interface is a separate base class, so
        // a dynamic_cast is needed to cross over. A widget without that interface is passed over
        // and does not keep the dialog open.
        omx::PreferencesPage *page = dynamic_cast<omx::PreferencesPage *>(pages->widget(i));
        if (page && !page->applySettings()) {
            // If pages 0 and 2 fail, the loop selects 0, then 2, and the dialog stays open on page
            // 2. Page 1 has been applied by then, and nothing here takes that back.
            pageList->setCurrentRow(i);
            allApplied = false;
        }
    }
    if (allApplied)
        accept();
}
