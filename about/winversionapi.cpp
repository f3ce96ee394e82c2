/*
 * Finds the version block inside an ELF or PE image and answers version queries over it.
 * findVersionBlock picks the format by the first bytes and returns a view into the image, not a
 * copy; an empty view stands for every failure and becomes size 0 later. From there
 * versionInfoSize must succeed before loadVersionInfo copies the block and adds 8-bit texts behind
 * it, and VerQueryValueA walks that filled buffer. File fields are read through Bytes, which
 * checks each access, while the node code relies on the limits that parseNode checks. The file
 * operations map the file for the length of one call.
 */
#include "about/winversionapi.h"

#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <cstring>
#include <optional>

namespace VersionApi {

namespace {

// Windows-1252 at 0x80..0x9F; 0 where the code page has no character (those bytes map to the
// C1 control of the same number, as Windows maps them).
constexpr char16_t kAnsiHigh[32] = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178,
};

// A version block holds at most 65535 bytes (its length is 16-bit); deeper nesting than this
// is no version resource, and the limit keeps hostile blocks from recursing far.
constexpr int kMaxDepth = 8;
constexpr qsizetype kHeaderSize = 6;

// Reads from a byte view with every access checked; offsets are 64-bit so sums of file fields
// cannot wrap.
class Bytes
{
public:
    // Holds a view and no copy, so the image must outlive this object and the slices taken from
    // it.
    Bytes(QByteArrayView view, bool bigEndian = false) : m_view(view), m_bigEndian(bigEndian) {}

    quint64 size() const { return quint64(m_view.size()); }
    // Compares count with what is left instead of adding it to offset, since a sum of two large
    // fields could wrap to a small number. At offset equal to the size, a count of 0 still fits.
    bool has(quint64 offset, quint64 count) const { return offset <= size() && count <= size() - offset; }

    std::optional<quint64> read(quint64 offset, int width) const
    {
        if (!has(offset, quint64(width)))
            return std::nullopt;
        quint64 value = 0;
        for (int i = 0; i < width; ++i) {
            // Takes the most significant byte first in either byte order: the bytes 34 12 read as
            // 0x1234 in little-endian and as 0x3412 in big-endian.
            const quint64 byte = quint8(m_view[qsizetype(offset) + (m_bigEndian ? i : width - 1 - i)]);
            value = value << 8 | byte;
        }
        return value;
    }
    std::optional<quint64> u16(quint64 offset) const { return read(offset, 2); }
    std::optional<quint64> u32(quint64 offset) const { return read(offset, 4); }
    std::optional<quint64> u64(quint64 offset) const { return read(offset, 8); }

