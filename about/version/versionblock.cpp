/*
 * Builds version blocks as trees of nodes and flattens them to bytes. The builder functions fill
 * in keys, values and the length each value declares, and the serializer then adds headers,
 * padding and total lengths from the innermost node outward. The program's own block comes from
 * the same builders, with the version stored both as numbers in the root and as text in the string
 * table. Nodes hold their children by value, so a finished tree depends on nothing outside itself.
 */
#include "about/version/versionblock.h"

#include <stdexcept>

namespace {

void putU16(VersionBytes &out, std::uint16_t value)
{
    out.push_back(std::uint8_t(value & 0xFF));
    out.push_back(std::uint8_t(value >> 8));
}

void putU32(VersionBytes &out, std::uint32_t value)
{
    putU16(out, std::uint16_t(value & 0xFFFF));
    putU16(out, std::uint16_t(value >> 16));
}

void padToFour(VersionBytes &out)
{
    while (out.size() % 4 != 0)
        out.push_back(0);
}

void putLatin1AsUtf16(VersionBytes &out, std::string_view text)
{
    // The cast to an unsigned byte keeps characters from 0x80 up from being sign-extended: 0xE9
    // becomes 0x00E9, not 0xFFE9.
    for (char c : text)
        putU16(out, std::uint8_t(c));
    putU16(out, 0);
}

std::uint32_t high(VersionQuad v)
{
    return std::uint32_t(v.major) << 16 | v.minor;
}

std::uint32_t low(VersionQuad v)
{
    return std::uint32_t(v.patch) << 16 | v.build;
}

} // namespace

VersionNode versionText(std::string key, std::u16string_view text)
{
    VersionNode node;
    node.key = std::move(key);
    node.type = 1;
    for (char16_t unit : text)
        putU16(node.value, unit);
    putU16(node.value, 0);
    node.valueLength = std::uint16_t(text.size() + 1);
    return node;
}

VersionNode versionText(std::string key, std::string_view text)
{
    std::u16string wide;
    for (char c : text)
        wide.push_back(std::uint8_t(c));
    return versionText(std::move(key), wide);
}

VersionNode versionGroup(std::string key, std::vector<VersionNode> children)
{
    VersionNode node;
    node.key = std::move(key);
    node.type = 1;
    node.children = std::move(children);
    return node;
}

VersionNode versionTranslations(const std::vector<Translation> &translations)
{
    VersionNode node;
    node.key = "Translation";
    node.type = 0;
    for (const Translation &t : translations) {
        putU16(node.value, t.language);
        putU16(node.value, t.codePage);
    }
    // Binary values count bytes: the single pair 0409/04E4 is stored as 09 04 E4 04 and gives 4.
    node.valueLength = std::uint16_t(node.value.size());
    return node;
}

VersionNode versionRoot(VersionQuad fileVersion, VersionQuad productVersion,
                        std::vector<VersionNode> children)
{
    VersionNode node;
    node.key = "VS_VERSION_INFO";
    node.type = 0;
    // The order of the writes is the layout of the fixed part: thirteen 32-bit fields, 52 bytes in
    // all.
    VersionBytes &fixed = node.value;
    putU32(fixed, 0xFEEF04BD); // signature
    putU32(fixed, 0x00010000); // structure version 1.0
    putU32(fixed, high(fileVersion));
    putU32(fixed, low(fileVersion));
    putU32(fixed, high(productVersion));
    putU32(fixed, low(productVersion));
    putU32(fixed, 0x3F);    // flag mask
    putU32(fixed, 0);       // flags
    putU32(fixed, 0x40004); // 32-bit Windows NT
    putU32(fixed, 1);       // application
    putU32(fixed, 0);       // no subtype
    putU32(fixed, 0);       // no date
    putU32(fixed, 0);
    node.valueLength = std::uint16_t(fixed.size());
    node.children = std::move(children);
    return node;
}

VersionBytes serializeVersionNode(const VersionNode &node)
{
    VersionBytes out;
    putU16(out, 0); // length, patched below
    putU16(out, node.valueLength);
    putU16(out, node.type);
    putLatin1AsUtf16(out, node.key);
    padToFour(out);
    out.insert(out.end(), node.value.begin(), node.value.end());
    for (const VersionNode &child : node.children) {
        // Padding goes before each child and not after the last, so a node's length leaves out
        // trailing padding. As every child starts on a multiple of four, the alignment it worked
        // out from its own start also holds in the parent.
        padToFour(out);
        const VersionBytes bytes = serializeVersionNode(child);
        out.insert(out.end(), bytes.begin(), bytes.end());
    }
    if (out.size() > 0xFFFF)
        throw std::length_error("version node longer than 65535 bytes");
    out[0] = std::uint8_t(out.size() & 0xFF);
    out[1] = std::uint8_t(out.size() >> 8);
    return out;
}

VersionQuad parseVersionQuad(std::string_view text)
{
    std::uint16_t parts[4] = {0, 0, 0, 0};
    int index = 0;
    std::uint32_t value = 0;
    bool digits = false;
    // The loop runs one step past the end so that the end closes the last part just as a dot does.
    // An empty text, a trailing dot or two dots in a row arrive there without digits and throw,
    // and so does a fifth part.
    for (std::size_t i = 0; i <= text.size(); ++i) {
        if (i == text.size() || text[i] == '.') {
            if (!digits || index == 4)
                throw std::invalid_argument("not a version of up to four numbers: " + std::string(text));
            parts[index++] = std::uint16_t(value);
            value = 0;
            digits = false;
        } else if (text[i] >= '0' && text[i] <= '9') {
            value = value * 10 + std::uint32_t(text[i] - '0');
            // Testing after every digit keeps value small enough that the next multiplication by
            // ten cannot overflow 32 bits.
            if (value > 0xFFFF)
                throw std::invalid_argument("version number above 65535: " + std::string(text));
            digits = true;
        } else {
            throw std::invalid_argument("not a version of up to four numbers: " + std::string(text));
        }
    }
    return {parts[0], parts[1], parts[2], parts[3]};
}

VersionBytes programVersionBlock(VersionQuad version)
{
    const std::string text = std::to_string(version.major) + '.' + std::to_string(version.minor) + '.' +
                             std::to_string(version.patch) + '.' + std::to_string(version.build);
    // The table's key is the language and code page in hex and has to agree with the translation
    // pair 0x0409, 0x04E4 below, since readers use that pair to find the table.
    VersionNode table = versionGroup("040904E4", {
                                                     versionText("Comments", ""),
                                                     versionText("CompanyName", ""),
                                                     versionText("FileDescription", ""),
                                                     versionText("FileVersion", text),
                                                     versionText("InternalName", ""),
                                                     versionText("LegalCopyright", ""),
                                                     versionText("LegalTrademarks", ""),
                                                     versionText("OriginalFilename", ""),
                                                     versionText("ProductName", ""),
                                                     versionText("ProductVersion", text),
                                                 });
    VersionNode root = versionRoot(version, version,
                                   {
                                       versionGroup("StringFileInfo", {std::move(table)}),
                                       versionGroup("VarFileInfo", {versionTranslations({{0x0409, 0x04E4}})}),
                                   });
    return serializeVersionNode(root);
}
