// The arrow keys among freely placed controls: along rows and columns, across to the nearest in
// that direction, and nowhere at an edge.
#include "layout/arrowstep.h"

#include <QTest>

#include <vector>

Q_DECLARE_METATYPE(ArrowDirection)

class ArrowStepTest : public QObject
{
    Q_OBJECT

private slots:
    void steps_data();
    void steps();
};

namespace {

// Two rows as style 2 lays them out: a short row of three above a long row of four, right-aligned,
// and a small lamp a little off the grid between them.
const std::vector<QRect> Places = {
    {40, 0, 20, 20},   {60, 0, 20, 20},  {80, 0, 20, 20},                    // 0 1 2
    {20, 40, 20, 20},  {40, 40, 20, 20}, {60, 40, 20, 20}, {80, 40, 20, 20}, // 3 4 5 6
    {110, 20, 10, 10},                                                       // 7
};

} // namespace

void ArrowStepTest::steps_data()
{
    QTest::addColumn<qsizetype>("from");
    QTest::addColumn<ArrowDirection>("direction");
    QTest::addColumn<std::optional<qsizetype>>("to");

    QTest::newRow("right along the row")
        << qsizetype(0) << ArrowDirection::Right << std::optional<qsizetype>(1);
    QTest::newRow("left along the row")
        << qsizetype(5) << ArrowDirection::Left << std::optional<qsizetype>(4);
    QTest::newRow("down the column") << qsizetype(1) << ArrowDirection::Down << std::optional<qsizetype>(5);
    QTest::newRow("up the column") << qsizetype(4) << ArrowDirection::Up << std::optional<qsizetype>(0);
    // Nothing above the long row's first: the nearest up and to the side.
    QTest::newRow("up across") << qsizetype(3) << ArrowDirection::Up << std::optional<qsizetype>(0);
    QTest::newRow("off the grid, nearer than the row below")
        << qsizetype(2) << ArrowDirection::Right << std::optional<qsizetype>(7);
    QTest::newRow("left edge") << qsizetype(3) << ArrowDirection::Left << std::optional<qsizetype>();
    QTest::newRow("top edge") << qsizetype(1) << ArrowDirection::Up << std::optional<qsizetype>();
    QTest::newRow("bottom edge") << qsizetype(6) << ArrowDirection::Down << std::optional<qsizetype>();
    QTest::newRow("right edge") << qsizetype(7) << ArrowDirection::Right << std::optional<qsizetype>();
}

void ArrowStepTest::steps()
{
    QFETCH(qsizetype, from);
    QFETCH(ArrowDirection, direction);
    QFETCH(std::optional<qsizetype>, to);

    QCOMPARE(arrowStep(Places, from, direction), to);
}

QTEST_APPLESS_MAIN(ArrowStepTest)
#include "arrowstep_test.moc"
