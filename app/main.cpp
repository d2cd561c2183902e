#include "app/RVApplication.h"
#include "common/RVProcessEntry.h"

// The application body: one application object; a later instance hands its
// command line to the running one and ends with 0, or with 1 when that one
// does not take it.
static int runApplication(int argc, char **argv)
{
    RVApplication application(argc, argv);
    if (application.isRunning()) {
        QStringList arguments = QCoreApplication::arguments();
        arguments.append(QStringLiteral("-bringToFront"));
        return forwardToRunningInstance(&application, arguments);
    }
    application.processArguments(QCoreApplication::arguments());
    return application.exec();
}

int main(int argc, char **argv)
{
    // The version the About box shows; Windows builds read it from the
    // executable's version resource.
    QCoreApplication::setApplicationVersion(QStringLiteral(RILVANE_VERSION));
    return runGuarded(argc, argv, runApplication);
}
