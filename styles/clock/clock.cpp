#include "styles/clock/clock.h"

#include <QTime>

#if defined(Q_OS_UNIX)
#include <ctime>

TimeOfDay LocalClock::now() const
{
    timespec now{};
    clock_gettime(CLOCK_REALTIME, &now);
    const qint64 minute = now.tv_sec >= 0 ? now.tv_sec / 60 : (now.tv_sec - 59) / 60;
    if (minute != m_offsetMinute) {
        tm local{};
        const time_t seconds = now.tv_sec;
        tzset(); // localtime_r alone keeps the zone it first loaded, even after the user changes it
        localtime_r(&seconds, &local);
        m_offsetSeconds = local.tm_gmtoff;
        m_offsetMinute = minute;
    }
    constexpr qint64 SecondsPerDay = 24 * 60 * 60;
    const qint64 secondOfDay =
        ((qint64(now.tv_sec) + m_offsetSeconds) % SecondsPerDay + SecondsPerDay) % SecondsPerDay;
    return {quint16(secondOfDay / 3600), quint16(secondOfDay / 60 % 60), quint16(secondOfDay % 60),
            quint16(now.tv_nsec / 1000000)};
}
#else
TimeOfDay LocalClock::now() const
{
    const QTime t = QTime::currentTime();
    return {quint16(t.hour()), quint16(t.minute()), quint16(t.second()), quint16(t.msec())};
}
#endif

const Clock &localClock()
{
    static const LocalClock clock;
    return clock;
}
