/*
 * Converts each kind of setting between its text in the file and its typed value. The fromText
 * methods take no text for a missing key and answer unusable text with a fallback instead of an
 * error. The toText methods return the text to store, or nothing when the key is to be removed,
 * which only an invalid colour asks for.
 */
#include "app/settings/storedsetting.h"

#include "app/settings/initext.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>

bool FlagSetting::fromText(std::optional<QByteArrayView> text) const
{
    if (!text)
        return defaultValue;
    const std::optional<qint32> number = parseIniInteger(*text);
    return number ? *number != 0 : defaultValue;
}

std::optional<QByteArray> FlagSetting::toText(bool on) const
{
    return QByteArray(on ? "1" : "0");
}

qint32 IntegerSetting::fromText(std::optional<QByteArrayView> text) const
{
    if (!text)
        return defaultValue;
    const std::optional<qint32> number = parseIniInteger(*text);
    return number ? taken(*number) : defaultValue;
}

qint32 IntegerSetting::taken(qint32 number) const
{
    const bool inRange = number >= minimum && number <= maximum;
    // An empty list allows every number, so it must not be searched.
    const bool listed = allowed.empty() || std::find(allowed.begin(), allowed.end(), number) != allowed.end();
    if (inRange && listed)
        return number;
    if (outOfRange == OutOfRange::Default)
        return defaultValue;
    // Without a list the nearest value is an end of the range, which needs minimum <= maximum.
    if (allowed.empty())
        return std::clamp(number, minimum, maximum);
    std::optional<qint32> nearest;
    // Widened to 64 bits because the difference of two 32-bit numbers may not fit in 32.
    const auto distance = [number](qint32 value) { return std::llabs(qint64(value) - number); };
    for (const qint32 value : allowed) {
        if (value < minimum || value > maximum)
            continue;
        // The tie rule makes the list's order irrelevant: for 75 with 100 and 50 allowed, both are
        // 25 away and 50 wins.
        if (!nearest || distance(value) < distance(*nearest) ||
            (distance(value) == distance(*nearest) && value < *nearest))
            nearest = value;
    }
    // Nothing was picked if every listed value lies outside the range.
    return nearest.value_or(defaultValue);
}

std::optional<QByteArray> IntegerSetting::toText(qint32 value) const
{
    return QByteArray::number(value);
}

QColor ColourSetting::fromText(std::optional<QByteArrayView> text) const
{
    // Only the form this program writes: QColor would also take names and other forms that a
    // later version might mean differently.
    if (!text || text->size() != 7 || text->front() != '#')
        return QColor();
    for (const char digit : text->sliced(1)) {
        // The cast matters: isxdigit is undefined for negative values, which a plain char above
        // 127 can be.
        if (!std::isxdigit(static_cast<unsigned char>(digit)))
            return QColor();
    }
    return QColor::fromString(QLatin1StringView(text->data(), text->size()));
}

std::optional<QByteArray> ColourSetting::toText(const QColor &colour) const
{
    if (!colour.isValid())
        return std::nullopt;
    // HexRgb leaves out the alpha channel, so transparency is not stored.
    return colour.name(QColor::HexRgb).toLatin1();
}

QString TextSetting::fromText(std::optional<QByteArrayView> text) const
{
    // A key with an empty value reads as empty text; the default is for a missing key only.
    return text ? QString::fromUtf8(*text) : QString::fromUtf8(defaultValue);
}

std::optional<QByteArray> TextSetting::toText(const QString &text) const
{
    return text.toUtf8();
}
