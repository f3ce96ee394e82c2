/*
 * Tests that LocalClock turns system time into the local time of day under the zone in TZ. One
 * test compares the real clock with Qt's; the other feeds a fixed time through fakeSystemTime and
 * changes the zone between two readings. TZ belongs to the whole process, so a ZoneGuard must
 * exist before a test sets it.
 */
#include "styles/clock/clock.h"

#include <QDateTime>
#include <QTest>
#include <QTime>

#include <ctime>

namespace {

// The time that fakeSystemTime() hands out; a test sets it before it calls now().
SystemTime fakeNow;

SystemTime fakeSystemTime()
{
    return fakeNow;
}

// Drops the milliseconds, so readings within the same second compare equal.
QTime shown(const TimeOfDay &t)
{
    return QTime(t.hour, t.minute, t.second);
}

// Sets TZ for one test and puts the previous value back afterwards.
class ZoneGuard
{
public:
    // qgetenv gives an empty array both for an unset and for an empty TZ, so a separate flag
    // records which it was.
    ZoneGuard() : m_previous(qgetenv("TZ")), m_wasSet(qEnvironmentVariableIsSet("TZ")) {}
    ~ZoneGuard()
    {
        if (m_wasSet)
            qputenv("TZ", m_previous);
        else
            qunsetenv("TZ");
        // The C library keeps the zone it last read; without this call it could go on using the
        // test's zone.
        tzset();
    }
    ZoneGuard(const ZoneGuard &) = delete;
    ZoneGuard &operator=(const ZoneGuard &) = delete;

private:
    QByteArray m_previous;
    bool m_wasSet;
};

} // namespace

class ClockTest : public QObject
{
    Q_OBJECT

private slots:
    void localClockFollowsTimeZone_data();
    void localClockFollowsTimeZone();
    void zoneChangeShowsAtTheNextSecond_data();
    void zoneChangeShowsAtTheNextSecond();
};

// POSIX zone strings give the offset from local time to UTC, so a minus sign means east: IST-5:30
// is 5:30 ahead.
void ClockTest::localClockFollowsTimeZone_data()
{
    QTest::addColumn<QByteArray>("zone");
    QTest::newRow("UTC") << QByteArray("UTC0");
    QTest::newRow("half-hour offset east") << QByteArray("IST-5:30");
    QTest::newRow("west with daylight saving") << QByteArray("EST5EDT,M3.2.0,M11.1.0");
    QTest::newRow("far east, across the date line") << QByteArray("NZST-12NZDT,M9.5.0,M4.1.0/3");
}

void ClockTest::localClockFollowsTimeZone()
{
    QFETCH(QByteArray, zone);
    const ZoneGuard guard;
    qputenv("TZ", zone);
    tzset();

    const LocalClock clock;
    const TimeOfDay fast = clock.now();
    const QTime reference = QTime::currentTime();
    const int fastSeconds = fast.hour * 3600 + fast.minute * 60 + fast.second;
    int difference = std::abs(reference.msecsSinceStartOfDay() / 1000 - fastSeconds);
    // 23:59:59 against 00:00:00 differs by 86399 seconds; the way round midnight gives 86400 -
    // 86399 = 1.
    difference = std::min(difference, 24 * 3600 - difference); // across midnight
    QVERIFY2(difference <= 1,
             qPrintable(QStringLiteral("%1 vs %2").arg(fastSeconds).arg(reference.toString())));
}

void ClockTest::zoneChangeShowsAtTheNextSecond_data()
{
    QTest::addColumn<QByteArray>("zoneBefore");
    QTest::addColumn<QByteArray>("zoneAfter");
    QTest::addColumn<QDateTime>("utc"); // the second before the change shows
    QTest::addColumn<QTime>("shownBefore");
    QTest::addColumn<QTime>("shownAfter"); // one second later

    const auto utc = [](int h, int m, int s) {
        return QDateTime(QDate(2024, 1, 15), QTime(h, m, s), Qt::UTC);
    };
    QTest::newRow("UTC to half an hour east, mid-minute")
        << QByteArray("UTC0") << QByteArray("IST-5:30") << utc(12, 0, 30) << QTime(12, 0, 30)
        << QTime(17, 30, 31);
    QTest::newRow("east to west") << QByteArray("IST-5:30") << QByteArray("EST5") << utc(12, 0, 30)
                                  << QTime(17, 30, 30) << QTime(7, 0, 31);
    // 23:59:31 UTC plus 12 hours is 11:59:31 on the next day.
    QTest::newRow("across midnight") << QByteArray("UTC0") << QByteArray("NZST-12") << utc(23, 59, 30)
                                     << QTime(23, 59, 30) << QTime(11, 59, 31);
    QTest::newRow("empty TZ is UTC") << QByteArray("IST-5:30") << QByteArray("") << utc(12, 0, 30)
                                     << QTime(17, 30, 30) << QTime(12, 0, 31);
    // TZ stays the same here; 01:59:59 is followed by 03:00:00 because the clocks go forward.
    QTest::newRow("unchanged zone, daylight saving starts")
        << QByteArray("EST5EDT,M3.2.0,M11.1.0") << QByteArray("EST5EDT,M3.2.0,M11.1.0")
        << QDateTime(QDate(2024, 3, 10), QTime(6, 59, 59), Qt::UTC) << QTime(1, 59, 59) << QTime(3, 0, 0);
}

void ClockTest::zoneChangeShowsAtTheNextSecond()
{
    QFETCH(QByteArray, zoneBefore);
    QFETCH(QByteArray, zoneAfter);
    QFETCH(QDateTime, utc);
    QFETCH(QTime, shownBefore);
    QFETCH(QTime, shownAfter);
    const ZoneGuard guard;
    qputenv("TZ", zoneBefore);
    tzset();

    // Half a second in nanoseconds, read back below as 500 milliseconds.
    fakeNow = {utc.toSecsSinceEpoch(), 500000000};
    const LocalClock clock(fakeSystemTime);
    QCOMPARE(shown(clock.now()), shownBefore);
    QCOMPARE(clock.now().millisecond, quint16(500));

    // As a user changing the zone: nothing in this process calls tzset().
    qputenv("TZ", zoneAfter);
    // The new zone is expected from the next second on, so the time has to move along with TZ.
    fakeNow.seconds += 1;
    QCOMPARE(shown(clock.now()), shownAfter);
}

QTEST_GUILESS_MAIN(ClockTest)
#include "clock_test.moc"
