// The clock's sizes and the one rule that scales every length, rectangle and size by them.
#include "layout/clocksize.h"

#include <QTest>

#include <set>

// Checks the scaling arithmetic with plain numbers, without a window. Qt Test runs a slot ending
// in _data first and then its partner once for each row, while the round trip and the tiles loop
// inside the slot. Rounding is pinned on single lengths first; rectangles and sizes are then
// compared with that same length function, and the remaining tables cover moving between sizes and
// falling back when one does not fit. The slots share no state. The declaration here lets a set of
// percentages be a data column.
Q_DECLARE_METATYPE(std::set<int>)

class ClockSizeTest : public QObject
{
    Q_OBJECT

private slots:
    void lengthsRoundToTheNearestPixelHalfUp_data();
    void lengthsRoundToTheNearestPixelHalfUp();
    void touchingRectanglesStayTouching_data();
    void touchingRectanglesStayTouching();
    void designSizeComesBack();
    void stepsStopAtTheEnds_data();
    void stepsStopAtTheEnds();
    void sizeThatFits_data();
    void sizeThatFits();
};

void ClockSizeTest::lengthsRoundToTheNearestPixelHalfUp_data()
{
    QTest::addColumn<int>("design");
    QTest::addColumn<int>("percent");
    QTest::addColumn<int>("scaled");

    QTest::newRow("100 % keeps every length") << 237 << 100 << 237;
    QTest::newRow("a quarter down") << 237 << 75 << 178;       // 177.75
    QTest::newRow("a half up") << 22 << 75 << 17;              // 16.5
    QTest::newRow("a quarter down, 125 %") << 45 << 125 << 56; // 56.25
    QTest::newRow("three quarters up") << 21 << 125 << 26;     // 26.25
    QTest::newRow("one pixel at 75 %") << 1 << 75 << 1;
    QTest::newRow("one pixel at 150 %") << 1 << 150 << 2; // 1.5
    QTest::newRow("300 %") << 168 << 300 << 504;
    QTest::newRow("400 %") << 680 << 400 << 2720;
    QTest::newRow("zero") << 0 << 400 << 0;
    // Negative coordinates round the same way, towards the larger number at half a pixel.
    QTest::newRow("minus a half up") << -2 << 75 << -1;       // -1.5
    // Plus a half and rounded down, -6.25 gives -6, just as -1.5 gives -1 in the row before.
    QTest::newRow("minus a quarter down") << -5 << 125 << -6; // -6.25
}

void ClockSizeTest::lengthsRoundToTheNearestPixelHalfUp()
{
    QFETCH(int, design);
    QFETCH(int, percent);
    QFETCH(int, scaled);
    QCOMPARE(scaledPixels(design, percent), scaled);
}

void ClockSizeTest::touchingRectanglesStayTouching_data()
{
    QTest::addColumn<int>("percent");
    for (const int percent : SizeSteps)
        QTest::addRow("%d %%", percent) << percent;
}

// At 75 % the 22-pixel rows meet at exactly 16.5 and 33. Rounding each height by itself to 17
// would end the second tile at 34, overlapping the third, so heights may differ by a pixel to keep
// the edges shared.
void ClockSizeTest::touchingRectanglesStayTouching()
{
    QFETCH(int, percent);
    // A row of tiles of the symbol grid's size, 20 x 22 each, edge to edge from the origin.
    constexpr int Tiles = 8;
    for (int i = 0; i + 1 < Tiles; ++i) {
        const QRect tile = scaledRect(QRect(i * 20, i * 22, 20, 22), percent);
        const QRect next = scaledRect(QRect((i + 1) * 20, (i + 1) * 22, 20, 22), percent);
        // Left plus width is the first column past the tile; QRect::right() is one less and would
        // not equal the neighbour's left.
        QCOMPARE(tile.left() + tile.width(), next.left());
        QCOMPARE(tile.top() + tile.height(), next.top());
        // Each is within a pixel of its exact size.
        QVERIFY(qAbs(tile.width() * 100 - 20 * percent) <= 100);
        // Compared in hundredths of a pixel to stay in integers: at 75 % the exact height is 1650,
        // so both 16 and 17 are 50 away and pass.
        QVERIFY(qAbs(tile.height() * 100 - 22 * percent) <= 100);
    }
    // A rectangle starting at 0 has its far edge at its width, so it must agree with the plain
    // length: 160 at 75 % is 120.
    QCOMPARE(scaledRect(QRect(0, 0, 20 * Tiles, 22), percent).width(), scaledPixels(20 * Tiles, percent));
    QCOMPARE(scaledSize(QSize(237, 168), percent),
             QSize(scaledPixels(237, percent), scaledPixels(168, percent)));
}

