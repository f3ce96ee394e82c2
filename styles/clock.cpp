/*
 * Samples local time once per call, so the four fields describe the same instant.
 */
#include "styles/clock.h"

#include <QTime>

TimeOfDay LocalClock::now() const
{
    const QTime t = QTime::currentTime();
    return {quint16(t.hour()), quint16(t.minute()), quint16(t.second()), quint16(t.msec())};
}

const Clock &localClock()
{
    static const LocalClock clock;
    return clock;
}
