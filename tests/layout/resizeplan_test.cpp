#include "layout/resizeplan.h"
#include "styles/notations.h"

#include <QMap>
#include <QTest>

#include <functional>

namespace {

constexpr int MenuBarHeight = 20;

// The top-left corners of the panels a style shows, by panel number.
using Placements = QMap<int, QPoint>;

// A window whose client follows its size pixel for pixel below a menu bar, optionally with a
// smallest size it refuses to go below or a lag in reporting its size. At the smallest point it
// lays out the style chosen by then: `target`, or no panel at all.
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
        ++resizes;
        m_size = QSize(std::max(minimum.width(), m_reported.width() + dWidth),
                       std::max(minimum.height(), m_reported.height() + dHeight));
        if (!lagging)
            m_reported = m_size;
    }
    std::optional<QSize> layOutPanels() override
    {
        ++layouts;
        return target;
    }
    // What the event loop does between two steps: a lagging window reports its size only every
    // other turn.
    void turnOfEventLoop()
    {
        if (lagging && (++m_turns % 2 == 0))
            m_reported = m_size;
        if (afterTurn)
            afterTurn();
    }

    std::optional<QSize> target;
    QSize minimum{0, 0};
    bool lagging = false;
    int resizes = 0;
    int layouts = 0;
    std::function<void()> afterTurn;

private:
    QSize m_size;
    QSize m_reported;
    int m_turns = 0;
};

// Drives the animation as the window's timer does, one step per turn of the event loop.
void runToEnd(ResizeAnimation &animation, FakeWindow &window)
{
    while (animation.step())
        window.turnOfEventLoop();
}

bool atSmallest(const QSize &client)
{
    return client.width() <= SmallestClient && client.height() <= SmallestClient;
}

} // namespace

Q_DECLARE_METATYPE(ResizeAnimation::Phase)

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
    void eachStepIsOneResize();
    void refusedSizeEndsLoops();
    void laggingSizeStillEndsExact();
    void commandWhileShrinkingGoesOn();
    void commandWhileGrowingShrinksAgain_data();
    void commandWhileGrowingShrinksAgain();
};

void ResizePlanTest::panelsForStyle_data()
{
    QTest::addColumn<qint32>("style");
    QTest::addColumn<Placements>("shown"); // every other panel hidden, not moved
    QTest::addColumn<QSize>("target");
    QTest::newRow("all styles in two rows")
        << qint32(999)
        << Placements{{1, {0, 0}}, {2, {237, 0}}, {3, {474, 0}}, {4, {0, 168}}, {5, {520, 168}}}
        << QSize(680, 592);
    QTest::newRow("style 1") << qint32(1) << Placements{{1, {0, 0}}} << QSize(237, 168);
    QTest::newRow("style 2") << qint32(2) << Placements{{2, {0, 0}}} << QSize(237, 120);
    QTest::newRow("style 3") << qint32(3) << Placements{{3, {0, 0}}} << QSize(168, 128);
    QTest::newRow("style 4") << qint32(4) << Placements{{4, {0, 0}}} << QSize(520, 424);
    QTest::newRow("style 5") << qint32(5) << Placements{{5, {0, 0}}} << QSize(160, 112);
}

