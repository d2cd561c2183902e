/*
 * Keeps the automatic-check choice in Settings, builds the action that asks for an update check,
 * and answers a check with a message. The action is not tied to checkForUpdates() here; it calls
 * whatever slot the caller names. The static accessors go straight to Settings and need no service
 * object.
 */
#include "omx/UpdateService.h"

#include "omx/Settings.h"

#include <QAction>
#include <QApplication>
#include <QMessageBox>
#include <QPointer>

namespace omx {

namespace {
const char AutomaticCheckKey[] = "/update/checkAutomatically";

QPointer<UpdateService> s_service;
}

UpdateService::UpdateService(QObject *parent)
    : QObject(parent)
{
}

UpdateService *UpdateService::instance()
{
    // The QPointer turns null once the application object deletes the service, so no stale pointer
    // is returned.
    if (!s_service)
        s_service = new UpdateService(QCoreApplication::instance());
    return s_service;
}

bool UpdateService::isAvailable() const
{
    return false;
}

bool UpdateService::automaticCheck()
{
    return Settings::instance()->value(QString::fromLatin1(AutomaticCheckKey), false).toBool();
}

void UpdateService::setAutomaticCheck(bool enabled)
{
    Settings::instance()->setValue(QString::fromLatin1(AutomaticCheckKey), enabled);
}

QAction *UpdateService::checkForUpdateAction(int id, QObject *receiver, const QString &slot, QObject *parent)
{
    auto *action = new QAction(tr("Check for &Updates..."), parent ? parent : receiver);
    action->setObjectName(QStringLiteral("checkForUpdatesAction"));
    action->setData(id);
    action->setStatusTip(tr("Look for a newer version of the program"));
    action->setMenuRole(QAction::ApplicationSpecificRole);
    if (receiver && !slot.isEmpty()) {
        // The string-based connect takes the first character as the member's kind, 1 for a slot
        // and 2 for a signal. "checkForUpdates()" therefore becomes "1checkForUpdates()", while a
        // string that already has its digit passes unchanged.
        QByteArray member = slot.toLatin1();
        // SLOT() strings carry the method code; accept a bare signature too.
        if (!member.isEmpty() && member.at(0) != '1' && member.at(0) != '2')
            member.prepend('1');
        connect(action, SIGNAL(triggered()), receiver, member.constData());
    }
    return action;
}

void UpdateService::checkForUpdates()
{
    auto *box = new QMessageBox(QMessageBox::Information, tr("Software Update"),
                                tr("No update service is available in this build."), QMessageBox::Ok,
                                QApplication::activeWindow());
    box->setObjectName(QStringLiteral("omxUpdateServiceMessage"));
    box->setInformativeText(tr("This build cannot look for newer versions. "
                               "New versions come with your system's software updates."));
    // open() returns while the box is still showing, so the box lives on the heap and deletes
    // itself when closed.
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->open();
}

} // namespace omx
