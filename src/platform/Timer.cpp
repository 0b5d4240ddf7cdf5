#include "Timer.h"

#include "QuitService.h"

Timer::Timer(QObject *parent) : QObject(parent)
{
    connect(&m_timer, &QTimer::timeout, this, &Timer::fire);
}

void Timer::setMode(Mode mode)
{
    m_mode = mode;
    restart();
}

void Timer::setPeriod(int milliseconds)
{
    m_timer.setInterval(qMax(0, milliseconds));
    if (m_timer.isActive())
        restart();
}

void Timer::setEnabled(bool enabled)
{
    m_enabled = enabled;
    restart();
}

void Timer::restart()
{
    m_timer.stop();
    if (m_enabled && m_mode != Off) {
        m_timer.setSingleShot(m_mode == Single);
        m_timer.start();
    }
}

void Timer::fire()
{
    if (m_mode == Single) {
        m_timer.stop();
        m_mode = Off;
    }
    // A program that is ending after a failure launches nothing more, not even while its
    // message is still up.
    if (aborting())
        return;
    Q_EMIT Action();
}
