/*
 * Builds the fixed-width decimal and binary texts by padding or by testing bits one at a time.
 */
#include "styles/clock/encodings.h"

QString TwoDigitText(const QString &text)
{
    QString result = text;
    while (result.size() < 2)
        result.prepend(QLatin1Char('0'));
    return result;
}

QString decimalClockText(int hour, int minute, std::optional<int> second)
{
    QString text = TwoDigitText(decimalText(hour)) + u':' + TwoDigitText(decimalText(minute));
    // Tests for presence, not value, so second 0 still appends ":00".
    if (second)
        text += u':' + TwoDigitText(decimalText(*second));
    return text;
}

QString ByteToBinText(qint32 value)
{
    QString text;
    text.reserve(8);
    // Goes from the highest bit down, so 34 gives "00100010".
    for (int i = 7; i >= 0; --i)
        text.append((quint32(value) >> i) & 1u ? QLatin1Char('1') : QLatin1Char('0'));
    return text;
}
