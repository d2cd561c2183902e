// rilvane-classic's start as the program makes it, up to its first window.
#include "FirstPaintProbe.h"

#include "classic/RVApplication.h"
#include "common/RVProcessEntry.h"

static void installProbe()
{
    FirstPaintProbe::install("RVMainWindow");
}
Q_COREAPP_STARTUP_FUNCTION(installProbe)

int main(int argc, char **argv)
{
    return runGuarded(argc, argv, runApplication);
}
