#include "styles/howtoread.h"

#include "styles/clock/encodings.h"
#include "styles/style4panel.h"

#include <QCoreApplication>
#include <QRegularExpression>
#include <QStringList>

namespace {

struct HowToRead
{
    Q_DECLARE_TR_FUNCTIONS(HowToRead)
};

QString bcdLine(const QString &field, int value)
{
    const DecimalDigits digits = splitDigits(value);
    return HowToRead::tr("Tens of %1: %2, ones: %3")
        .arg(field, weightSum(digits.tens, 8), weightSum(digits.ones, 8));
}

QString plainLine(const QString &field, int value, int highestWeight)
{
    //: A line of the explanation: %1 is a field, as "Minutes"; %2 its lit weights and their sum,
    //: as "32 + 2 = 34".
    return HowToRead::tr("%1: %2").arg(field, weightSum(value, highestWeight));
}

QString textLine(const QString &field, int value)
{
    //: A line of the explanation: %1 is a field, as "Minutes"; %2 its eight binary digits, as
    //: "00100010"; %3 the weights of its ones and their sum, as "32 + 2 = 34".
    return HowToRead::tr("%1: %2 = %3").arg(field, ByteToBinText(value), weightSum(value, 128));
}

// A sum such as "32 + 2 = 34" or "4 × 12 = 48" is read as one thing, so the window wraps before
// or after it but never inside: the spaces around its signs become non-breaking, whatever the
// language's text around them.
QString keepSumsTogether(QString line)
{
    static const QRegularExpression spaceInSum(
        QStringLiteral("(?<=[0-9+=×]) (?=[+=×])|(?<=[+=×]) (?=[0-9])"));
    return line.replace(spaceInSum, QStringLiteral("\u00A0"));
}

} // namespace

QString weightSum(int value, int highestWeight)
{
    QStringList lit;
    for (int weight = highestWeight; weight >= 1; weight /= 2) {
        if (bitIsSet(value, weight))
            lit << QString::number(weight);
    }
    if (lit.isEmpty())
        return HowToRead::tr("0 (none lit)");
    return lit.join(QStringLiteral(" + ")) + QStringLiteral(" = ") + QString::number(value);
}

QStringList readBcdColumns(const TimeOfDay &time)
{
    return {HowToRead::tr("Style #1, decimal digits in binary: each column of round lamps is one digit of "
                          "the time, the sum of its lit lamps, worth 8, 4, 2 and 1 from the top. From "
                          "the left the columns are the tens and ones of the hours, minutes and seconds."),
            //: Completes "Tens of %1: ..."
            bcdLine(HowToRead::tr("hours"), time.hour),
            //: Completes "Tens of %1: ..."
            bcdLine(HowToRead::tr("minutes"), time.minute),
            //: Completes "Tens of %1: ..."
            bcdLine(HowToRead::tr("seconds"), time.second)};
}

QStringList readBinaryRows(const TimeOfDay &time)
{
    // The hours need five lamps (up to 23), the minutes and seconds six (up to 59).
    return {HowToRead::tr("Style #2, plain binary: each row of small lamps is one number, the sum of its "
                          "lit lamps. The hours row has five lamps, worth 16, 8, 4, 2 and 1 from the left; "
                          "the minutes and seconds rows have six, worth 32, 16, 8, 4, 2 and 1. The number at "
                          "the end of a row is the same in decimal."),
            plainLine(HowToRead::tr("Hours"), time.hour, 16),
            plainLine(HowToRead::tr("Minutes"), time.minute, 32),
            plainLine(HowToRead::tr("Seconds"), time.second, 32)};
}

QStringList readBinaryText(const TimeOfDay &time)
{
    return {HowToRead::tr("Style #3, binary text: each field writes one number in eight binary digits, "
                          "worth 128, 64, 32, 16, 8, 4, 2 and 1 from the left, a 1 counting its worth. "
                          "The fields are the hours, minutes and seconds, each with its decimal value."),
            textLine(HowToRead::tr("Hours"), time.hour), textLine(HowToRead::tr("Minutes"), time.minute),
            textLine(HowToRead::tr("Seconds"), time.second)};
}

QStringList readTwelveHours(const TimeOfDay &time)
{
    const SecondsReading seconds = readSeconds(time.second);
    const int ringLit = time.second == 0 ? 0 : seconds.ringIndex + 1;
    //: Hour, Minute, AM and PM are words drawn on the panel, the same in every language.
    return {
        HowToRead::tr("Style #4, twelve hours: the lamps beside Hour give the hour from 1 to 12, worth 8, "
                      "4, 2 and 1 from the top, and AM or PM the half of the day. The lamps above "
                      "Minute give the minutes, worth 32 to 1 from the left. The seconds count in "
                      "twelves: the lamps 4, 2 and 1 tell how many twelves have passed, and the ring "
                      "lights one lamp for every second beyond them."),
        // AM and PM as the panel draws them.
        HowToRead::tr("Hours: %1, %2")
            .arg(weightSum(twelveHourValue(time.hour), 8),
                 time.hour < 12 ? QStringLiteral("AM") : QStringLiteral("PM")),
        plainLine(HowToRead::tr("Minutes"), time.minute, 32),
        //: %n is the number of lit ring lamps, 0 to 12.
        HowToRead::tr("Seconds: twelves %1, so %2 × 12 = %3; ring: %n lit; %3 + %n = %4", nullptr, ringLit)
            .arg(weightSum(seconds.twelves, 4))
            .arg(seconds.twelves)
            .arg(12 * seconds.twelves)
            .arg(time.second)};
}

QStringList readSymbolGrid(const TimeOfDay &time)
{
    return {HowToRead::tr("Style #5, symbols: each row is one number in binary, its columns worth 32, 16, "
                          "8, 4, 2 and 1 from the left, a lit symbol counting its worth. Rings stand for "
                          "the hours, crosses for the minutes and squares for the seconds."),
            plainLine(HowToRead::tr("Hours (rings)"), time.hour, 16),
            plainLine(HowToRead::tr("Minutes (crosses)"), time.minute, 32),
            plainLine(HowToRead::tr("Seconds (squares)"), time.second, 32)};
}

QString readingParagraph(QStringList lines)
{
    for (QString &line : lines)
        line = keepSumsTogether(line);
    return lines.join(u'\n');
}

QString noNotationReading()
{
    return HowToRead::tr("The clock shows no notation now: choose one in the Style menu.");
}
