#pragma once

#include <QtGlobal>

// Time of day as the tick samples it, once per tick.
struct TimeOfDay
{
    quint16 hour = 0;
    quint16 minute = 0;
    quint16 second = 0;
    quint16 millisecond = 0;
};

// Where the tick takes the time from; the program uses the local clock, tests install their own.
class Clock
{
public:
    virtual ~Clock() = default;
    virtual TimeOfDay now() const = 0;
};

class LocalClock final : public Clock
{
public:
    TimeOfDay now() const override;
};

// The clock the program runs on.
const Clock &localClock();
