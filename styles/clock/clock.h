#pragma once

#include <QtGlobal>

#include <limits>

// Time of day as the tick samples it, once per tick.
struct TimeOfDay
{
    quint16 hour = 0;
    quint16 minute = 0;
    quint16 second = 0;
    quint16 millisecond = 0;
};

// Whether two times fall in the same second.
constexpr bool sameSecond(const TimeOfDay &a, const TimeOfDay &b)
{
    return a.hour == b.hour && a.minute == b.minute && a.second == b.second;
}

// Where the tick takes the time from; the program uses the local clock, tests install their own.
class Clock
{
public:
    virtual ~Clock() = default;
    virtual TimeOfDay now() const = 0;
};

// UTC time since the Unix epoch.
struct SystemTime
{
    qint64 seconds = 0;
    qint32 nanoseconds = 0;
};
using SystemTimeSource = SystemTime (*)();
SystemTime currentSystemTime();

// Reading the local time through the time-zone rules costs up to microseconds (the system checks
// whether its zone file changed), and the tick reads the clock 25 times a second. The offset from
// UTC is therefore looked up once per UTC second, on the tick that draws anyway, and applied to
// the system time in between; a changed time zone shows at the next second.
class LocalClock final : public Clock
{
public:
    explicit LocalClock(SystemTimeSource source = currentSystemTime) : m_source(source) {}
    TimeOfDay now() const override;

private:
    SystemTimeSource m_source;
    mutable qint64 m_offsetSecond = std::numeric_limits<qint64>::min(); // UTC second of the lookup
    mutable qint64 m_offsetSeconds = 0;
};

// The clock the program runs on.
const Clock &localClock();
