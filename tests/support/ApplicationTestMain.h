#ifndef RV_SUPPORT_APPLICATIONTESTMAIN_H
#define RV_SUPPORT_APPLICATIONTESTMAIN_H

#include <QtTest>

// A QtTest main whose application object is the program's own RVApplication
// (include "app/RVApplication.h" or "classic/RVApplication.h" first), so the
// settings, translation and language singletons are those of the program.
#define RV_APPLICATION_TEST_MAIN(TestObject)                                                                           \
    int main(int argc, char **argv)                                                                                    \
    {                                                                                                                  \
        RVApplication application(argc, argv);                                                                         \
        TestObject test;                                                                                               \
        return QTest::qExec(&test, argc, argv);                                                                        \
    }

#endif
