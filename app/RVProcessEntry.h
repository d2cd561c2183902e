#ifndef RVPROCESSENTRY_H
#define RVPROCESSENTRY_H

// The process entry shared by both programs: runs the program's body and
// reports any exception that reaches it in a critical box, then ends with -1.
int runGuarded(int argc, char **argv, int (*body)(int argc, char **argv));

// rilvane's body: one application object; a later instance forwards its
// command line to the running one and ends with 0.
int runApplication(int argc, char **argv);

#endif
