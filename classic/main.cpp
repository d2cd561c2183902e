#include "classic/RVApplication.h"
#include "common/RVProcessEntry.h"

int main(int argc, char **argv)
{
    // The version the About box shows.
    QCoreApplication::setApplicationVersion(QStringLiteral(RILVANE_VERSION));
    return runGuarded(argc, argv, runApplication);
}
