#ifndef RV_TESTS_APP_RVTESTENVIRONMENT_H
#define RV_TESTS_APP_RVTESTENVIRONMENT_H

#include <QtTest>

// A QtTest main whose application object is rilvane's own.
#define RV_APPLICATION_TEST_MAIN(TestObject)                                                                           \
    int main(int argc, char **argv)                                                                                    \
    {                                                                                                                  \
        RVApplication application(argc, argv);                                                                         \
        TestObject test;                                                                                               \
        return QTest::qExec(&test, argc, argv);                                                                        \
    }

#endif
