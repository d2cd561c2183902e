#ifndef RV_COMMON_RVFILEERROR_H
#define RV_COMMON_RVFILEERROR_H

#include <QString>

// Why a file operation failed, worded for the user: a translated message that
// names the file and a hint (usually the device's own error text). Views pass
// both on as notifyErrorOccured(message, hint).
struct RVFileError
{
    QString message;
    QString hint;

    bool isNull() const { return message.isEmpty(); }
};

#endif
