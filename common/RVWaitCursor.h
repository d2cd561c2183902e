#ifndef RV_COMMON_RVWAITCURSOR_H
#define RV_COMMON_RVWAITCURSOR_H

#include <QtGlobal>

// Shows the application's wait cursor for as long as it lives, so that every
// way out of a file operation restores the cursor. Does nothing in a process
// without a GUI application (the fuzzer, command-line tools).
class RVWaitCursor
{
public:
    RVWaitCursor();
    ~RVWaitCursor();

private:
    Q_DISABLE_COPY(RVWaitCursor)

    bool m_shown = false;
};

#endif
