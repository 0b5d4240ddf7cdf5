#pragma once

#include "Service.h"

#include <QDateTime>

// The time of day and a monotonic millisecond count; tests set both.
class Clock : public Service<Clock>
{
public:
    virtual ~Clock() = default;
    virtual QDateTime now() const;
    virtual qint64 msecs() const;
};
