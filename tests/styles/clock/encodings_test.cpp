/*
 * Checks the conversions from numbers to what the clock styles show: padded decimal text,
 * eight-digit binary text, decimal digits and single bits. The table-driven tests compare fixed
 * inputs with written-out results, including inputs outside the range of a clock. The bit test
 * instead compares two of the functions with each other, so it relies on the binary text rows for
 * its footing.
 */
#include "styles/clock/encodings.h"

#include <QTest>

class EncodingsTest : public QObject
{
    Q_OBJECT

private slots:
    void twoDigitText_data();
    void twoDigitText();
    void decimalClockText_data();
    void decimalClockText();
    void byteToBinText_data();
    void byteToBinText();
    void digitSplit_data();
    void digitSplit();
    void bitTest();
};

// Two characters are a minimum and not a fixed width: shorter text is filled with zeros at the
// left, longer text passes through whole.
void EncodingsTest::twoDigitText_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expected");
    QTest::newRow("empty gets two zeros") << ""
                                          << "00";
    QTest::newRow("one digit gets a leading zero") << "7"
                                                   << "07";
    QTest::newRow("two digits unchanged") << "10"
                                          << "10";
    QTest::newRow("longer text never cut") << "123"
                                           << "123";
}

void EncodingsTest::twoDigitText()
{
    QFETCH(QString, text);
    QFETCH(QString, expected);
    QCOMPARE(TwoDigitText(text), expected);
}

void EncodingsTest::decimalClockText_data()
{
    QTest::addColumn<int>("hour");
    QTest::addColumn<int>("minute");
    // Cells must have exactly the column's type, so the rows write std::optional(0) and not a bare
    // 0.
    QTest::addColumn<std::optional<int>>("second");
    QTest::addColumn<QString>("expected");
    QTest::newRow("midnight with seconds") << 0 << 0 << std::optional(0) << "00:00:00";
    QTest::newRow("one digit each") << 9 << 5 << std::optional(7) << "09:05:07";
    QTest::newRow("two digits each") << 23 << 59 << std::optional(59) << "23:59:59";
    // An empty optional leaves out the second and its colon, unlike a second of 0, which reads
    // ":00".
    QTest::newRow("without the seconds") << 14 << 7 << std::optional<int>() << "14:07";
}

void EncodingsTest::decimalClockText()
{
    QFETCH(int, hour);
    QFETCH(int, minute);
    QFETCH(std::optional<int>, second);
    QFETCH(QString, expected);
    // The leading :: is needed because the test method of the same name hides the function under
    // test.
    QCOMPARE(::decimalClockText(hour, minute, second), expected);
}

// Just the low eight bits count: 300 is 256 + 44, and 44 = 32 + 8 + 4 gives 00101100. In -1 all
// bits are set, hence eight ones.
void EncodingsTest::byteToBinText_data()
{
    QTest::addColumn<qint32>("value");
    QTest::addColumn<QString>("expected");
    QTest::newRow("0") << 0 << "00000000";
    QTest::newRow("23, highest hour") << 23 << "00010111";
    QTest::newRow("59, highest minute") << 59 << "00111011";
    QTest::newRow("255 all ones") << 255 << "11111111";
    QTest::newRow("256 keeps only the low byte") << 256 << "00000000";
    QTest::newRow("300 keeps only the low byte") << 300 << "00101100";
    QTest::newRow("negative: low byte of two's complement") << -1 << "11111111";
}

void EncodingsTest::byteToBinText()
{
    QFETCH(qint32, value);
    QFETCH(QString, expected);
    QCOMPARE(ByteToBinText(value), expected);
}

void EncodingsTest::digitSplit_data()
{
    QTest::addColumn<int>("value");
    QTest::addColumn<int>("tens");
    QTest::addColumn<int>("ones");
    QTest::newRow("0") << 0 << 0 << 0;
    QTest::newRow("9") << 9 << 0 << 9;
    // 9 and 10 lie on either side of the carry from ones to tens.
    QTest::newRow("10") << 10 << 1 << 0;
    QTest::newRow("23") << 23 << 2 << 3;
    QTest::newRow("59") << 59 << 5 << 9;
}

void EncodingsTest::digitSplit()
{
    QFETCH(int, value);
    const DecimalDigits digits = splitDigits(value);
    QFETCH(int, tens);
    QFETCH(int, ones);
    QCOMPARE(digits.tens, tens);
    QCOMPARE(digits.ones, ones);
}

// The text has the highest bit first, so bit n stands at position 7 - n. For 34 the text is
// 00100010: bit 5, weight 32, is the 1 at position 2. Values below 60 never reach weights 64 and
// 128, which must read as unset.
void EncodingsTest::bitTest()
{
    // Every weight of every value 0..59 agrees with the binary text.
    for (int value = 0; value < 60; ++value) {
        const QString bits = ByteToBinText(value);
        for (int bit = 0; bit < 8; ++bit)
            QCOMPARE(bitIsSet(value, 1 << bit), bits.at(7 - bit) == u'1');
    }
}

QTEST_GUILESS_MAIN(EncodingsTest)
#include "encodings_test.moc"
