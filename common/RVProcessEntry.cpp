/*
 * Covers two ways a start can fail: an exception that escapes the program's body, and a running
 * instance that does not accept a later start's arguments. Both are reported to the user and
 * turned into a nonzero return value.
 */
#include "common/RVProcessEntry.h"

#include "omq/QtSingleApplication.h"

#include <QApplication>
#include <QMessageBox>

#include <cstdio>
#include <unistd.h>

int runGuarded(int argc, char **argv, int (*body)(int argc, char **argv))
{
    // Unwinding destroys the body's local objects before the handler runs. The body must therefore
    // keep its application object on the stack, since Qt allows only one at a time.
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

int forwardToRunningInstance(omq::QtSingleApplication *application, const QStringList &arguments)
{
    if (application->sendOtherInstanceMessage(arguments))
        return 0;
    const QString text = QObject::tr("%1 is running but does not answer.").arg(QCoreApplication::applicationName());
    std::fprintf(stderr, "%s\n", qPrintable(text));
    // Flushed before the box, which blocks until the user closes it.
    std::fflush(stderr);
    // Started from a desktop, nobody would read standard error.
    if (!::isatty(STDERR_FILENO))
        QMessageBox::warning(nullptr, QCoreApplication::applicationName(), text);
    return 1;
}
