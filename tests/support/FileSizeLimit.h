#ifndef RV_SUPPORT_FILESIZELIMIT_H
#define RV_SUPPORT_FILESIZELIMIT_H

#include <sys/resource.h>

// While it lives, the process may write files of at most limit bytes; a write
// beyond fails with EFBIG ("File too large"), as writes fail on a full disk.
class FileSizeLimit
{
public:
    explicit FileSizeLimit(rlim_t limit);
    ~FileSizeLimit();

private:
    FileSizeLimit(const FileSizeLimit &) = delete;
    FileSizeLimit &operator=(const FileSizeLimit &) = delete;

    rlimit m_saved {};
    void (*m_savedHandler)(int) = nullptr;
};

#endif
