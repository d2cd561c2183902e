#ifndef RV_COMMON_RVPROCESSENTRY_H
#define RV_COMMON_RVPROCESSENTRY_H

// The process entry's catch-all, shared by both programs: runs the program's
// body and reports any exception that reaches it in a critical box, then
// ends with -1.
int runGuarded(int argc, char **argv, int (*body)(int argc, char **argv));

class QStringList;
namespace omq {
class QtSingleApplication;
}

// A later start: hands the command line to the running instance and returns
// 0. When the running instance does not take it (it hangs, or refuses the
// list), says so on standard error and, for a start without a terminal, in
// a box, and returns 1; the files would otherwise be lost without a word.
int forwardToRunningInstance(omq::QtSingleApplication *application, const QStringList &arguments);

#endif
