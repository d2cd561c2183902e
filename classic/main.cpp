#include "RVApplication.h"

#include <QApplication>
#include <QMessageBox>

int main(int argc, char **argv)
{
    try {
        return runApplication(argc, argv);
    } catch (...) {
        QApplication application(argc, argv);
        const QString title = QObject::tr("An error has occurred.");
        const QString text = QObject::tr("An unexpected and unrecoverable problem has occurred.")
                             + QObject::tr(" You may need to re-install the application");
        QMessageBox::critical(QApplication::activeWindow(), title, text, QMessageBox::Ok, QMessageBox::NoButton);
        return -1;
    }
}