void ClockSizeTest::designSizeComesBack()
{
    // Within a pixel: a length rounded at 75 % may come back one larger.
    for (const int percent : SizeSteps) {
        // For example, 22 at 75 % becomes 17, which is 22.67 design pixels, so 23 is accepted.
        for (const QSize design : {QSize(20, 22), QSize(32, 45), QSize(99, 45), QSize(96, 34), QSize(1, 1)}) {
            const QSize back = designSizeOf(scaledSize(design, percent), percent);
            QVERIFY2(
                qAbs(back.width() - design.width()) <= 1 && qAbs(back.height() - design.height()) <= 1,
                qPrintable(
                    QStringLiteral("%1 x %2 at %3 %").arg(design.width()).arg(design.height()).arg(percent)));
        }
    }
}

void ClockSizeTest::stepsStopAtTheEnds_data()
{
    QTest::addColumn<int>("percent");
    QTest::addColumn<int>("larger");
    QTest::addColumn<int>("smaller");

    QTest::newRow("smallest") << 75 << 100 << 75;
    QTest::newRow("design") << 100 << 125 << 75;
    QTest::newRow("150") << 150 << 200 << 125;
    QTest::newRow("200") << 200 << 300 << 150;
    QTest::newRow("largest") << 400 << 400 << 300;
}

void ClockSizeTest::stepsStopAtTheEnds()
{
    QFETCH(int, percent);
    QFETCH(int, larger);
    QFETCH(int, smaller);
    QCOMPARE(largerSize(percent), larger);
    QCOMPARE(smallerSize(percent), smaller);
}

void ClockSizeTest::sizeThatFits_data()
{
    QTest::addColumn<int>("chosen");
    QTest::addColumn<std::set<int>>("fitting");
    QTest::addColumn<int>("shown");

    const std::set<int> all(SizeSteps.begin(), SizeSteps.end());
    QTest::newRow("fits as chosen") << 300 << all << 300;
    // 300 and 200 are passed over because the set lacks them, which leaves 150.
    QTest::newRow("the largest smaller one that fits") << 400 << std::set<int>{75, 100, 125, 150} << 150;
    QTest::newRow("larger ones that fit are not taken") << 125 << all << 125;
    // The search stops at 100 even though only 75 is in the set: a choice above the design size
    // never drops below it.
    QTest::newRow("nothing above the design fits") << 300 << std::set<int>{75} << 100;
    QTest::newRow("the design size is shown even where it does not fit") << 100 << std::set<int>{} << 100;
    QTest::newRow("a smaller size is shown as chosen") << 75 << std::set<int>{} << 75;
}

void ClockSizeTest::sizeThatFits()
{
    QFETCH(int, chosen);
    QFETCH(std::set<int>, fitting);
    QFETCH(int, shown);
    // The leading :: is needed because this slot has the same name and would hide the free
    // function.
    QCOMPARE(::sizeThatFits(chosen, [&](int percent) { return fitting.count(percent) > 0; }), shown);
}

// QRect and QSize belong to Qt Core, so an application object without a GUI is enough.
QTEST_GUILESS_MAIN(ClockSizeTest)
#include "clocksize_test.moc"
