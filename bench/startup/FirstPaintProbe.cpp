#include "FirstPaintProbe.h"

#include <QCoreApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>

#include <cstdio>
#include <cstdlib>
#include <ctime>

FirstPaintProbe::FirstPaintProbe(const char *windowClass)
    : QObject(QCoreApplication::instance())
    , m_windowClass(windowClass)
{
}

void FirstPaintProbe::install(const char *windowClass)
{
    QCoreApplication::instance()->installEventFilter(new FirstPaintProbe(windowClass));
}

qint64 FirstPaintProbe::monotonicNanoseconds()
{
    timespec now;
    clock_gettime(CLOCK_MONOTONIC, &now);
    return qint64(now.tv_sec) * 1000000000 + now.tv_nsec;
}

bool FirstPaintProbe::eventFilter(QObject *watched, QEvent *event)
{
    if (!m_painted && event->type() == QEvent::Paint && watched->isWidgetType()) {
        QWidget *widget = static_cast<QWidget *>(watched);
        if (widget->isWindow() && widget->inherits(m_windowClass)) {
            m_painted = true;
            // The rest of the window paints in the same pass; take the time
            // once it is done.
            QTimer::singleShot(0, this, &FirstPaintProbe::finish);
        }
    }
    return false;
}

void FirstPaintProbe::finish()
{
    const qint64 start = qEnvironmentVariable("RV_BENCH_START_NS").toLongLong();
    std::printf("%lld\n", static_cast<long long>(monotonicNanoseconds() - start));
    std::fflush(stdout);
    // What comes after the first window is not measured.
    std::_Exit(0);
}
