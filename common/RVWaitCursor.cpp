/*
 * Pushes an override cursor and pops it only if one was pushed, keeping Qt's cursor stack balanced
 * when nested.
 */
#include "common/RVWaitCursor.h"

#include <QCursor>
#include <QGuiApplication>

RVWaitCursor::RVWaitCursor()
{
    if (qobject_cast<QGuiApplication *>(QCoreApplication::instance())) {
        QGuiApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
        m_shown = true;
    }
}

RVWaitCursor::~RVWaitCursor()
{
    if (m_shown)
        QGuiApplication::restoreOverrideCursor();
}
