#ifndef RV_BENCH_EDITOR_PAUSEWATCH_H
#define RV_BENCH_EDITOR_PAUSEWATCH_H

#include <QElapsedTimer>
#include <QObject>
#include <QTimer>

#include <algorithm>

// The longest time between two turns of the event loop while it lives.
class PauseWatch : public QObject
{
public:
    PauseWatch()
    {
        m_clock.start();
        m_timer.setInterval(0);
        connect(&m_timer, &QTimer::timeout, this, [this] { m_longest = std::max(m_longest, m_clock.restart()); });
        m_timer.start();
    }
    qint64 longest() { return std::max(m_longest, m_clock.elapsed()); }

private:
    QElapsedTimer m_clock;
    QTimer m_timer;
    qint64 m_longest = 0;
};

#endif
