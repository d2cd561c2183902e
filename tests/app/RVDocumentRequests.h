#ifndef RV_TESTS_APP_RVDOCUMENTREQUESTS_H
#define RV_TESTS_APP_RVDOCUMENTREQUESTS_H

#include "app/RVMainWindow.h"

#include <QCoreApplication>
#include <QEvent>
#include <QPointer>
#include <QSet>
#include <QStringList>

// Records every document handed to any main window, also windows made while
// the factory hands them their first documents: the watcher connects to a
// window as soon as the window's constructor adds its first child.
class RVDocumentRequests : public QObject
{
    Q_OBJECT

public:
    struct Request {
        QPointer<RVMainWindow> window;
        QString path;
    };

    RVDocumentRequests() { QCoreApplication::instance()->installEventFilter(this); }

    QList<Request> requests;

    QStringList paths() const
    {
        QStringList result;
        for (const Request &request : requests)
            result << request.path;
        return result;
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::ChildAdded && !m_seen.contains(watched)) {
            if (RVMainWindow *window = qobject_cast<RVMainWindow *>(watched)) {
                m_seen.insert(watched);
                connect(window, SIGNAL(notifyOpenDocumentRequested(QString)), this, SLOT(onRequested(QString)));
            }
        }
        return false;
    }

private slots:
    void onRequested(const QString &path) { requests.append({ qobject_cast<RVMainWindow *>(sender()), path }); }

private:
    QSet<QObject *> m_seen;
};

#endif
