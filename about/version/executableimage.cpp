/*
 * Finds the version block in an executable's bytes and hands it back as a view into those bytes,
 * without copying. The first bytes choose the path: an ELF image is searched by section name, a PE
 * image by walking its resource tree from type to name to language. Both paths read through one
 * bounds-checked reader whose failures come back as empty optionals or views, so a truncated image
 * ends in an empty result. The mapping behind the views belongs to the object that opened the
 * file, so a view must not outlive that object.
 */
#include "about/version/executableimage.h"

#include <QFileInfo>

#include <algorithm>
#include <optional>

namespace VersionApi {

namespace {

// Reads from a byte view with every access checked; offsets are 64-bit so sums of file fields
// cannot wrap.
class Bytes
{
public:
    Bytes(QByteArrayView view, bool bigEndian = false) : m_view(view), m_bigEndian(bigEndian) {}

    quint64 size() const { return quint64(m_view.size()); }
    // Subtracting from the size after the first test, instead of adding offset and count, keeps a
    // huge count from wrapping past the check.
    bool has(quint64 offset, quint64 count) const { return offset <= size() && count <= size() - offset; }

    std::optional<quint64> read(quint64 offset, int width) const
    {
        if (!has(offset, quint64(width)))
            return std::nullopt;
        // Bytes are taken from the most significant down, so the byte order changes only the
        // index. Little-endian 04 01 takes 01 first and then 04, giving 0x0104.
        quint64 value = 0;
        for (int i = 0; i < width; ++i) {
            const quint64 byte = quint8(m_view[qsizetype(offset) + (m_bigEndian ? i : width - 1 - i)]);
            value = value << 8 | byte;
        }
        return value;
    }
    std::optional<quint64> u16(quint64 offset) const { return read(offset, 2); }
    std::optional<quint64> u32(quint64 offset) const { return read(offset, 4); }
    std::optional<quint64> u64(quint64 offset) const { return read(offset, 8); }

