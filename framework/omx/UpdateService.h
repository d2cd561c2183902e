#ifndef RV_OMX_UPDATESERVICE_H
#define RV_OMX_UPDATESERVICE_H

#include <QObject>
#include <QString>

class QAction;
class QWidget;

namespace omx {

// The software-update service. This build has no update feed: a check tells
// the user so plainly and never reports the program as up to date.
class UpdateService : public QObject
{
    Q_OBJECT

public:
    // The process-wide service, created on first use and owned by the
    // application object.
    static UpdateService *instance();

    // False: no update feed is available in this build.
    bool isAvailable() const;

    // The stored "check automatically" choice of the Updates page.
    static bool automaticCheck();
    static void setAutomaticCheck(bool enabled);

    // A ready "Check for Updates..." action with the id as its data whose
    // trigger invokes the slot of the receiver. The slot is a SLOT(...) string
    // ("1checkForUpdates()"); a bare signature is accepted too. The action
    // belongs to parent, or to the receiver when parent is null.
    QAction *checkForUpdateAction(int id, QObject *receiver, const QString &slot, QObject *parent = nullptr);

public slots:
    // Tells the user, in a non-blocking message box over the active window,
    // that no update service is available here.
    void checkForUpdates();

private:
    explicit UpdateService(QObject *parent);
};

} // namespace omx

#endif
