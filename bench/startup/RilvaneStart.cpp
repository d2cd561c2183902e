// rilvane's start as the program makes it, up to its first main window.
#include "FirstPaintProbe.h"

#include "app/RVApplication.h"
#include "common/RVProcessEntry.h"

static void installProbe()
{
    FirstPaintProbe::install("RVMainWindow");
}
Q_COREAPP_STARTUP_FUNCTION(installProbe)

int main(int argc, char **argv)
{
    return runGuarded(argc, argv, RVApplication::run);
}