void ResizePlanTest::panelsForStyle()
{
    QFETCH(qint32, style);
    QFETCH(Placements, shown);
    const StyleLayout layout = layoutForStyle(findStyleCommand(StyleCommands, style), panelSizes());
    QVERIFY(layout.changesPanels);
    QCOMPARE(layout.panels.size(), qsizetype(PanelCount));
    for (int panel = 1; panel <= PanelCount; ++panel) {
        const std::optional<QPoint> expected =
            shown.contains(panel) ? std::optional(shown.value(panel)) : std::nullopt;
        QCOMPARE(layout.panels[panel - 1].visible, expected.has_value());
        QCOMPARE(layout.panels[panel - 1].topLeft, expected);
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
    const StyleLayout layout = layoutForStyle(findStyleCommand(StyleCommands, style), panelSizes());
    QVERIFY(!layout.changesPanels);
    QVERIFY(!layout.target);
}

void ResizePlanTest::leavingStyle4Shrinks()
{
    QCOMPARE(shrinkSteps(QSize(520, 424)), QSize(33, 27));
    FakeWindow window(QSize(520, 424)); // to a code with no panel, which stays shrunken
    ResizeAnimation animation(window);
    animation.start();
    runToEnd(animation, window);
    QCOMPARE(animation.report(ResizeAnimation::Phase::Shrink).passes, 16);
    QVERIFY(!animation.report(ResizeAnimation::Phase::Shrink).stalled);
    QVERIFY(atSmallest(window.clientSize()));
    QCOMPARE(window.layouts, 1);
    QCOMPARE(animation.report(ResizeAnimation::Phase::Grow).passes, 0);
    QVERIFY(!animation.isRunning());
}

void ResizePlanTest::growingToAllStyles()
{
    QCOMPARE(growSteps(QSize(10, 10), QSize(680, 592)), QSize(11, 10));
    FakeWindow window(QSize(10, 10));
    window.target = QSize(680, 592);
    ResizeAnimation animation(window);
    QSize afterGrow;
    window.afterTurn = [&] {
        if (window.resizes == 61)
            afterGrow = window.clientSize();
    };
    animation.start();
    runToEnd(animation, window);
    QCOMPARE(animation.report(ResizeAnimation::Phase::Shrink).passes, 0);
    QCOMPARE(animation.report(ResizeAnimation::Phase::Grow).passes, 61);
    QCOMPARE(afterGrow, QSize(681, 600));
    QCOMPARE(animation.report(ResizeAnimation::Phase::TrimWidth).passes, 1);
    QCOMPARE(animation.report(ResizeAnimation::Phase::TrimHeight).passes, 8);
    QCOMPARE(window.clientSize(), QSize(680, 592));
}

void ResizePlanTest::startAtSmallestOnlyGrows()
{
    FakeWindow window(QSize(0, 0));
    window.target = QSize(160, 112);
    ResizeAnimation animation(window);
    animation.start();
    animation.finish();
    QCOMPARE(animation.report(ResizeAnimation::Phase::Shrink).passes, 0);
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
    window.target = target;
    ResizeAnimation animation(window);
    // The panels are laid out at the smallest point, not before.
    bool laidOutSmall = false;
    window.afterTurn = [&] {
        laidOutSmall = laidOutSmall || (window.layouts == 0 && atSmallest(window.clientSize()));
    };
    animation.start();
    runToEnd(animation, window);
    QVERIFY(laidOutSmall || atSmallest(start));
    QCOMPARE(window.layouts, 1);
    for (const auto loop : {ResizeAnimation::Phase::Shrink, ResizeAnimation::Phase::Grow,
                            ResizeAnimation::Phase::TrimWidth, ResizeAnimation::Phase::TrimHeight})
        QVERIFY(!animation.report(loop).stalled);
    QCOMPARE(window.clientSize(), target);
}

void ResizePlanTest::eachStepIsOneResize()
{
    // The event loop gets its turn after every resize, and a step with nothing left to do
    // resizes nothing.
    FakeWindow window(QSize(680, 592));
    window.target = QSize(237, 120);
    ResizeAnimation animation(window);
    animation.start();
    int steps = 0;
    while (animation.step()) {
        ++steps;
        QCOMPARE(window.resizes, steps);
    }
    QVERIFY(steps > 16);
    QVERIFY(!animation.step());
    QCOMPARE(window.resizes, steps);
}

void ResizePlanTest::refusedSizeEndsLoops()
{
    // A window manager that keeps the window at least 100 x 80: the shrink gives up instead of
    // spinning, the panels are laid out all the same, and a trim below the minimum gives up too.
    FakeWindow window(QSize(520, 424));
    window.minimum = QSize(100, 80 + MenuBarHeight);
    window.target = QSize(50, 40);
    ResizeAnimation animation(window);
    animation.start();
    runToEnd(animation, window);
    const AnimationReport &shrink = animation.report(ResizeAnimation::Phase::Shrink);
    QVERIFY(shrink.stalled);
    QVERIFY(shrink.passes < 16 + StallPasses + 1);
    QCOMPARE(window.layouts, 1);
    QVERIFY(animation.report(ResizeAnimation::Phase::TrimWidth).stalled);
    QVERIFY(animation.report(ResizeAnimation::Phase::TrimHeight).stalled);
    QCOMPARE(window.clientSize(), QSize(100, 80));
}

void ResizePlanTest::laggingSizeStillEndsExact()
{
    // One unchanged reading is not yet a refusal.
    FakeWindow window(QSize(680, 592));
    window.lagging = true;
    window.target = QSize(237, 120);
    ResizeAnimation animation(window);
    animation.start();
    runToEnd(animation, window);
    QVERIFY(!animation.report(ResizeAnimation::Phase::Shrink).stalled);
    QVERIFY(!animation.report(ResizeAnimation::Phase::Grow).stalled);
    QCOMPARE(window.clientSize(), QSize(237, 120));
}

void ResizePlanTest::commandWhileShrinkingGoesOn()
{
    // A second command halfway down keeps the shrink's pace, and the one layout at the bottom
    // takes the style chosen last.
    FakeWindow window(QSize(520, 424));
    window.target = QSize(520, 424);
    ResizeAnimation animation(window);
    animation.start();
    for (int pass = 0; pass < 8; ++pass)
        QVERIFY(animation.step());
    window.target = QSize(160, 112);
    animation.start();
    QCOMPARE(animation.phase(), ResizeAnimation::Phase::Shrink);
    runToEnd(animation, window);
    QCOMPARE(animation.report(ResizeAnimation::Phase::Shrink).passes, 16);
    QCOMPARE(window.layouts, 1);
    QCOMPARE(window.clientSize(), QSize(160, 112));
}

void ResizePlanTest::commandWhileGrowingShrinksAgain_data()
{
    QTest::addColumn<ResizeAnimation::Phase>("during");
    QTest::newRow("grow") << ResizeAnimation::Phase::Grow;
    QTest::newRow("width trim") << ResizeAnimation::Phase::TrimWidth;
    QTest::newRow("height trim") << ResizeAnimation::Phase::TrimHeight;
}

void ResizePlanTest::commandWhileGrowingShrinksAgain()
{
    // The panels of the first style are already shown, so the new ones take their place at the
    // smallest point again, starting from where the window is.
    QFETCH(ResizeAnimation::Phase, during);
    FakeWindow window(QSize(10, 10));
    window.target = QSize(680, 592);
    ResizeAnimation animation(window);
    animation.start();
    while (animation.phase() != during)
        QVERIFY(animation.step());
    QVERIFY(animation.step());
    window.target = QSize(237, 120);
    animation.start();
    QCOMPARE(animation.phase(), ResizeAnimation::Phase::Shrink);
    QCOMPARE(animation.report(ResizeAnimation::Phase::Grow).passes, 0); // a new movement
    runToEnd(animation, window);
    QVERIFY(animation.report(ResizeAnimation::Phase::Shrink).passes > 0);
    QCOMPARE(window.layouts, 2);
    QCOMPARE(window.clientSize(), QSize(237, 120));
}

QTEST_GUILESS_MAIN(ResizePlanTest)
#include "resizeplan_test.moc"
