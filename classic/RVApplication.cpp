#include "classic/RVApplication.h"

#include "omq/QtMainWindow.h"
#include "omx/Settings.h"

RVApplication::RVApplication(int &argc, char **argv)
    : omq::QtSingleApplication(argc, argv, true, QStringLiteral("/Library/Preferences"))
{
    setOrganizationDomain(QStringLiteral("rilvane.example"));
    QCoreApplication::setApplicationName(QStringLiteral("ombrel Rilvane"));
    initServices(settings(), true, true);
}

RVApplication::~RVApplication()
{
    delete omx::Settings::instance();
}

QMainWindow *RVApplication::createMainWindow()
{
    omq::QtMainWindow *window = new omq::QtMainWindow;
    window->setWindowTitle(QCoreApplication::applicationName());
    window->resize(800, 600);
    return window;
}

int runApplication(int argc, char **argv)
{
    RVApplication application(argc, argv);
    if (application.isRunning()) {
        application.sendOtherInstanceMessage(QCoreApplication::arguments());
        return 0;
    }
    application.processArguments(QCoreApplication::arguments());
    return application.exec();
}
