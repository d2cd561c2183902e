#include "app/RVApplication.h"
#include "common/RVProcessEntry.h"

int main(int argc, char **argv)
{
    // The version the About box shows; Windows builds read it from the
    // executable's version resource.
    QCoreApplication::setApplicationVersion(QStringLiteral(RILVANE_VERSION));
    return runGuarded(argc, argv, RVApplication::run);
}
