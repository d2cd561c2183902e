#ifndef RV_TESTS_CLASSIC_RVCLASSICTESTENVIRONMENT_H
#define RV_TESTS_CLASSIC_RVCLASSICTESTENVIRONMENT_H

#include "classic/RVApplication.h"

#include <QtTest>

// A QtTest main whose application object is rilvane-classic's own, so the
// settings, translation and language singletons are those of the program.
#define RV_CLASSIC_APPLICATION_TEST_MAIN(TestObject)                                                                   \
    int main(int argc, char **argv)                                                                                    \
    {                                                                                                                  \
        RVApplication application(argc, argv);                                                                         \
        TestObject test;                                                                                               \
        return QTest::qExec(&test, argc, argv);                                                                        \
    }

#endif