    QByteArrayView slice(quint64 offset, quint64 count) const
    {
        // A range that does not fit gives an empty view, not a shortened one; callers that accept
        // a cut range clamp the count first.
        return has(offset, count) ? m_view.sliced(qsizetype(offset), qsizetype(count)) : QByteArrayView();
    }

private:
    QByteArrayView m_view;
    bool m_bigEndian;
};

// --- ELF: the section named ".zentiq_version" --------------------------------------------------

QByteArrayView elfVersionSection(QByteArrayView image)
{
    static constexpr char kSectionName[] = ".zentiq_version";
    if (image.size() < 16)
        return {};
    const int elfClass = quint8(image[4]);
    const int encoding = quint8(image[5]);
    if ((elfClass != 1 && elfClass != 2) || (encoding != 1 && encoding != 2))
        return {};
    const bool wide = elfClass == 2;
    const Bytes file(image, encoding == 2);

    const auto shoff = wide ? file.u64(0x28) : file.u32(0x20);
    const auto shentsize = file.u16(wide ? 0x3A : 0x2E);
    auto shnum = file.u16(wide ? 0x3C : 0x30);
    auto shstrndx = file.u16(wide ? 0x3E : 0x32);
    // The least size a section header may have. The table is stepped by shentsize itself, so files
    // with larger entries work too.
    const quint64 entrySize = wide ? 64 : 40;
    // Checking that shoff lies inside the file keeps the subtraction from the file size further
    // down from wrapping.
    if (!shoff || !shentsize || !shnum || !shstrndx || *shoff == 0 || !file.has(*shoff, 0) ||
        *shentsize < entrySize)
        return {};

    // Reads one field of a section header. Fields marked as address are eight bytes wide in 64-bit
    // files and four in 32-bit ones; the others are four bytes in both. With shoff 1000 and
    // 64-byte entries, the offset field of section 2 in a 64-bit file is read at 1000 + 128 + 24 =
    // 1152.
    auto field = [&](quint64 index, quint64 offset32, quint64 offset64, bool address) {
        const quint64 at = *shoff + index * *shentsize;
        return address && wide ? file.u64(at + offset64) : file.u32(at + (wide ? offset64 : offset32));
    };
    auto sectionType = [&](quint64 i) { return field(i, 4, 4, false); };
    auto sectionOffset = [&](quint64 i) { return field(i, 16, 24, true); };
    auto sectionSize = [&](quint64 i) { return field(i, 20, 32, true); };
    auto sectionLink = [&](quint64 i) { return field(i, 24, 40, false); };

    // Extended numbering: with many sections the real count and string-table index sit in
    // section 0.
    if (*shnum == 0)
        shnum = sectionSize(0);
    if (shstrndx && *shstrndx == 0xFFFF)
        shstrndx = sectionLink(0);
    // The values taken from section 0 may have failed to read, so both are tested again before
    // use.
    if (!shnum || !shstrndx)
        return {};
    // Limits the loop to headers the file can hold: with 1000 bytes left after shoff and 64-byte
    // entries, a stated count of 30 becomes 15.
    const quint64 count = std::min(*shnum, (file.size() - *shoff) / *shentsize);
    if (*shstrndx >= count)
        return {};

    const auto namesOffset = sectionOffset(*shstrndx);
    const auto namesSize = sectionSize(*shstrndx);
    if (!namesOffset || !namesSize || !file.has(*namesOffset, 0))
        return {};
    // A name table that runs past the end of the file is cut there, so names in the part that
    // exists can still be found.
    const QByteArrayView names = file.slice(*namesOffset, std::min(*namesSize, file.size() - *namesOffset));
    // Comparing the terminator as well keeps a longer name that merely begins the same from
    // matching.
    const QByteArrayView wanted(kSectionName, sizeof kSectionName); // with the terminator

    constexpr quint64 kNoBits = 8;
    // Starts at 1 because section 0 is a reserved entry that describes no real section.
    for (quint64 i = 1; i < count; ++i) {
        const auto name = field(i, 0, 0, false);
        const auto type = sectionType(i);
        // A section of type kNoBits has no bytes in the file. The test on name also keeps the
        // sliced call below within the table.
        if (!name || !type || *type == kNoBits || *name >= quint64(names.size()))
            continue;
        if (!names.sliced(qsizetype(*name)).startsWith(wanted))
            continue;
        const auto offset = sectionOffset(i);
        const auto size = sectionSize(i);
        if (!offset || !size)
            return {};
        // The first section with the name decides. If its range does not fit the file the result
        // is empty, and no later section is tried.
        return file.slice(*offset, *size);
    }
    return {};
}

// --- PE: the first RT_VERSION resource --------------------------------------------------------

class PeImage
{
public:
    explicit PeImage(QByteArrayView image) : m_file(image) {}

