#ifndef RV_CLASSIC_RVAPPLICATION_H
#define RV_CLASSIC_RVAPPLICATION_H

#include "omq/QtSingleApplication.h"

// The application object of rilvane-classic: single instance, one main
// window per document.
class RVApplication : public omq::QtSingleApplication
{
    Q_OBJECT

public:
    RVApplication(int &argc, char **argv);
    ~RVApplication() override;

protected:
    QMainWindow *createMainWindow() override;
};

// The application body: forwards the command line to a running instance, or
// runs the event loop.
int runApplication(int argc, char **argv);

#endif
