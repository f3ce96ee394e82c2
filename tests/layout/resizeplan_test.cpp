#include "layout/resizeplan.h"
#include "styles/notations.h"

#include <QTest>

#include <functional>

namespace {

const std::array<QSize, PanelCount> StoredPanelSizes = {QSize(237, 168), QSize(237, 120), QSize(168, 128),
                                                        QSize(520, 424), QSize(160, 112)};
constexpr int MenuBarHeight = 20;

// A window whose client follows its size pixel for pixel below a menu bar, optionally with a
// smallest size it refuses to go below, a lag in reporting its size, or a hook run while
// events are processed.
class FakeWindow : public AnimatedWindow
{
public:
    explicit FakeWindow(QSize client)
        : m_size(client.width(), client.height() + MenuBarHeight), m_reported(m_size)
    {
    }

    QSize clientSize() const override
    {
        return {m_reported.width(), std::max(0, m_reported.height() - MenuBarHeight)};
    }
    void resizeWindowBy(int dWidth, int dHeight) override
    {
        m_size = QSize(std::max(minimum.width(), m_reported.width() + dWidth),
                       std::max(minimum.height(), m_reported.height() + dHeight));
        if (!lagging)
            m_reported = m_size;
    }
    void processWaitingEvents() override
    {
        // A lagging window reports the size only every other round.
        if (lagging && (++m_rounds % 2 == 0))
            m_reported = m_size;
        if (duringEvents)
            duringEvents();
    }
    bool superseded() const override { return supersededFlag; }

    QSize minimum{0, 0};
    bool lagging = false;
    bool supersededFlag = false;
    std::function<void()> duringEvents;

private:
    QSize m_size;
    QSize m_reported;
    int m_rounds = 0;
};

} // namespace

class ResizePlanTest : public QObject
{
    Q_OBJECT

private slots:
    void panelsForStyle_data();
    void panelsForStyle();
    void codesWithoutPanel_data();
    void codesWithoutPanel();
    void leavingStyle4Shrinks();
    void growingToAllStyles();
    void startAtSmallestOnlyGrows();
    void animationEndsAtExactTarget_data();
    void animationEndsAtExactTarget();
    void refusedSizeEndsLoops();
    void laggingSizeStillEndsExact();
    void supersededRunStepsAside();
};

void ResizePlanTest::panelsForStyle_data()
{
    QTest::addColumn<qint32>("style");
    QTest::addColumn<QList<QPoint>>("positions"); // (-1,-1): hidden, not moved
    QTest::addColumn<QSize>("target");
    const QPoint hidden(-1, -1);
    QTest::newRow("all five in two rows")
        << qint32(999) << QList<QPoint>{{0, 0}, {237, 0}, {474, 0}, {0, 168}, {520, 168}} << QSize(680, 592);
    QTest::newRow("style 1") << qint32(1) << QList<QPoint>{{0, 0}, hidden, hidden, hidden, hidden}
                             << QSize(237, 168);
    QTest::newRow("style 2") << qint32(2) << QList<QPoint>{hidden, {0, 0}, hidden, hidden, hidden}
                             << QSize(237, 120);
    QTest::newRow("style 3") << qint32(3) << QList<QPoint>{hidden, hidden, {0, 0}, hidden, hidden}
                             << QSize(168, 128);
    QTest::newRow("style 4") << qint32(4) << QList<QPoint>{hidden, hidden, hidden, {0, 0}, hidden}
                             << QSize(520, 424);
    QTest::newRow("style 5") << qint32(5) << QList<QPoint>{hidden, hidden, hidden, hidden, {0, 0}}
                             << QSize(160, 112);
}

void ResizePlanTest::panelsForStyle()
{
    QFETCH(qint32, style);
    QFETCH(QList<QPoint>, positions);
    const StyleLayout layout = layoutForStyle(findStyleCommand(StyleCommands, style), StoredPanelSizes);
    QVERIFY(layout.changesPanels);
    for (int i = 0; i < PanelCount; ++i) {
        const bool shown = positions[i] != QPoint(-1, -1);
        QCOMPARE(layout.panels[i].visible, shown);
        QCOMPARE(layout.panels[i].topLeft.has_value(), shown);
        if (shown)
            QCOMPARE(*layout.panels[i].topLeft, positions[i]);
    }
    QFETCH(QSize, target);
    QCOMPARE(layout.target, std::optional<QSize>(target));
}

void ResizePlanTest::codesWithoutPanel_data()
{
    QTest::addColumn<qint32>("style");
    QTest::newRow("hidden style 6") << qint32(6);
    QTest::newRow("zero") << qint32(0);
    QTest::newRow("negative") << qint32(-3);
    QTest::newRow("large") << qint32(1000);
}

