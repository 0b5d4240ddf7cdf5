/*
 * Supplies the real time behind the Clock service.
 */
#include "Clock.h"

#include <QElapsedTimer>

QDateTime Clock::now() const
{
    return QDateTime::currentDateTime();
}

qint64 Clock::msecs() const
{
    // Started by the first call, which returns about 0.
    static QElapsedTimer timer;
    if (!timer.isValid())
        timer.start();
    return timer.elapsed();
}

template<>
Clock &Service<Clock>::realInstance()
{
    static Clock clock;
    return clock;
}
