#ifndef RV_OMX_UTILS_H
#define RV_OMX_UTILS_H

#include <QString>

class QWidget;

namespace omx {

// Small user-interface helpers shared by both programs.
class Utils
{
public:
    // Shows the message with its hint in a modal warning box.
    static void displayErrorMessage(QWidget *parent, const QString &message, const QString &hint);
};

} // namespace omx

#endif