    QByteArrayView versionResource()
    {
        const auto lfanew = m_file.u32(0x3C);
        // The length is given explicitly because the signature contains zero bytes, at which a
        // plain string would end.
        if (!lfanew || m_file.slice(*lfanew, 4) != QByteArrayView("PE\0\0", 4))
            return {};
        const quint64 coff = *lfanew + 4;
        const auto sectionCount = m_file.u16(coff + 2);
        const auto optionalSize = m_file.u16(coff + 16);
        const quint64 optional = coff + 20;
        const auto magic = m_file.u16(optional);
        if (!sectionCount || !optionalSize || !magic)
            return {};
        quint64 directoryCountAt = 0;
        if (*magic == 0x10B)
            directoryCountAt = 92;
        else if (*magic == 0x20B)
            directoryCountAt = 108;
        else
            return {};
        constexpr quint64 kResourceDirectory = 2;
        // The directory entries follow the four-byte count and take eight bytes each, so the
        // resource entry is at 92 + 4 + 16 = 112 for magic 0x10B and at 128 for 0x20B.
        const quint64 resourceAt = directoryCountAt + 4 + kResourceDirectory * 8;
        const auto directoryCount = m_file.u32(optional + directoryCountAt);
        // Index 2 needs a count of at least 3, and the entry has to end inside the optional
        // header: for magic 0x10B that takes an optionalSize of 120 or more.
        if (!directoryCount || *directoryCount <= kResourceDirectory || resourceAt + 8 > *optionalSize)
            return {};
        const auto resourceRva = m_file.u32(optional + resourceAt);
        if (!resourceRva || *resourceRva == 0)
            return {};
        m_sections = optional + *optionalSize;
        // mapRva and the directory helpers depend on these three members, so they are set before
        // the first lookup. The count is cut to the 40-byte headers that the file has room for.
        m_sectionCount = std::min<quint64>(*sectionCount,
                                           m_file.has(m_sections, 0) ? (m_file.size() - m_sections) / 40 : 0);
        m_resourceRva = *resourceRva;

        constexpr quint64 kRtVersion = 16;
        // The resource tree has three levels: type, name and language. Only the type is chosen by
        // id; the first name and the first language are taken. The fixed number of steps also
        // means that a directory pointing back at itself cannot cause a loop.
        const auto types = subdirectory(m_resourceRva, kRtVersion);
        const auto names = types ? subdirectory(*types, std::nullopt) : std::nullopt;
        const auto languages = names ? dataEntry(*names) : std::nullopt;
        if (!languages)
            return {};
        const auto dataRva = m_file.u32(*languages);
        const auto dataSize = m_file.u32(*languages + 4);
        if (!dataRva || !dataSize)
            return {};
        // The data entry holds an address relative to the image, so it is mapped as it is, unlike
        // directory targets, which count from the start of the resources.
        const auto data = mapRva(*dataRva);
        if (!data)
            return {};
        // Data that runs past its section or the file is cut; versionInfoSize later refuses the
        // block if it is shorter than its own length.
        return m_file.slice(data->offset, std::min(*dataSize, data->available));
    }

private:
    struct Mapped
    {
        quint64 offset;
        quint64 available;
    };

    // File position of an address, and how many bytes of its section follow it in the file.
    std::optional<Mapped> mapRva(quint64 rva) const
    {
        for (quint64 i = 0; i < m_sectionCount; ++i) {
            const quint64 header = m_sections + i * 40;
            const auto address = m_file.u32(header + 12);
            const auto rawSize = m_file.u32(header + 16);
            const auto rawPointer = m_file.u32(header + 20);
            // Testing rva against the section start first keeps the subtraction from wrapping. The
            // range is measured by the size in the file, so addresses in a section's zero-filled
            // tail do not map.
            if (!address || !rawSize || !rawPointer || rva < *address || rva - *address >= *rawSize)
                continue;
            // With a section at address 0x3000, raw size 0x400 and raw pointer 0x1200, address
            // 0x3058 maps to 0x1258 with 0x3A8 bytes available, or fewer if the file ends earlier.
            const quint64 offset = *rawPointer + (rva - *address);
            if (!m_file.has(offset, 0))
                return std::nullopt;
            return Mapped{offset, std::min(*rawSize - (rva - *address), m_file.size() - offset)};
        }
        return std::nullopt;
    }

    // The entries of the directory at an address, limited to those that the file holds.
    std::optional<Mapped> entries(quint64 directoryRva, quint64 &count) const
    {
        const auto directory = mapRva(directoryRva);
        if (!directory || directory->available < 16)
            return std::nullopt;
        const auto named = m_file.u16(directory->offset + 12);
        const auto ids = m_file.u16(directory->offset + 14);
        // The directory header takes 16 bytes and an entry 8, so 56 available bytes allow at most
        // 5 entries, whatever the two counts say.
        count = std::min(*named + *ids, (directory->available - 16) / 8);
        return Mapped{directory->offset + 16, count * 8};
    }

