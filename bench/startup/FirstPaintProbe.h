#ifndef RV_BENCH_STARTUP_FIRSTPAINTPROBE_H
#define RV_BENCH_STARTUP_FIRSTPAINTPROBE_H

#include <QObject>

// Ends a start at its first window: once the first top-level widget of the
// class has painted, prints the nanoseconds since the driver started the
// process (the monotonic clock value the driver put into RV_BENCH_START_NS)
// and ends the process at once.
class FirstPaintProbe : public QObject
{
public:
    // Watches every widget of the application; install it once the
    // application object exists.
    static void install(const char *windowClass);

    // The monotonic clock in nanoseconds, the same in every process.
    static qint64 monotonicNanoseconds();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    explicit FirstPaintProbe(const char *windowClass);
    void finish();

    const char *m_windowClass;
    bool m_painted = false;
};

#endif
