#include "app/settings/initext.h"

#include <limits>

namespace {

constexpr char ByteOrderMark[] = "\xEF\xBB\xBF";
constexpr char LineEnd[] = "\r\n";

enum class LineKind { Blank, Comment, Header, Key, Other };

LineKind classify(QByteArrayView trimmed)
{
    if (trimmed.isEmpty())
        return LineKind::Blank;
    if (trimmed.startsWith(';'))
        return LineKind::Comment;
    if (trimmed.startsWith('[') && trimmed.contains(']'))
        return LineKind::Header;
    if (trimmed.contains('='))
        return LineKind::Key;
    return LineKind::Other;
}

QByteArrayView headerName(QByteArrayView trimmed)
{
    return trimmed.sliced(1, trimmed.indexOf(']') - 1).trimmed();
}

// Views into the line they were split from.
struct KeyLine
{
    QByteArrayView key;
    QByteArrayView value;
};

std::optional<KeyLine> splitKeyLine(QByteArrayView line)
{
    const QByteArrayView trimmed = line.trimmed();
    if (classify(trimmed) != LineKind::Key)
        return std::nullopt;
    const qsizetype equals = trimmed.indexOf('=');
    return KeyLine{trimmed.first(equals).trimmed(), trimmed.sliced(equals + 1).trimmed()};
}

bool sameName(QByteArrayView stored, const QString &wanted)
{
    return QString::fromUtf8(stored).compare(wanted, Qt::CaseInsensitive) == 0;
}

// A name must come back unchanged through UTF-8 and the trimming that reading applies.
bool survivesReading(const QString &name, const QByteArray &utf8)
{
    return QString::fromUtf8(utf8) == name && utf8.trimmed() == utf8 && !utf8.contains('\r') &&
           !utf8.contains('\n');
}

} // namespace

std::optional<qint32> parseIniInteger(QByteArrayView text)
{
    qsizetype i = 0;
    bool negative = false;
    if (!text.isEmpty() && (text.front() == '-' || text.front() == '+')) {
        negative = text.front() == '-';
        i = 1;
    }
    if (i == text.size())
        return std::nullopt;

    constexpr qint64 limit = qint64(std::numeric_limits<qint32>::max()) + 1;
    qint64 magnitude = 0;
    for (; i < text.size(); ++i) {
        const char c = text[i];
        if (c < '0' || c > '9')
            return std::nullopt;
        magnitude = magnitude * 10 + (c - '0');
        if (magnitude > limit)
            return std::nullopt;
    }
    const qint64 result = negative ? -magnitude : magnitude;
    if (result > std::numeric_limits<qint32>::max())
        return std::nullopt;
    return qint32(result);
}

IniDocument IniDocument::parse(QByteArrayView text)
{
    IniDocument document;
    document.m_sections.append(Section{});

    // A run of comments that follows an empty line (or the start of the file) and ends right at a
    // header belongs to that header.
    bool afterBlank = true;
    qsizetype commentRunStart = -1;

    // Lines are looked at as views; only the lines kept are copied, once.
    qsizetype position = 0;
    while (position < text.size()) {
        qsizetype end = text.indexOf('\n', position);
        if (end < 0)
            end = text.size();
        QByteArrayView line = text.sliced(position, end - position);
        position = end + 1;
        if (line.endsWith('\r'))
            line.chop(1);

        // Blank lines in front are dropped on writing, so a mark behind them must count as the mark too.
        const bool nothingKept = document.m_sections.size() == 1 && document.m_sections[0].lines.isEmpty();
        if (nothingKept && !document.m_byteOrderMark && line.startsWith(ByteOrderMark)) {
            document.m_byteOrderMark = true;
            line = line.sliced(qsizetype(sizeof ByteOrderMark) - 1);
        }

        const QByteArrayView trimmed = line.trimmed();
        Section &current = document.m_sections.last();
        switch (classify(trimmed)) {
        case LineKind::Blank:
            afterBlank = true;
            commentRunStart = -1;
            continue;
        case LineKind::Header: {
            Section next;
            if (commentRunStart >= 0) {
                next.leadingComments = current.lines.mid(commentRunStart);
                current.lines.resize(commentRunStart);
            }
            next.header = line.toByteArray();
            next.name = QString::fromUtf8(headerName(trimmed));
            next.hasHeader = true;
            document.m_sections.append(std::move(next));
            commentRunStart = -1;
            break;
        }
        case LineKind::Comment:
            if (commentRunStart < 0 && afterBlank)
                commentRunStart = current.lines.size();
            current.lines.append(line.toByteArray());
            break;
        case LineKind::Key:
        case LineKind::Other:
            current.lines.append(line.toByteArray());
            commentRunStart = -1;
            break;
        }
        afterBlank = false;
    }
    return document;
}

