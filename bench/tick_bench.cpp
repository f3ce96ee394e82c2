// What one clock tick costs: without a change of second (nearly every tick); redrawing style 1
// or all five panels, at a new second (a few lamps change) or across midnight (nearly every lamp
// and caption changes), each including the repaint it causes; and what reading the local clock
// costs, within a second and at a new second, where it looks up the time zone. The practice
// window, open beside the clock, must not change what a tick costs.
// Run: QT_QPA_PLATFORM=offscreen build/bench/tick_bench
// Instruction counts, steadier on a shared machine than times:
//   QT_QPA_PLATFORM=offscreen valgrind --tool=callgrind build/bench/tick_bench -callgrind
#include "app/digitaleuhrform.h"
#include "styles/clock/clock.h"
#include "tests/support/testsupport.h"

#include <QTest>

class TickBench : public QObject
{
    Q_OBJECT

private slots:
    void readLocalClock();
    void readLocalClockAtNewSecond();
    void tickWithoutChange();
    void tickRedrawing_data();
    void tickRedrawing();
};

void TickBench::readLocalClock()
{
    const Clock &clock = localClock();
    quint32 sum = 0;
    QBENCHMARK
    {
        sum += clock.now().second;
    }
    QVERIFY(sum < 60u * 1000u * 1000u * 1000u);
}

namespace {

SystemTime steppingSeconds()
{
    static SystemTime now = currentSystemTime();
    ++now.seconds;
    return now;
}

} // namespace

// Every reading is in a new second, so every one looks up the UTC offset.
void TickBench::readLocalClockAtNewSecond()
{
    const LocalClock clock(steppingSeconds);
    quint32 sum = 0;
    QBENCHMARK
    {
        sum += clock.now().second;
    }
    QVERIFY(sum < 60u * 1000u * 1000u * 1000u);
}

void TickBench::tickWithoutChange()
{
    ClockWindowFixture fixture;
    fixture.tickAt(12, 34, 56);
    QBENCHMARK
    {
        fixture.window().timTimerTimer();
    }
    QCOMPARE(fixture.window().lastDrawnTime().second, 56);
}

void TickBench::tickRedrawing_data()
{
    QTest::addColumn<int>("style");
    QTest::addColumn<bool>("acrossMidnight");
    QTest::addColumn<bool>("practising");
    QTest::newRow("style 1, next second") << 1 << false << false;
    QTest::newRow("style 1, next second, practice open") << 1 << false << true;
    QTest::newRow("view all, next second") << int(StyleAll) << false << false;
    QTest::newRow("view all, next second, practice open") << int(StyleAll) << false << true;
    QTest::newRow("view all, across midnight") << int(StyleAll) << true << false;
}

void TickBench::tickRedrawing()
{
    QFETCH(int, style);
    QFETCH(bool, acrossMidnight);
    QFETCH(bool, practising);
    ClockWindowFixture fixture;
    TfrmDigitaleUhrForm &window = fixture.window();
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    if (style == 1)
        window.mnuStyle1Click();
    if (practising) {
        window.findChild<QAction *>(QStringLiteral("mnuContextPractice"))->trigger();
        auto *practice = window.findChild<QWidget *>(QStringLiteral("frmPractice"));
        QVERIFY(practice && QTest::qWaitForWindowExposed(practice));
    }
    // Every tick sees a new second, so every tick redraws and repaints.
    int second = 0;
    const auto tickAtNextSecond = [&] {
        if (acrossMidnight) {
            second = second == 0 ? 59 : 0;
            fixture.clock().set(second == 0 ? 0 : 23, second, second);
        } else {
            second = (second + 1) % 60;
            fixture.clock().set(23, 59, second);
        }
        window.timTimerTimer();
    };
    // The first drawings set up what later ones reuse (glyph caches, lamp faces); a run under
    // callgrind measures a single tick, which should be one like all the others.
    for (int warmUp = 0; warmUp < 3; ++warmUp)
        tickAtNextSecond();
    QBENCHMARK
    {
        tickAtNextSecond();
    }
    QCOMPARE(window.lastDrawnTime().second, second);
}

QTEST_MAIN(TickBench)
#include "tick_bench.moc"
