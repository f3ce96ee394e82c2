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

// Reading the local time through the time-zone rules costs microseconds, and the tick reads
// the clock 25 times a second; the offset from UTC is therefore looked up once per UTC minute
// (offsets change only on whole minutes) and applied to the system time in between.
class LocalClock final : public Clock
{
public:
    TimeOfDay now() const override;

private:
    mutable qint64 m_offsetMinute = -1; // UTC minute the offset was looked up in
    mutable qint64 m_offsetSeconds = 0;
};

// The clock the program runs on.
const Clock &localClock();