    // The subdirectory under the entry with the given id, or under the first entry.
    std::optional<quint64> subdirectory(quint64 directoryRva, std::optional<quint64> id) const
    {
        quint64 count = 0;
        const auto list = entries(directoryRva, count);
        for (quint64 i = 0; list && i < count; ++i) {
            // These reads cannot fail: entries() has limited count to entries that lie inside the
            // file.
            const quint64 name = *m_file.u32(list->offset + i * 8);
            const quint64 target = *m_file.u32(list->offset + i * 8 + 4);
            // An entry named by a string has the top bit set in this field, so it never equals a
            // numeric id such as 16.
            if (id && name != *id)
                continue;
            // The top bit marks a subdirectory and the rest is its offset. A chosen entry without
            // it ends the search; no later entry is tried.
            if (!(target & 0x80000000u))
                return std::nullopt;
            return m_resourceRva + (target & 0x7FFFFFFFu);
        }
        return std::nullopt;
    }

    // File position of the data entry under the first entry of a directory.
    std::optional<quint64> dataEntry(quint64 directoryRva) const
    {
        quint64 count = 0;
        const auto list = entries(directoryRva, count);
        if (!list || count == 0)
            return std::nullopt;
        const quint64 target = *m_file.u32(list->offset + 4);
        // Here the top bit must be clear, since this level has to lead to data and not to a
        // further directory.
        if (target & 0x80000000u)
            return std::nullopt;
        const auto entry = mapRva(m_resourceRva + target);
        if (!entry || entry->available < 8)
            return std::nullopt;
        return entry->offset;
    }

    Bytes m_file;
    // Zero until versionResource fills them. With a section count of 0, mapRva finds nothing.
    quint64 m_sections = 0;
    quint64 m_sectionCount = 0;
    quint64 m_resourceRva = 0;
};

// --- The block: nodes, texts and queries -----------------------------------------------------

qsizetype alignFour(qsizetype offset)
{
    return (offset + 3) & ~qsizetype(3);
}

quint16 readU16(const uchar *data, qsizetype offset)
{
    return quint16(data[offset] | data[offset + 1] << 8);
}

// One node, its parts as offsets into the block, each inside the node.
struct Node
{
    qsizetype begin;
    qsizetype end;
    qsizetype key;
    qsizetype keyUnits;
    qsizetype value;
    qsizetype valueEnd;
    qsizetype children;
    quint16 valueLength;
    bool text;
};

// Checks one node and turns it into offsets. A key such as FileVersion has 11 units: at begin 100
// it starts at 106, its terminator is at 128 and the value begins at 132. A text value of 4 units
// then ends at 140, which is also where children would start. Alignment counts from the start of
// the block.
std::optional<Node> parseNode(const uchar *data, qsizetype begin, qsizetype limit)
{
    if (begin > limit || limit - begin < kHeaderSize)
        return std::nullopt;
    const qsizetype length = readU16(data, begin);
    if (length < kHeaderSize || length > limit - begin)
        return std::nullopt;
    Node node{};
    node.begin = begin;
    node.end = begin + length;
    node.valueLength = readU16(data, begin + 2);
    node.text = readU16(data, begin + 4) == 1;
    node.key = begin + kHeaderSize;
    qsizetype terminator = node.key;
    while (terminator + 2 <= node.end && readU16(data, terminator) != 0)
        terminator += 2;
    if (terminator + 2 > node.end)
        return std::nullopt;
    node.keyUnits = (terminator - node.key) / 2;
    // The value, its end and the children are clamped to the node's end, so a value length that is
    // too large yields a shorter value and no children instead of a failure.
    node.value = std::min(alignFour(terminator + 2), node.end);
    const qsizetype valueBytes = node.text ? 2 * qsizetype(node.valueLength) : node.valueLength;
    node.valueEnd = std::min(node.value + valueBytes, node.end);
    node.children = std::min(alignFour(node.value + valueBytes), node.end);
    return node;
}

template <typename Visit> void forEachChild(const uchar *data, const Node &parent, Visit visit)
{
    qsizetype at = parent.children;
    // Padding of zero bytes reads as a node of length 0, which does not parse, so the walk ends
    // there as it does at the parent's end.
    while (const auto child = parseNode(data, at, parent.end)) {
        if (!visit(*child))
            return;
        at = alignFour(child->end); // lengths are at least a header, so this always moves on
    }
}

qsizetype blockLength(const uchar *data)
{
    return readU16(data, 0);
}

// A text's 8-bit form lives at the same offset in the area after the block; each form is at most
// half as long as its UTF-16 text plus its terminator, so forms never reach into each other.
qsizetype ansiOffset(const uchar *data, const Node &node)
{
    return blockLength(data) + node.value;
}

// Writes the 8-bit form of a text at its mirrored offset and recurses into the children. A text
// without a value still gets its terminator, so a query finds an empty string.
void convertTexts(uchar *data, const Node &node, int depth)
{
    if (node.text) {
        char *out = reinterpret_cast<char *>(data + ansiOffset(data, node));
        if (node.valueLength != 0) {
            for (qsizetype at = node.value; at + 2 <= node.valueEnd; at += 2) {
                // Stops at a zero unit or at the value's end, so a text stored without a
                // terminator is converted in full and gets one below.
                const char16_t unit = readU16(data, at);
                if (unit == 0)
                    break;
                *out++ = toAnsi(unit);
            }
        }
        *out = '\0';
    }
    // Converts down to the same depth that VerQueryValueA can reach; the two limits have to change
    // together, or queries could return texts that were not converted.
    if (depth < kMaxDepth)
        forEachChild(data, node, [&](const Node &child) {
            convertTexts(data, child, depth + 1);
            return true;
        });
}

char16_t foldAscii(char16_t unit)
{
    return unit >= u'a' && unit <= u'z' ? char16_t(unit - (u'a' - u'A')) : unit;
}

bool keyEquals(const uchar *data, const Node &node, const char *name, qsizetype length)
{
    // Comparing lengths first lets the loop read the key without a bounds check of its own.
    if (node.keyUnits != length)
        return false;
    for (qsizetype i = 0; i < length; ++i) {
        if (foldAscii(readU16(data, node.key + 2 * i)) != foldAscii(fromAnsi(name[i])))
            return false;
    }
    return true;
}

} // namespace

