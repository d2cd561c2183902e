/*
 * Keeps a list and a stack in step so that one number serves both: append() extends the two
 * together, showPage() goes from a row to its page, and applyAll() goes from a failed page back to
 * its row.
 */
#include "common/RVPreferencePages.h"

#include <QDialog>
#include <QListWidget>
#include <QStackedWidget>

QListWidgetItem *RVPreferencePages::append(QListWidget *list, QStackedWidget *stack, QWidget *page,
                                           QListWidgetItem *entry)
{
    // The count is taken before the page is added: with two pages present, entry and page both get
    // index 2.
    list->insertItem(stack->count(), entry);
    stack->addWidget(page);
    return entry;
}

void RVPreferencePages::showPage(QDialog *dialog, QListWidget *list, QStackedWidget *stack, QListWidgetItem *current,
                                 QListWidgetItem *previous)
{
    QListWidgetItem *item = current ? current : previous;
    if (!item)
        return;
    stack->setCurrentIndex(list->row(item));
    dialog->setWindowTitle(item->text());
    dialog->adjustSize();
}

bool RVPreferencePages::applyAll(QListWidget *list, QStackedWidget *stack)
{
    bool allApplied = true;
    for (int i = 0; i < stack->count(); ++i) {
        omx::PreferencesPage *page = dynamic_cast<omx::PreferencesPage *>(stack->widget(i));
        // A widget that is no PreferencesPage is skipped and does not count as a failure.
        if (page && !page->applySettings()) {
            list->setCurrentRow(i);
            allApplied = false;
        }
    }
    return allApplied;
}
