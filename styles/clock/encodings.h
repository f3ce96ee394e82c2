#pragma once

#include <QString>

// The encodings every clock panel shares.

struct DecimalDigits
{
    int tens;
    int ones;
};

constexpr DecimalDigits splitDigits(int value)
{
    return {value / 10, value % 10};
}

constexpr bool bitIsSet(int value, int weight)
{
    return (value & weight) != 0;
}

// Pads with leading "0" to at least two characters; never cuts.
QString TwoDigitText(const QString &text);

// Bits 7 down to 0 as eight "0"/"1" characters; higher bits are ignored.
QString ByteToBinText(qint32 value);

// The decimal text of a value, as every number caption shows it.
inline QString decimalText(int value)
{
    return QString::number(value);
}