char toAnsi(char16_t unit)
{
    if (unit < 0x80 || (unit >= 0xA0 && unit <= 0xFF))
        return char(unit);
    for (int i = 0; i < 32; ++i) {
        // A zero entry accepts the control character of its own number, so U+0081 gives 0x81. A
        // character outside the 16-bit range arrives as two surrogates and becomes two question
        // marks.
        if (kAnsiHigh[i] == unit || (kAnsiHigh[i] == 0 && unit == 0x80 + i))
            return char(0x80 + i);
    }
    return '?';
}

char16_t fromAnsi(char byte)
{
    // char may be signed, so without the cast byte 0x80 could be negative and pass the test for
    // values below 0x80.
    const quint8 code = quint8(byte);
    if (code < 0x80 || code >= 0xA0)
        return code;
    const char16_t mapped = kAnsiHigh[code - 0x80];
    return mapped != 0 ? mapped : char16_t(code);
}

QByteArrayView findVersionBlock(QByteArrayView image)
{
    // The literal is split because E is a hexadecimal digit and would otherwise be taken into the
    // \x escape.
    if (image.startsWith(QByteArrayView("\x7F"
                                        "ELF")))
        return elfVersionSection(image);
    if (image.startsWith(QByteArrayView("MZ")))
        return PeImage(image).versionResource();
    return {};
}

DWORD versionInfoSize(QByteArrayView block)
{
    const auto *data = reinterpret_cast<const uchar *>(block.data());
    if (block.size() < kHeaderSize)
        return 0;
    const qsizetype length = blockLength(data);
    // The limit is the smaller of the two sizes, so a block that is cut short fails here. Bytes
    // after the stated length are ignored.
    if (!parseNode(data, 0, std::min(block.size(), length)))
        return 0;
    // The stated length is at most 65535, which gives 131072, so the result fits a DWORD.
    return DWORD(2 * length + 2);
}

