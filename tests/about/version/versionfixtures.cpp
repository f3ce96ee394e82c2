/*
 * Builds file images in memory for the version tests: a version block is put together from nodes,
 * serialized, wrapped in a small ELF file and, for damaged input, overwritten at chosen offsets.
 * craftedBlock and eightEntries make the block, elfImage wraps its bytes after toByteArray, and
 * patched changes the result. The offsets in the header describe the 64-bit layout written here,
 * so the two have to change together.
 */
#include "tests/about/version/versionfixtures.h"

#include "about/version/versioninfo.h"

// Copies by explicit length, so the zero bytes inside a block do not end it.
QByteArray toByteArray(const VersionBytes &bytes)
{
    return QByteArray(reinterpret_cast<const char *>(bytes.data()), qsizetype(bytes.size()));
}

namespace {

class Writer
{
public:
    explicit Writer(bool bigEndian) : m_bigEndian(bigEndian) {}

    // Writes the low width bytes of value, at most 8, and drops higher bits. For 0x0102 and width
    // 2, big-endian shifts by 8 then 0 and writes 01 02; little-endian writes 02 01.
    void put(quint64 value, int width)
    {
        for (int i = 0; i < width; ++i) {
            const int shift = 8 * (m_bigEndian ? width - 1 - i : i);
            m_bytes.append(char((value >> shift) & 0xFF));
        }
    }
    void append(const QByteArray &bytes) { m_bytes.append(bytes); }
    void padTo(qsizetype size) { m_bytes.append(size - m_bytes.size(), '\0'); }
    qsizetype size() const { return m_bytes.size(); }
    QByteArray bytes() const { return m_bytes; }

private:
    QByteArray m_bytes;
    bool m_bigEndian;
};

} // namespace

QByteArray elfImage(const QByteArray &contents, ElfKind kind, const char *sectionName)
{
    const bool wide = kind == ElfKind::Little64;
    const int headerSize = wide ? 64 : 52;
    const int entrySize = wide ? 64 : 40;
    // The leading zero byte gives offset 0 an empty name. The section's name starts at 1 and
    // .shstrtab at its length + 2, which is 17 for .zentiq_version.
    const QByteArray names = QByteArray(1, '\0') + sectionName + '\0' + ".shstrtab" + '\0';
    // Offsets are worked out before writing because the headers come first: 64 + 3 * 64 = 256 for
    // 64-bit, 52 + 3 * 40 = 172 for 32-bit.
    const quint64 contentsAt = headerSize + 3 * entrySize;
    const quint64 namesAt = contentsAt + contents.size();

    Writer out(!wide);
    // The literal is split because E is a hex digit and would otherwise be read as part of \x7F.
    out.append(QByteArray("\x7F"
                          "ELF",
                          4));
    out.put(wide ? 2 : 1, 1); // class
    out.put(wide ? 1 : 2, 1); // byte order
    out.put(1, 1);            // version
    out.padTo(16);
    out.put(1, 2);             // relocatable
    out.put(wide ? 62 : 8, 2); // x86-64 / MIPS
    out.put(1, 4);
    out.put(0, wide ? 8 : 4);          // entry
    out.put(0, wide ? 8 : 4);          // program headers
    out.put(headerSize, wide ? 8 : 4); // section headers follow the file header
    out.put(0, 4);                     // flags
    out.put(headerSize, 2);
    out.put(0, 2);
    out.put(0, 2);
    out.put(entrySize, 2);
    out.put(3, 2); // sections
    out.put(2, 2); // names section

    // Field widths must add up to entrySize: six 4-byte... fields differ by class, giving 64 bytes
    // wide and 40 bytes narrow.
    auto section = [&](quint32 name, quint32 type, quint64 offset, quint64 size) {
        out.put(name, 4);
        out.put(type, 4);
        out.put(0, wide ? 8 : 4); // flags
        out.put(0, wide ? 8 : 4); // address
        out.put(offset, wide ? 8 : 4);
        out.put(size, wide ? 8 : 4);
        out.put(0, 4);            // link
        out.put(0, 4);            // info
        out.put(1, wide ? 8 : 4); // alignment
        out.put(0, wide ? 8 : 4); // entry size
    };
    section(0, 0, 0, 0);
    section(1, 1, contentsAt, quint64(contents.size()));
    section(quint32(qstrlen(sectionName) + 2), 3, namesAt, quint64(names.size()));
    // This order must match contentsAt and namesAt.
    out.append(contents);
    out.append(names);
    return out.bytes();
}

// Comments goes first, so the entry for slot s sits at index s + 1, which tests rely on when they
// change one entry. texts must not be longer than VersionKeys.
std::vector<VersionNode> eightEntries(const std::vector<std::string> &texts)
{
    std::vector<VersionNode> entries;
    entries.push_back(versionText("Comments", "a comment"));
    for (size_t slot = 0; slot < texts.size(); ++slot)
        entries.push_back(versionText(VersionKeys[slot], texts[slot]));
    entries.push_back(versionText("LegalTrademarks", "a trademark"));
    return entries;
}

VersionBytes craftedBlock(const std::vector<Translation> &translations, const std::string &tableKey,
                          std::vector<VersionNode> entries, bool withVarFileInfo)
{
    std::vector<VersionNode> children;
    children.push_back(versionGroup("StringFileInfo", {versionGroup(tableKey, std::move(entries))}));
    // VarFileInfo goes last, so its Translation node ends the block. With no translations but the
    // flag set, the node is present and empty.
    if (withVarFileInfo)
        children.push_back(versionGroup("VarFileInfo", {versionTranslations(translations)}));
    return serializeVersionNode(versionRoot({1, 2, 3, 4}, {1, 2, 3, 4}, std::move(children)));
}

// Works on its own copy, so one image can serve many rows. The caller keeps offset + width inside
// the image and width at 4 or less.
QByteArray patched(QByteArray image, int offset, quint32 value, int width)
{
    for (int i = 0; i < width; ++i)
        image[offset + i] = char((value >> (8 * i)) & 0xFF);
    return image;
}
