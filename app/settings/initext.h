#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QString>

#include <optional>
#include <utility>

// The text of an INI file, free of files and widgets so that tests and the fuzzer drive it directly.
//
// Reading is lenient: LF or CRLF line ends, blanks around names and values, section and key names in
// any letter case. Writing is canonical: every line ends in CRLF, a key is written as "key=value",
// sections are separated by exactly one empty line and other blank lines are dropped. Every other line
// (comments, unknown sections and keys, lines that are neither) is kept byte for byte, so a program that
// only owns a few keys never destroys what a person added by hand.

// A decimal integer of signed 32 bits, optionally signed with "-" or "+"; nothing else, not even blanks.
std::optional<qint32> parseIniInteger(QByteArrayView text);

class IniDocument
{
public:
    static IniDocument parse(QByteArrayView text);
    QByteArray render() const;

    // The trimmed value text of the first line of the key in any section of that name.
    std::optional<QByteArray> value(const QString &section, const QString &key) const;
    qint32 readInteger(const QString &section, const QString &key, qint32 defaultValue) const;

    // Replaces the value of the first line of the key, keeping that line's spelling of the name, or
    // appends the key to the first section of that name, or appends a new section at the end.
    // Returns false and changes nothing for a name that would not read back as itself.
    bool writeInteger(const QString &section, const QString &key, qint32 value);
    // The same for a text, which must not break the line.
    bool writeText(const QString &section, const QString &key, const QByteArray &value);
    // Takes out the first line of the key; false when there is none.
    bool remove(const QString &section, const QString &key);

    // Every key line in file order, as (section name, key name); keys before the first section are left
    // out because no lookup can reach them.
    QList<std::pair<QString, QString>> keys() const;

    static bool isValidSectionName(const QString &name);
    static bool isValidKeyName(const QString &name);

private:
    struct Section
    {
        // Comment lines standing right above the header after an empty line: they describe this
        // section and stay with it when keys are appended to the section before.
        QList<QByteArray> leadingComments;
        QByteArray header; // the line as read; empty for the lines before the first header
        QString name;
        bool hasHeader = false;
        QList<QByteArray> lines; // every non-blank line after the header
    };

    struct KeyPosition
    {
        qsizetype section;
        qsizetype line;
    };

    std::optional<KeyPosition> find(const QString &section, const QString &key) const;
    bool setValue(const QString &section, const QString &key, const QByteArray &value);

    bool m_byteOrderMark = false;
    QList<Section> m_sections;
};
