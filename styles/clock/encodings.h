#pragma once

#include <QString>

#include <optional>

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

// A time as the clock writes it in decimal: "09:05:30", or "09:05" without the seconds.
QString decimalClockText(int hour, int minute, std::optional<int> second = std::nullopt);

// Bits 7 down to 0 as eight "0"/"1" characters; higher bits are ignored.
QString ByteToBinText(qint32 value);

// The decimal text of a value, as every number caption shows it.
inline QString decimalText(int value)
{
    return QString::number(value);
}
