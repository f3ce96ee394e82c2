#include "styles/clock/clock.h"

#include <QTest>
#include <QTime>

#include <ctime>

class ClockTest : public QObject
{
    Q_OBJECT

private slots:
    void localClockFollowsTimeZone_data();
    void localClockFollowsTimeZone();
};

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
    const QByteArray previous = qgetenv("TZ");
    qputenv("TZ", zone);
    tzset();

    const LocalClock clock;
    const TimeOfDay fast = clock.now();
    const QTime reference = QTime::currentTime();
    const int fastSeconds = fast.hour * 3600 + fast.minute * 60 + fast.second;
    int difference = std::abs(reference.msecsSinceStartOfDay() / 1000 - fastSeconds);
    difference = std::min(difference, 24 * 3600 - difference); // across midnight
    QVERIFY2(difference <= 1,
             qPrintable(QStringLiteral("%1 vs %2").arg(fastSeconds).arg(reference.toString())));

    if (previous.isNull())
        qunsetenv("TZ");
    else
        qputenv("TZ", previous);
    tzset();
}

QTEST_GUILESS_MAIN(ClockTest)
#include "clock_test.moc"
