#include "layout/stylecodes.h"
#include "styles/notations.h"

#include <QTest>

#include <limits>

class StyleCodesTest : public QObject
{
    Q_OBJECT

private slots:
    void knownStyleCodes_data();
    void knownStyleCodes();
};

void StyleCodesTest::knownStyleCodes_data()
{
    QTest::addColumn<qint32>("stored");
    QTest::addColumn<qint32>("used");
    for (qint32 style = 1; style <= 5; ++style)
        QTest::addRow("%d: its panel", style) << style << style;
    QTest::newRow("6: the hidden menu item's") << 6 << 6;
    QTest::newRow("999: all styles") << StyleAll << StyleAll;
    QTest::newRow("0 reads as all styles") << 0 << StyleAll;
    QTest::newRow("7 reads as all styles") << 7 << StyleAll;
    QTest::newRow("998 reads as all styles") << 998 << StyleAll;
    QTest::newRow("1000 reads as all styles") << 1000 << StyleAll;
    QTest::newRow("negative reads as all styles") << -1 << StyleAll;
    QTest::newRow("smallest reads as all styles") << std::numeric_limits<qint32>::min() << StyleAll;
}

void StyleCodesTest::knownStyleCodes()
{
    QFETCH(qint32, stored);
    QFETCH(qint32, used);
    QCOMPARE(knownStyleCode(StyleCommands, stored), used);
}

QTEST_GUILESS_MAIN(StyleCodesTest)
#include "stylecodes_test.moc"
