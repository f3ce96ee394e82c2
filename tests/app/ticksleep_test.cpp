// While no window of the clock is on screen, the 40 ms tick sleeps: the notification icon alone
// is kept up to the time, by one timer at each new minute. Shown again, the window draws the time
// at once. An open "How to read" window, which shows the time too, keeps the tick going.

#include "app/digitaleuhrform.h"
#include "tests/support/testsupport.h"

#include <QAction>
#include <QSystemTrayIcon>

namespace {

const QByteArray WithIcon("[Common]\r\nStyle=1\r\nTrayIcon=1\r\n");
const QByteArray WithoutIcon("[Common]\r\nStyle=1\r\n");

} // namespace

class TickSleepTest : public QObject
{
    Q_OBJECT

private slots:
    void outOfSightTheTickSleeps_data();
    void outOfSightTheTickSleeps();
    void howToReadKeepsTheTickGoing();
};

void TickSleepTest::outOfSightTheTickSleeps_data()
{
    QTest::addColumn<QByteArray>("settings");
    QTest::addColumn<bool>("minimise"); // else hidden, as a click on the icon does
    QTest::addColumn<bool>("minuteTimer");
    QTest::newRow("hidden into the notification area") << WithIcon << false << true;
    QTest::newRow("minimised into the notification area") << WithIcon << true << true;
    QTest::newRow("minimised without an icon: no timer at all") << WithoutIcon << true << false;
}

void TickSleepTest::outOfSightTheTickSleeps()
{
    QFETCH(QByteArray, settings);
    QFETCH(bool, minimise);
    QFETCH(bool, minuteTimer);
    ClockWindowFixture fixture(settings);
    TfrmDigitaleUhrForm &window = fixture.window();
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    REQUIRE_CHILD(timTimer, QTimer, &window, QStringLiteral("timTimer"));
    REQUIRE_CHILD(timMinute, QTimer, &window, QStringLiteral("timMinute"));
    fixture.tickAt(12, 0, 58);
    QVERIFY(timTimer->isActive());
    QVERIFY(!timMinute->isActive());

    fixture.clock().set(12, 0, 59);
    if (minimise)
        window.showMinimized();
    else
        window.hide();
    QTRY_VERIFY_WITH_TIMEOUT(!timTimer->isActive(), 5000);
    QCOMPARE(timMinute->isActive(), minuteTimer);
    if (minuteTimer) {
        // Due just past the minute's turn, a second from now.
        QVERIFY2(timMinute->remainingTime() > 900 && timMinute->remainingTime() <= 1020,
                 qPrintable(QString::number(timMinute->remainingTime())));
        auto *icon = window.findChild<QSystemTrayIcon *>(QStringLiteral("trayIcon"));
        QVERIFY(icon);
        QVERIFY2(icon->toolTip().contains(QLatin1String("12:00")), qPrintable(icon->toolTip()));
        fixture.clock().set(12, 1, 0);
        QTRY_VERIFY2_WITH_TIMEOUT(icon->toolTip().contains(QLatin1String("12:01")),
                                  qPrintable(icon->toolTip()), 3000);
        QVERIFY(timMinute->isActive()); // on to the next minute
        QVERIFY(!timTimer->isActive());
    }
    QCOMPARE(window.lastDrawnTime().second, quint16(58)); // nothing drawn while out of sight

    fixture.clock().set(13, 14, 15);
    window.showNormal();
    QCOMPARE(window.lastDrawnTime().hour, quint16(13));
    QCOMPARE(window.lastDrawnTime().second, quint16(15));
    QVERIFY(timTimer->isActive());
    QVERIFY(!timMinute->isActive());
}

void TickSleepTest::howToReadKeepsTheTickGoing()
{
    ClockWindowFixture fixture(WithIcon);
    TfrmDigitaleUhrForm &window = fixture.window();
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    REQUIRE_CHILD(timTimer, QTimer, &window, QStringLiteral("timTimer"));
    REQUIRE_CHILD(howToRead, QAction, &window, QStringLiteral("mnuContextHowToRead"));
    howToRead->trigger();
    REQUIRE_CHILD(reading, QWidget, &window, QStringLiteral("frmHowToRead"));

    window.hide();
    QVERIFY(timTimer->isActive());
    reading->close();
    QTRY_VERIFY_WITH_TIMEOUT(!timTimer->isActive(), 5000);
}

QTEST_MAIN(TickSleepTest)
#include "ticksleep_test.moc"