void ResizePlanTest::codesWithoutPanel()
{
    QFETCH(qint32, style);
    const StyleLayout layout = layoutForStyle(findStyleCommand(StyleCommands, style), StoredPanelSizes);
    QVERIFY(!layout.changesPanels);
    QVERIFY(!layout.target);
}

void ResizePlanTest::leavingStyle4Shrinks()
{
    QCOMPARE(shrinkSteps(QSize(520, 424)), QSize(33, 27));
    FakeWindow window(QSize(520, 424));
    const AnimationReport report = shrinkWindow(window);
    QCOMPARE(report.passes, 16);
    QVERIFY(!report.stalled);
    QVERIFY(window.clientSize().width() <= SmallestClient);
    QVERIFY(window.clientSize().height() <= SmallestClient);
}

void ResizePlanTest::growingToAllStyles()
{
    QCOMPARE(growSteps(QSize(10, 10), QSize(680, 592)), QSize(11, 10));
    FakeWindow window(QSize(10, 10));
    int passes = 0;
    QSize afterGrow;
    window.duringEvents = [&] {
        if (++passes == 61)
            afterGrow = window.clientSize();
    };
    const GrowReport report = growWindow(window, QSize(680, 592));
    QCOMPARE(report.grow.passes, 61);
    QCOMPARE(afterGrow, QSize(681, 600));
    QCOMPARE(report.widthTrim.passes, 1);
    QCOMPARE(report.heightTrim.passes, 8);
    QCOMPARE(window.clientSize(), QSize(680, 592));
}

void ResizePlanTest::startAtSmallestOnlyGrows()
{
    FakeWindow window(QSize(0, 0));
    QCOMPARE(shrinkWindow(window).passes, 0);
    growWindow(window, QSize(160, 112));
    QCOMPARE(window.clientSize(), QSize(160, 112));
}

void ResizePlanTest::animationEndsAtExactTarget_data()
{
    QTest::addColumn<QSize>("start");
    QTest::addColumn<QSize>("target");
    QTest::newRow("same style again") << QSize(237, 168) << QSize(237, 168);
    QTest::newRow("user made it larger") << QSize(1500, 1100) << QSize(168, 128);
    QTest::newRow("user made it tiny") << QSize(3, 40) << QSize(520, 424);
    QTest::newRow("all to style 5") << QSize(680, 592) << QSize(160, 112);
}

void ResizePlanTest::animationEndsAtExactTarget()
{
    QFETCH(QSize, target);
    QFETCH(QSize, start);
    FakeWindow window(start);
    QVERIFY(!shrinkWindow(window).stalled);
    QVERIFY(window.clientSize().width() <= SmallestClient && window.clientSize().height() <= SmallestClient);
    const GrowReport report = growWindow(window, target);
    QVERIFY(!report.grow.stalled && !report.widthTrim.stalled && !report.heightTrim.stalled);
    QCOMPARE(window.clientSize(), target);
}

void ResizePlanTest::refusedSizeEndsLoops()
{
    // A window manager that keeps the window at least 100 x 80: the shrink gives up instead of
    // spinning, and so does a trim below the minimum.
    FakeWindow window(QSize(520, 424));
    window.minimum = QSize(100, 80 + MenuBarHeight);
    const AnimationReport shrink = shrinkWindow(window);
    QVERIFY(shrink.stalled);
    QVERIFY(shrink.passes < 16 + StallPasses + 1);
    QCOMPARE(window.clientSize(), QSize(100, 80));

    const GrowReport grow = growWindow(window, QSize(50, 40));
    QVERIFY(grow.widthTrim.stalled);
    QVERIFY(grow.heightTrim.stalled);
    QCOMPARE(window.clientSize(), QSize(100, 80));
}

void ResizePlanTest::laggingSizeStillEndsExact()
{
    // One unchanged reading is not yet a refusal.
    FakeWindow window(QSize(680, 592));
    window.lagging = true;
    QVERIFY(!shrinkWindow(window).stalled);
    const GrowReport report = growWindow(window, QSize(237, 120));
    QVERIFY(!report.grow.stalled);
    QCOMPARE(window.clientSize(), QSize(237, 120));
}

void ResizePlanTest::supersededRunStepsAside()
{
    FakeWindow window(QSize(10, 10));
    int rounds = 0;
    window.duringEvents = [&] { window.supersededFlag = ++rounds == 5; };
    const GrowReport report = growWindow(window, QSize(680, 592));
    QVERIFY(report.grow.superseded);
    QCOMPARE(report.grow.passes, 5);
    QCOMPARE(report.widthTrim.passes, 0);
    QCOMPARE(report.heightTrim.passes, 0);
}

QTEST_GUILESS_MAIN(ResizePlanTest)
#include "resizeplan_test.moc"
