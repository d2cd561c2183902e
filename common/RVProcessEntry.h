#ifndef RV_COMMON_RVPROCESSENTRY_H
#define RV_COMMON_RVPROCESSENTRY_H

// The process entry's catch-all, shared by both programs: runs the program's
// body and reports any exception that reaches it in a critical box, then
// ends with -1.
int runGuarded(int argc, char **argv, int (*body)(int argc, char **argv));

#endif
