// Drives the INI text layer with arbitrary bytes: parse, read, write one value, render, parse again.
// Input: eight control bytes (which names to write, the value, a flag), then the file text.

#include "app/settings/initext.h"

#include <QList>
#include <QString>

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <utility>

namespace {

void check(bool condition)
{
    if (!condition)
        std::abort();
}

// The canonical form: lines end in CRLF, there is never more than one empty line in a row and none at
// either end, and every other line has something besides blanks.
bool isCanonical(QByteArray text)
{
    if (text.startsWith("\xEF\xBB\xBF"))
        text.remove(0, 3);
    if (text.isEmpty())
        return true;
    if (!text.endsWith("\r\n"))
        return false;
    const QList<QByteArray> pieces = text.chopped(1).split('\n');
    bool previousEmpty = true;
    for (QByteArray line : pieces) {
        if (!line.endsWith('\r'))
            return false;
        line.chop(1);
        const bool empty = line.isEmpty();
        if (!empty && line.trimmed().isEmpty())
            return false;
        if (empty && previousEmpty)
            return false;
        previousEmpty = empty;
    }
    return !previousEmpty;
}

bool samePair(const std::pair<QString, QString> &a, const QString &section, const QString &key)
{
    return a.first.compare(section, Qt::CaseInsensitive) == 0 &&
           a.second.compare(key, Qt::CaseInsensitive) == 0;
}

QList<std::pair<QString, QString>> firstKeys(const IniDocument &document)
{
    constexpr qsizetype Checked = 64; // enough to see a fault, few enough to stay fast
    return document.keys().first(std::min(Checked, document.keys().size()));
}

QString pick(const QList<QString> &fixed, const QList<QString> &fromDocument, std::uint8_t choice)
{
    const qsizetype count = fixed.size() + fromDocument.size();
    const qsizetype index = choice % count;
    return index < fixed.size() ? fixed[index] : fromDocument[index - fixed.size()];
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    std::array<std::uint8_t, 8> control{};
    if (size >= control.size()) {
        std::memcpy(control.data(), data, control.size());
        data += control.size();
        size -= control.size();
    }
    const QByteArray text(reinterpret_cast<const char *>(data), qsizetype(size));

    // Parsing and rendering settle on one form and lose no value.
    IniDocument document = IniDocument::parse(text);
    const QByteArray rendered = document.render();
    check(isCanonical(rendered));
    const IniDocument reparsed = IniDocument::parse(rendered);
    check(reparsed.render() == rendered);
    check(reparsed.keys() == document.keys());

    const QList<std::pair<QString, QString>> keys = firstKeys(document);
    for (const auto &[section, key] : keys) {
        const std::optional<QByteArray> value = document.value(section, key);
        check(value.has_value());
        check(reparsed.value(section, key) == value);
        check(document.readInteger(section, key, -7) == parseIniInteger(*value).value_or(-7));
    }

    qint32 value = 0;
    std::memcpy(&value, control.data() + 2, sizeof value);
    check(parseIniInteger(QByteArray::number(value)) == value);

    // Write one value, named from a fixed set, from the file itself or, now and then, badly.
    QList<QString> sections{QStringLiteral("Common"), QStringLiteral("common"), QStringLiteral("Extra")};
    QList<QString> keyNames{QStringLiteral("Style"), QStringLiteral("TOP"), QStringLiteral("Left")};
    if (control[6] & 1) {
        sections.append({QStringLiteral("Com]mon"), QStringLiteral(" Common"), QStringLiteral("a\nb")});
        keyNames.append({QString(), QStringLiteral("a=b"), QStringLiteral(";Style"), QStringLiteral("[x]")});
    }
    QList<QString> foundSections;
    QList<QString> foundKeys;
    for (const auto &[section, key] : keys) {
        foundSections.append(section);
        foundKeys.append(key);
    }
    const QString section = pick(sections, foundSections, control[0]);
    const QString key = pick(keyNames, foundKeys, control[1]);

    const bool existed = document.value(section, key).has_value();
    if (!document.writeInteger(section, key, value)) {
        check(!IniDocument::isValidSectionName(section) || !IniDocument::isValidKeyName(key));
        check(document.render() == rendered);
        return 0;
    }

    const QByteArray written = document.render();
    check(isCanonical(written));
    IniDocument afterWrite = IniDocument::parse(written);
    check(afterWrite.render() == written);
    check(afterWrite.readInteger(section, key, ~value) == value);
    check(afterWrite.value(section, key) == QByteArray::number(value));
    check(afterWrite.keys().size() == reparsed.keys().size() + (existed ? 0 : 1));
    for (const auto &other : keys) {
        if (!samePair(other, section, key))
            check(afterWrite.value(other.first, other.second) == reparsed.value(other.first, other.second));
    }

    // Writing the same value again changes nothing.
    check(afterWrite.writeInteger(section, key, value));
    check(afterWrite.render() == written);
    return 0;
}