QByteArray IniDocument::render() const
{
    QByteArray text;
    const auto appendLine = [&text](const QByteArray &line) {
        text += line;
        text += LineEnd;
    };
    if (m_byteOrderMark)
        text += ByteOrderMark;
    bool first = true;
    for (const Section &section : m_sections) {
        if (!section.hasHeader && section.lines.isEmpty())
            continue;
        if (!first)
            text += LineEnd;
        first = false;
        for (const QByteArray &line : section.leadingComments)
            appendLine(line);
        if (section.hasHeader)
            appendLine(section.header);
        for (const QByteArray &line : section.lines)
            appendLine(line);
    }
    return text;
}

std::optional<IniDocument::KeyPosition> IniDocument::find(const QString &section, const QString &key) const
{
    // Sections of the same name read as one, so a key stays visible when a person has split a section.
    for (qsizetype s = 0; s < m_sections.size(); ++s) {
        const Section &candidate = m_sections[s];
        if (!candidate.hasHeader || candidate.name.compare(section, Qt::CaseInsensitive) != 0)
            continue;
        for (qsizetype l = 0; l < candidate.lines.size(); ++l) {
            const std::optional<KeyLine> keyLine = splitKeyLine(candidate.lines[l]);
            if (keyLine && sameName(keyLine->key, key))
                return KeyPosition{s, l};
        }
    }
    return std::nullopt;
}

std::optional<QByteArray> IniDocument::value(const QString &section, const QString &key) const
{
    const std::optional<KeyPosition> position = find(section, key);
    if (!position)
        return std::nullopt;
    return splitKeyLine(m_sections[position->section].lines[position->line])->value.toByteArray();
}

qint32 IniDocument::readInteger(const QString &section, const QString &key, qint32 defaultValue) const
{
    const std::optional<QByteArray> text = value(section, key);
    if (!text)
        return defaultValue;
    return parseIniInteger(*text).value_or(defaultValue);
}

bool IniDocument::writeInteger(const QString &section, const QString &key, qint32 value)
{
    return setValue(section, key, QByteArray::number(value));
}

bool IniDocument::writeText(const QString &section, const QString &key, const QByteArray &value)
{
    if (value.contains('\n') || value.contains('\r'))
        return false;
    return setValue(section, key, value);
}

bool IniDocument::remove(const QString &section, const QString &key)
{
    const std::optional<KeyPosition> position = find(section, key);
    if (!position)
        return false;
    m_sections[position->section].lines.removeAt(position->line);
    return true;
}

bool IniDocument::setValue(const QString &section, const QString &key, const QByteArray &value)
{
    if (!isValidSectionName(section) || !isValidKeyName(key))
        return false;

    if (const std::optional<KeyPosition> position = find(section, key)) {
        QByteArray &line = m_sections[position->section].lines[position->line];
        line = splitKeyLine(line)->key.toByteArray() + '=' + value;
        return true;
    }

    const QByteArray newLine = key.toUtf8() + '=' + value;
    for (Section &candidate : m_sections) {
        if (candidate.hasHeader && candidate.name.compare(section, Qt::CaseInsensitive) == 0) {
            candidate.lines.append(newLine);
            return true;
        }
    }

    Section added;
    added.header = '[' + section.toUtf8() + ']';
    added.name = section;
    added.hasHeader = true;
    added.lines.append(newLine);
    m_sections.append(std::move(added));
    return true;
}

QList<std::pair<QString, QString>> IniDocument::keys() const
{
    QList<std::pair<QString, QString>> result;
    for (const Section &section : m_sections) {
        if (!section.hasHeader)
            continue;
        for (const QByteArray &line : section.lines) {
            if (const std::optional<KeyLine> keyLine = splitKeyLine(line))
                result.append({section.name, QString::fromUtf8(keyLine->key)});
        }
    }
    return result;
}

bool IniDocument::isValidSectionName(const QString &name)
{
    const QByteArray utf8 = name.toUtf8();
    return survivesReading(name, utf8) && !utf8.contains(']');
}

bool IniDocument::isValidKeyName(const QString &name)
{
    const QByteArray utf8 = name.toUtf8();
    return !utf8.isEmpty() && survivesReading(name, utf8) && !utf8.contains('=') && !utf8.startsWith(';') &&
           !utf8.startsWith('[');
}
