// Prints where this program finds its resource folder, so that a test can
// run it from the build tree and from an installed tree.

#include "omx/FileUtils.h"

#include <QCoreApplication>

#include <cstdio>

int main(int argc, char **argv)
{
    QCoreApplication application(argc, argv);
    std::fputs(qPrintable(omx::FileUtils::applicationResourceFolder() + QLatin1Char('\n')), stdout);
    return 0;
}