    // A range that does not fit whole gives an empty view and is not shortened. Callers that
    // accept a truncated range clip the count first.
    QByteArrayView slice(quint64 offset, quint64 count) const
    {
        return has(offset, count) ? m_view.sliced(qsizetype(offset), qsizetype(count)) : QByteArrayView();
    }

private:
    QByteArrayView m_view;
    bool m_bigEndian;
};

// --- ELF: the section named ".zentiq_version" --------------------------------------------------

QByteArrayView elfVersionSection(QByteArrayView image)
{
    static constexpr char SectionName[] = ".zentiq_version";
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
    const quint64 entrySize = wide ? 64 : 40;
    // The table's start must lie within the file because it is subtracted from the file size
    // further down. The minimum entry size keeps the fields read inside their own entry and rules
    // out a division by zero.
    if (!shoff || !shentsize || !shnum || !shstrndx || *shoff == 0 || !file.has(*shoff, 0) ||
        *shentsize < entrySize)
        return {};

    // Address-sized fields grow to 64 bits in the wide class. The others stay 32 bits wide in both
    // classes, and only their position differs.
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
    if (!shnum || !shstrndx)
        return {};
    // The count is cut to the whole entries the file has room for, so a header that claims 60000
    // sections where 30 fit leads to 30.
    const quint64 count = std::min(*shnum, (file.size() - *shoff) / *shentsize);
    if (*shstrndx >= count)
        return {};

    const auto namesOffset = sectionOffset(*shstrndx);
    const auto namesSize = sectionSize(*shstrndx);
    if (!namesOffset || !namesSize || !file.has(*namesOffset, 0))
        return {};
    const QByteArrayView names = file.slice(*namesOffset, std::min(*namesSize, file.size() - *namesOffset));
    // Comparing the terminator too keeps a longer name with the same beginning from matching.
    const QByteArrayView wanted(SectionName, sizeof SectionName); // with the terminator

    constexpr quint64 NoBits = 8;
    // Entry 0 is reserved in ELF and describes no real section. A NoBits section occupies no bytes
    // in the file, so it is passed over whatever its name.
    for (quint64 i = 1; i < count; ++i) {
        const auto name = field(i, 0, 0, false);
        const auto type = sectionType(i);
        if (!name || !type || *type == NoBits || *name >= quint64(names.size()))
            continue;
        if (!names.sliced(qsizetype(*name)).startsWith(wanted))
            continue;
        const auto offset = sectionOffset(i);
        const auto size = sectionSize(i);
        if (!offset || !size)
            return {};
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
        if (!lfanew || m_file.slice(*lfanew, 4) != QByteArrayView("PE\0\0", 4))
            return {};
        const quint64 coff = *lfanew + 4;
        const auto sectionCount = m_file.u16(coff + 2);
        const auto optionalSize = m_file.u16(coff + 16);
        const quint64 optional = coff + 20;
        const auto magic = m_file.u16(optional);
        if (!sectionCount || !optionalSize || !magic)
            return {};
        // The 32-bit and 64-bit optional headers hold the directory count at different offsets,
        // which moves the resource entry as well: 92 + 4 + 2 * 8 = 112 for the first, 108 + 4 + 2
        // * 8 = 128 for the second.
        quint64 directoryCountAt = 0;
        if (*magic == 0x10B)
            directoryCountAt = 92;
        else if (*magic == 0x20B)
            directoryCountAt = 108;
        else
            return {};
        constexpr quint64 ResourceDirectory = 2;
        const quint64 resourceAt = directoryCountAt + 4 + ResourceDirectory * 8;
        const auto directoryCount = m_file.u32(optional + directoryCountAt);
        if (!directoryCount || *directoryCount <= ResourceDirectory || resourceAt + 8 > *optionalSize)
            return {};
        const auto resourceRva = m_file.u32(optional + resourceAt);
        if (!resourceRva || *resourceRva == 0)
            return {};
        // The three members must be set before the first subdirectory call, because the address
        // mapping and the target arithmetic read them. The section table follows the optional
        // header with 40 bytes per entry.
        m_sections = optional + *optionalSize;
        m_sectionCount = std::min<quint64>(*sectionCount,
                                           m_file.has(m_sections, 0) ? (m_file.size() - m_sections) / 40 : 0);
        m_resourceRva = *resourceRva;

        constexpr quint64 RtVersion = 16;
        // The type level is matched by id, while the name and language levels take their first
        // entry. An empty optional at one level passes through the rest.
        const auto types = subdirectory(m_resourceRva, RtVersion);
        const auto names = types ? subdirectory(*types, std::nullopt) : std::nullopt;
        const auto languages = names ? dataEntry(*names) : std::nullopt;
        if (!languages)
            return {};
        const auto dataRva = m_file.u32(*languages);
        const auto dataSize = m_file.u32(*languages + 4);
        if (!dataRva || !dataSize)
            return {};
        const auto data = mapRva(*dataRva);
        if (!data)
            return {};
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
        // For a section at address 0x3000 with 0x400 raw bytes at file position 0x1200, address
        // 0x3010 maps to 0x1210 with 0x3F0 bytes available. Addresses beyond the raw bytes have no
        // file position and do not match.
        for (quint64 i = 0; i < m_sectionCount; ++i) {
            const quint64 header = m_sections + i * 40;
            const auto address = m_file.u32(header + 12);
            const auto rawSize = m_file.u32(header + 16);
            const auto rawPointer = m_file.u32(header + 20);
            if (!address || !rawSize || !rawPointer || rva < *address || rva - *address >= *rawSize)
                continue;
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
        // A directory is a 16-byte header followed by 8-byte entries, named ones first. Clipping
        // the count to the bytes at hand is what lets the callers dereference their entry reads
        // without a test.
        count = std::min(*named + *ids, (directory->available - 16) / 8);
        return Mapped{directory->offset + 16, count * 8};
    }

    // The subdirectory under the entry with the given id, or under the first entry.
    std::optional<quint64> subdirectory(quint64 directoryRva, std::optional<quint64> id) const
    {
        quint64 count = 0;
        const auto list = entries(directoryRva, count);
        for (quint64 i = 0; list && i < count; ++i) {
            const quint64 name = *m_file.u32(list->offset + i * 8);
            const quint64 target = *m_file.u32(list->offset + i * 8 + 4);
            if (id && name != *id)
                continue;
            // The high bit marks a target that is another directory; a leaf at this level ends the
            // search. The remaining bits are an offset from the start of the resource tree, not
            // from the current directory.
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
        if (target & 0x80000000u)
            return std::nullopt;
        const auto entry = mapRva(m_resourceRva + target);
        // Only the first 8 bytes are needed: the data's address and its size.
        if (!entry || entry->available < 8)
            return std::nullopt;
        return entry->offset;
    }

    Bytes m_file;
    quint64 m_sections = 0;
    quint64 m_sectionCount = 0;
    quint64 m_resourceRva = 0;
};

} // namespace

QByteArrayView findVersionBlock(QByteArrayView image)
{
    // The literal is split because E is a hex digit and would otherwise be read as part of the
    // \x7F escape.
    if (image.startsWith(QByteArrayView("\x7F"
                                        "ELF")))
        return elfVersionSection(image);
    if (image.startsWith(QByteArrayView("MZ")))
        return PeImage(image).versionResource();
    return {};
}

MappedExecutable::MappedExecutable(const char *fileName)
{
    // Only regular files: opening a pipe or a device could block or never end.
    if (fileName == nullptr || *fileName == '\0')
        return;
    m_file.setFileName(QFile::decodeName(fileName));
    if (!QFileInfo(m_file.fileName()).isFile() || !m_file.open(QIODevice::ReadOnly) || m_file.size() == 0)
        return;
    // If an earlier check or the mapping fails, the image stays empty and versionBlock returns an
    // empty view. QFile removes the mapping when it is destroyed, so m_file has to live as long as
    // m_image.
    if (const uchar *bytes = m_file.map(0, m_file.size()))
        m_image = QByteArrayView(bytes, m_file.size());
}

QByteArrayView MappedExecutable::versionBlock() const
{
    return findVersionBlock(m_image);
}

} // namespace VersionApi
