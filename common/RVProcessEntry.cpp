#include "common/RVProcessEntry.h"

#include <QApplication>
#include <QMessageBox>

int runGuarded(int argc, char **argv, int (*body)(int argc, char **argv))
{
    try {
        return body(argc, argv);
    } catch (...) {
        // The application object is gone by now; a fresh one shows the box.
        QApplication application(argc, argv);
        const QString title = QObject::tr("An error has occurred.");
        const QString text = QObject::tr("An unexpected and unrecoverable problem has occurred.")
            + QObject::tr(" You may need to re-install the application");
        QMessageBox::critical(QApplication::activeWindow(), title, text, QMessageBox::Ok, QMessageBox::NoButton);
        return -1;
    }
}
