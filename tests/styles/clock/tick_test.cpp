/*
 * Tests runClockTick, which compares a new time with the last one and, on a change, draws the
 * panels of the chosen style. A RecordingTarget stands in for the window and keeps the draws in
 * order. The caller owns the last time and passes it to each call, so a test describes a sequence
 * of ticks by reusing one variable.
 */
#include "styles/clock/tick.h"
#include "styles/notations.h"

#include <QTest>

namespace {

struct Draw
{
    int panel, hour, minute, second;
    // Compares panel and time together, which lets QCOMPARE check a whole draw at once.
    bool operator==(const Draw &) const = default;
};

// Records what a tick draws.
class RecordingTarget : public TickTarget
{
public:
    void updatePanel(int panel, int hour, int minute, int second) override
    {
        draws.push_back({panel, hour, minute, second});
    }

    std::vector<Draw> draws;
};

// The casts are required: braces do not allow an int variable to narrow to quint16.
TimeOfDay at(int h, int m, int s)
{
    return {quint16(h), quint16(m), quint16(s), 0};
}

// The panels of the set, 1 to PanelCount, by number.
QList<int> panelList(PanelSet panels)
{
    QList<int> list;
    for (int panel = 1; panel <= PanelCount; ++panel) {
        if (panels & panelBit(panel))
            list << panel;
    }
    return list;
}

} // namespace

class TickTest : public QObject
{
    Q_OBJECT

private slots:
    void dispatch_data();
    void dispatch();
    void unchangedTimeDoesNothing();
    void startDuringMidnightSecondDrawsNothing();
    void changes_data();
    void changes();
};

void TickTest::dispatch_data()
{
    QTest::addColumn<qint32>("style");
    QTest::addColumn<QList<int>>("panels");
    // ~PanelSet(0) sets every bit; panelList() looks no further than PanelCount, so surplus bits
    // do not matter.
    QTest::newRow("999 draws every panel in order") << StyleAll << panelList(~PanelSet(0));
    // Each other command, the hidden one with no panel among them.
    for (const StyleCommand &command : StyleCommands) {
        // The style for all panels has its own row above.
        if (command.code != StyleAll)
            QTest::addRow("%s draws its panels", command.name) << command.code << panelList(command.panels());
    }
    // Even with nothing to draw, dispatch() expects the tick to return true and to store the new
    // time.
    QTest::newRow("unknown code draws none") << -7 << QList<int>{};
}

void TickTest::dispatch()
{
    QFETCH(qint32, style);
    QFETCH(QList<int>, panels);
    RecordingTarget target;
    TimeOfDay last;
    QVERIFY(runClockTick(at(12, 34, 56), last, style, StyleCommands, target));

    QList<int> drawn;
    for (const Draw &draw : target.draws) {
        drawn << draw.panel;
        QCOMPARE(draw, (Draw{draw.panel, 12, 34, 56})); // one sample for every panel
    }
    QCOMPARE(drawn, panels);
    QCOMPARE(last.hour, 12);
    QCOMPARE(last.minute, 34);
    QCOMPARE(last.second, 56);
}

// The first tick stores 08:00:01; repeats within that second must return false and draw nothing.
void TickTest::unchangedTimeDoesNothing()
{
    RecordingTarget target;
    TimeOfDay last;
    const qint32 style = StyleAll;
    QVERIFY(runClockTick(at(8, 0, 1), last, style, StyleCommands, target));
    target.draws.clear();
    for (int i = 0; i < 25; ++i)
        QVERIFY(!runClockTick(at(8, 0, 1), last, style, StyleCommands, target));
    QVERIFY(target.draws.empty());
}

// A fresh TimeOfDay equals 00:00:00, so a first tick at midnight looks unchanged. The panels are
// drawn one second later.
void TickTest::startDuringMidnightSecondDrawsNothing()
{
    RecordingTarget target;
    TimeOfDay last;
    const qint32 style = StyleAll;
    runClockTick(at(0, 0, 0), last, style, StyleCommands, target);
    QVERIFY(target.draws.empty());
    runClockTick(at(0, 0, 1), last, style, StyleCommands, target);
    QCOMPARE(target.draws.size(), size_t(PanelCount));
}

void TickTest::changes_data()
{
    QTest::addColumn<TimeOfDay>("before");
    QTest::addColumn<TimeOfDay>("after");
    QTest::newRow("next second") << at(12, 34, 56) << at(12, 34, 57);
    QTest::newRow("midnight: all three change") << at(23, 59, 59) << at(0, 0, 0);
    QTest::newRow("clock set back") << at(10, 0, 5) << at(9, 59, 50);
    // Second and minute stay equal here, so comparing the seconds alone would miss the change.
    QTest::newRow("only the hour changes") << at(10, 0, 5) << at(11, 0, 5);
    QTest::newRow("only the minute changes") << at(10, 0, 5) << at(10, 1, 5);
}

void TickTest::changes()
{
    QFETCH(TimeOfDay, before);
    QFETCH(TimeOfDay, after);
    RecordingTarget target;
    TimeOfDay last;
    // Style 1 draws a single panel, number 1, so one change must give exactly one draw.
    const qint32 style = 1;
    runClockTick(before, last, style, StyleCommands, target);
    // Removes the draw of the first tick, so that what remains comes from the change.
    target.draws.clear();
    runClockTick(after, last, style, StyleCommands, target);
    QCOMPARE(target.draws.size(), size_t(1));
    // The extra parentheses keep the commas in the braces from splitting the macro's arguments.
    QCOMPARE(target.draws.front(), (Draw{1, after.hour, after.minute, after.second}));
    QCOMPARE(last.second, int(after.second));
}

QTEST_GUILESS_MAIN(TickTest)
#include "tick_test.moc"
