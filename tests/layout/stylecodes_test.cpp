/*
 * Checks that knownStyleCode keeps each code found in StyleCommands and turns the others into
 * StyleAll. The rows for known codes come from the table itself, so a new command is covered
 * without a change here.
 */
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
    // 1 to 5, the hidden 6 and 999, and any code a command has beside them.
    for (const StyleCommand &command : StyleCommands)
        QTest::addRow("%d: %s", command.code, command.name) << command.code << command.code;
    // Looks for the first gap from 1 upwards, so the row stays right when commands are added: with
    // 1 to 6 taken and 7 free, it stops at 7.
    qint32 firstFree = 1;
    while (findStyleCommand(StyleCommands, firstFree))
        ++firstFree;
    QTest::addRow("%d, the first free code, reads as all styles", firstFree) << firstFree << StyleAll;
    QTest::newRow("0 reads as all styles") << 0 << StyleAll;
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