BOOL loadVersionInfo(QByteArrayView block, void *data, DWORD size)
{
    const DWORD needed = versionInfoSize(block);
    if (needed == 0 || data == nullptr || size < needed)
        return 0;
    auto *buffer = static_cast<uchar *>(data);
    const qsizetype length = blockLength(reinterpret_cast<const uchar *>(block.data()));
    std::memcpy(buffer, block.data(), size_t(length));
    std::memset(buffer + length, 0, size - DWORD(length));
    // The copy has the same bytes and length that versionInfoSize parsed above, so there is a node
    // to dereference.
    convertTexts(buffer, *parseNode(buffer, 0, length), 0);
    return 1;
}

BOOL VerQueryValueA(const void *block, const char *subBlock, void **value, UINT *length)
{
    if (block == nullptr || subBlock == nullptr || value == nullptr)
        return 0;
    const auto *data = static_cast<const uchar *>(block);
    auto node = parseNode(data, 0, blockLength(data));
    if (!node)
        return 0;
    const char *at = subBlock;
    for (int depth = 0;; ++depth) {
        while (*at == '\\')
            ++at;
        if (*at == '\0')
            break;
        const char *end = std::strchr(at, '\\');
        const qsizetype keyLength = end ? end - at : qsizetype(std::strlen(at));
        // Reached only while a key is still left, so a path of eight keys works and one of nine
        // fails.
        if (depth == kMaxDepth)
            return 0;
        std::optional<Node> found;
        // The match is kept in found and not written to node at once, because the walk still reads
        // its parent through node.
        forEachChild(data, *node, [&](const Node &child) {
            if (keyEquals(data, child, at, keyLength))
                found = child;
            return !found;
        });
        if (!found)
            return 0;
        node = found;
        at += keyLength;
    }
    if (node->text) {
        // Points at the 8-bit form behind the block, not at the stored UTF-16. For the text 1.0,
        // length becomes 4.
        const char *text = reinterpret_cast<const char *>(data + ansiOffset(data, *node));
        *value = const_cast<char *>(text);
        if (length)
            *length = UINT(std::strlen(text) + 1);
    } else {
        *value = const_cast<uchar *>(data + node->value);
        if (length)
            *length = UINT(node->valueEnd - node->value);
    }
    return 1;
}

namespace {

// The file's bytes, mapped for as long as the lookup needs them. Only regular files: opening a
// pipe or a device could block or never end.
class MappedFile
{
public:
    explicit MappedFile(const char *fileName)
    {
        if (fileName == nullptr || *fileName == '\0')
            return;
        m_file.setFileName(QFile::decodeName(fileName));
        // The file type is tested before open, as the open itself could block. An empty file is
        // turned away because it has nothing to map.
        if (!QFileInfo(m_file.fileName()).isFile() || !m_file.open(QIODevice::ReadOnly) || m_file.size() == 0)
            return;
        if (const uchar *bytes = m_file.map(0, m_file.size()))
            m_image = QByteArrayView(bytes, m_file.size());
    }

    QByteArrayView versionBlock() const { return findVersionBlock(m_image); }

private:
    // Owns the mapping that m_image points into, so the view is valid only as long as this object
    // lives.
    QFile m_file;
    QByteArrayView m_image;
};

} // namespace

DWORD GetFileVersionInfoSizeA(const char *fileName, DWORD *handle)
{
    if (handle)
        *handle = 0;
    // The temporary MappedFile, and with it the mapping, lasts until the end of this statement;
    // the size is computed before the file is unmapped.
    return versionInfoSize(MappedFile(fileName).versionBlock());
}

BOOL GetFileVersionInfoA(const char *fileName, DWORD, DWORD size, void *data)
{
    // Maps the file again and checks size against the block found now, so a file that has grown a
    // larger block since the size call makes this fail instead of overrunning data.
    return loadVersionInfo(MappedFile(fileName).versionBlock(), data, size);
}

} // namespace VersionApi
