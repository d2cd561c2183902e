/*
 * Builds a warning box on the stack and runs it with exec(), so the caller continues only once the
 * user has closed it; a null parent is allowed.
 */
#include "omx/Utils.h"

#include <QCoreApplication>
#include <QMessageBox>

namespace omx {

void Utils::displayErrorMessage(QWidget *parent, const QString &message, const QString &hint)
{
    QMessageBox box(parent);
    box.setObjectName(QStringLiteral("omxErrorMessage"));
    box.setIcon(QMessageBox::Warning);
    box.setWindowTitle(QCoreApplication::applicationName());
    box.setText(message);
    box.setInformativeText(hint);
    box.setStandardButtons(QMessageBox::Ok);
    if (parent)
        box.setWindowModality(Qt::WindowModal);
    box.exec();
}

} // namespace omx
