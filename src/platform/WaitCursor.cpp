/*
 * Sets and restores Qt's override cursor on the GUI thread, and keeps an atomic flag beside it
 * that other threads can read without touching the GUI.
 */
#include "WaitCursor.h"

#include <QCursor>
#include <QGuiApplication>
#include <QThread>

#include <atomic>

namespace {

std::atomic<bool> g_shown{false};

bool onGuiThread()
{
    const QCoreApplication *app = QCoreApplication::instance();
    // The cast gives null without an application object or with one that has no GUI.
    return qobject_cast<const QGuiApplication *>(app) && QThread::currentThread() == app->thread();
}

} // namespace

void WaitCursor::show()
{
    if (!onGuiThread())
        return;
    QGuiApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
    g_shown = true;
}

void WaitCursor::hide()
{
    if (!onGuiThread())
        return;
    g_shown = false;
    QGuiApplication::restoreOverrideCursor();
}

bool WaitCursor::isShown()
{
    return g_shown;
}
