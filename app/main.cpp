#include "app/RVApplication.h"
#include "common/RVProcessEntry.h"

// The application body: one application object; a later instance hands its
// command line to the running one and ends with 0.
static int runApplication(int argc, char **argv)
{
    RVApplication application(argc, argv);
    if (application.isRunning()) {
        QStringList arguments = QCoreApplication::arguments();
        arguments.append(QStringLiteral("-bringToFront"));
        application.sendOtherInstanceMessage(arguments);
        return 0;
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
