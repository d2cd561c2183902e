#ifndef RV_OMQ_QTAPPDELEGATE_H
#define RV_OMQ_QTAPPDELEGATE_H

#include <QObject>

namespace omq {

// The application's platform delegate. On this platform it only keeps the
// value the program hands it, so that start-up code can configure it in the
// same way everywhere.
class QtAppDelegate : public QObject
{
    Q_OBJECT

public:
    explicit QtAppDelegate(QObject *parent = nullptr);

    // Stores the program's delegate value; nothing else depends on it here.
    void setValue(int value);
    int value() const;

private:
    int m_value = 0;
};

} // namespace omq

#endif
