#ifndef RV_SUPPORT_MESSAGEBOXRECORDER_H
#define RV_SUPPORT_MESSAGEBOXRECORDER_H

#include <QAbstractButton>
#include <QApplication>
#include <QList>
#include <QMessageBox>
#include <QPointer>
#include <QStringList>
#include <QTimer>

// While it lives, notes every message box that shows (its text and its
// informative text) and closes it with its first button, so that no test
// waits on a box and a test can count them.
class MessageBoxRecorder
{
public:
    struct Box {
        QString text;
        QString hint;
    };

    MessageBoxRecorder()
    {
        m_timer.setInterval(10);
        QObject::connect(&m_timer, &QTimer::timeout, [this] {
            for (QWidget *widget : QApplication::topLevelWidgets()) {
                QMessageBox *box = qobject_cast<QMessageBox *>(widget);
                if (!box || !box->isVisible() || m_answered.contains(box))
                    continue;
                m_answered << box;
                m_boxes << Box { box->text(), box->informativeText() };
                if (!box->buttons().isEmpty())
                    box->buttons().first()->click();
                else
                    box->close();
            }
        });
        m_timer.start();
    }

    QList<Box> boxes() const { return m_boxes; }
    // Every box as lines: its text, then the lines of its informative text.
    QStringList lines() const
    {
        QStringList all;
        for (const Box &box : m_boxes)
            all << box.text << box.hint.split(QLatin1Char('\n'));
        return all;
    }

private:
    QTimer m_timer;
    QList<QPointer<QMessageBox>> m_answered;
    QList<Box> m_boxes;
};

#endif
