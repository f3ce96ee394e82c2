#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QColor>
#include <QString>

#include <concepts>
#include <limits>
#include <optional>
#include <span>

// The kinds of value the settings file keeps, each declared once with where it stands and what
// it reads as:
//
//     inline constexpr FlagSetting StayOnTop{"Common", "StayOnTop"};
//     inline constexpr IntegerSetting Size{.section = "Common", .key = "Size", .defaultValue = 100,
//                                          .allowed = SizeSteps, .outOfRange = OutOfRange::Nearest};
//
// Reading never fails and never hands on a value the setting does not allow: a missing key reads
// as the default, and so does a text that is no such value; a number out of range reads as the
// setting says. The file itself is not touched by reading, so such a line stays until the user
// chooses again. readSetting, IniFile::read and IniFile::write (settingsfile.h) serve every kind.

// "1" or "0"; any other number reads as on too, a text that is no number as the default.
struct FlagSetting
{
    using Value = bool;
    const char *section;
    const char *key;
    bool defaultValue = false;

    Value fromText(std::optional<QByteArrayView> text) const;
    std::optional<QByteArray> toText(Value on) const;
};

enum class OutOfRange {
    Default, // a number the setting does not take reads as its default
    Nearest, // ... as the nearest value it takes; between two, the lower
};

// A signed 32-bit decimal within [minimum, maximum] and, where allowed lists values, one of them.
struct IntegerSetting
{
    using Value = qint32;
    const char *section;
    const char *key;
    qint32 defaultValue;
    std::span<const qint32> allowed = {}; // empty: every number of the range
    qint32 minimum = std::numeric_limits<qint32>::min();
    qint32 maximum = std::numeric_limits<qint32>::max();
    OutOfRange outOfRange = OutOfRange::Default;

    Value fromText(std::optional<QByteArrayView> text) const;
    std::optional<QByteArray> toText(Value value) const;
    // The value a number read from the file stands for.
    Value taken(qint32 number) const;
};

// "#rrggbb"; missing or anything else reads as no colour (invalid), which is written by taking
// the key out.
struct ColourSetting
{
    using Value = QColor;
    const char *section;
    const char *key;

    Value fromText(std::optional<QByteArrayView> text) const;
    std::optional<QByteArray> toText(const Value &colour) const;
};

// A line of UTF-8 text, read without the blanks around it.
struct TextSetting
{
    using Value = QString;
    const char *section;
    const char *key;
    const char *defaultValue = "";

    Value fromText(std::optional<QByteArrayView> text) const;
    std::optional<QByteArray> toText(const Value &text) const;
};

template <typename Setting>
concept StoredSetting = requires(const Setting &setting, std::optional<QByteArrayView> text,
                                 const typename Setting::Value &value)
{
    {
        setting.section
        } -> std::convertible_to<const char *>;
    {
        setting.key
        } -> std::convertible_to<const char *>;
    {
        setting.fromText(text)
        } -> std::same_as<typename Setting::Value>;
    {
        setting.toText(value)
        } -> std::same_as<std::optional<QByteArray>>;
};

// One change to the file: the key's new text, or none to take the key out.
struct StoredText
{
    const char *section;
    const char *key;
    std::optional<QByteArray> text;
};

template <StoredSetting Setting>
StoredText stored(const Setting &setting, const typename Setting::Value &value)
{
    return {setting.section, setting.key, setting.toText(value)};
}
