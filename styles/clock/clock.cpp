/*
 * Turns a UTC timestamp from a replaceable source into local time of day by adding the zone's
 * offset, which is kept between calls and looked up again when the UTC second changes.
 */
#include "styles/clock/clock.h"

#include <QDateTime>

#include <ctime>

namespace {

qint64 utcOffsetAt(qint64 utcSeconds)
{
#if defined(Q_OS_UNIX)
    // tzset() each time: localtime_r alone keeps the zone it first loaded, while tzset() notices a
    // changed TZ or a replaced /etc/localtime.
    tzset();
    tm local{};
    const time_t seconds = time_t(utcSeconds);
    localtime_r(&seconds, &local);
    return local.tm_gmtoff;
#else
    return QDateTime::fromSecsSinceEpoch(utcSeconds, Qt::LocalTime).offsetFromUtc();
#endif
}

} // namespace

SystemTime currentSystemTime()
{
#if defined(Q_OS_UNIX)
    timespec now{};
    clock_gettime(CLOCK_REALTIME, &now);
    return {qint64(now.tv_sec), qint32(now.tv_nsec)};
#else
    const qint64 ms = QDateTime::currentMSecsSinceEpoch();
    // Rounds down before 1970 too, so the nanoseconds stay non-negative: -1 ms gives second -1 and
    // 999000000 ns.
    const qint64 seconds = ms >= 0 ? ms / 1000 : (ms - 999) / 1000;
    return {seconds, qint32((ms - seconds * 1000) * 1000000)};
#endif
}

TimeOfDay LocalClock::now() const
{
    const SystemTime now = m_source();
    // Tests for inequality, so a system clock set backwards also renews the offset.
    if (now.seconds != m_offsetSecond) {
        m_offsetSeconds = utcOffsetAt(now.seconds);
        m_offsetSecond = now.seconds;
    }
    constexpr qint64 SecondsPerDay = 24 * 60 * 60;
    // The second modulo lifts a negative remainder into 0 to 86399: second 0 with offset -3600
    // gives 82800, which is 23:00.
    const qint64 secondOfDay =
        ((now.seconds + m_offsetSeconds) % SecondsPerDay + SecondsPerDay) % SecondsPerDay;
    return {quint16(secondOfDay / 3600), quint16(secondOfDay / 60 % 60), quint16(secondOfDay % 60),
            quint16(now.nanoseconds / 1000000)};
}

const Clock &localClock()
{
    static const LocalClock clock;
    return clock;
}
