#ifndef RV_COMMON_RVPREFERENCEPAGES_H
#define RV_COMMON_RVPREFERENCEPAGES_H

#include "omx/PreferencesPage.h"

class QDialog;
class QListWidget;
class QListWidgetItem;
class QStackedWidget;
class QWidget;

// What both programs' preferences dialogs do with their pages: a list of
// entries beside a stack of pages, row i of the list standing for page i.
class RVPreferencePages
{
public:
    // Loads the page's values, appends the page's own list entry and the
    // page; returns the entry.
    template<typename Page> static QListWidgetItem *addPage(QListWidget *list, QStackedWidget *stack, Page *page)
    {
        page->loadSettings();
        return append(list, stack, page, page->listItem(true));
    }

    // Shows the page of the current entry (of the previous one when there is
    // none) and names the dialog after it.
    static void showPage(QDialog *dialog, QListWidget *list, QStackedWidget *stack, QListWidgetItem *current,
                         QListWidgetItem *previous);

    // Applies every page, also after one failed; the last page that failed
    // becomes the current one. True when all applied.
    static bool applyAll(QListWidget *list, QStackedWidget *stack);

private:
    static QListWidgetItem *append(QListWidget *list, QStackedWidget *stack, QWidget *page, QListWidgetItem *entry);
};

#endif
