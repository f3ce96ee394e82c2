/*
 * Turns a version block, a tree of length-prefixed nodes, into a buffer that can be queried for
 * 8-bit texts. versionInfoSize checks the root node and gives the buffer size; loadVersionInfo
 * copies the block and has convertTexts write the 8-bit texts behind it; VerQueryValueA then walks
 * the same tree by key and returns pointers into that buffer. The two file operations open the
 * executable on each call and pass its block to these steps. Sizing, filling and querying all rely
 * on parseNode for offsets that stay inside a node.
 */
#include "about/version/winversionapi.h"

#include "about/version/executableimage.h"

#include <algorithm>
#include <cstring>
#include <optional>

namespace VersionApi {

namespace {

// Windows-1252 at 0x80..0x9F; 0 where the code page has no character (those bytes map to the
// C1 control of the same number, as Windows maps them).
constexpr char16_t AnsiHigh[32] = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178,
};

// A version block holds at most 65535 bytes (its length is 16-bit); deeper nesting than this
// is no version resource, and the limit keeps hostile blocks from recursing far.
constexpr int MaxDepth = 8;
constexpr qsizetype HeaderSize = 6;

qsizetype alignFour(qsizetype offset)
{
    // Rounds up to a multiple of four: 30 gives 32, and 32 stays 32.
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

// Gives nothing when the length is under six or runs past limit, or when the key has no terminator
// before the node's end. For an 11-unit key at begin 0 with a 4-byte binary value, the key starts
// at 6, its terminator is at 28, the value starts at 32, and valueEnd and children are both 36.
std::optional<Node> parseNode(const uchar *data, qsizetype begin, qsizetype limit)
{
    if (begin > limit || limit - begin < HeaderSize)
        return std::nullopt;
    const qsizetype length = readU16(data, begin);
    if (length < HeaderSize || length > limit - begin)
        return std::nullopt;
    Node node{};
    node.begin = begin;
    node.end = begin + length;
    node.valueLength = readU16(data, begin + 2);
    node.text = readU16(data, begin + 4) == 1;
    node.key = begin + HeaderSize;
    qsizetype terminator = node.key;
    while (terminator + 2 <= node.end && readU16(data, terminator) != 0)
        terminator += 2;
    if (terminator + 2 > node.end)
        return std::nullopt;
    node.keyUnits = (terminator - node.key) / 2;
    node.value = std::min(alignFour(terminator + 2), node.end);
    // valueLength counts UTF-16 units for texts but bytes for binary values, so 4 means eight
    // bytes in a text.
    const qsizetype valueBytes = node.text ? 2 * qsizetype(node.valueLength) : node.valueLength;
    node.valueEnd = std::min(node.value + valueBytes, node.end);
    node.children = std::min(alignFour(node.value + valueBytes), node.end);
    return node;
}

template <typename Visit> void forEachChild(const uchar *data, const Node &parent, Visit visit)
{
    qsizetype at = parent.children;
    // The first child that does not parse ends the walk, and so does an aligned position past the
    // parent's end.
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

// Reads from the block and writes behind it, so the UTF-16 texts and the tree stay intact while
// the recursion still walks them.
void convertTexts(uchar *data, const Node &node, int depth)
{
    if (node.text) {
        char *out = reinterpret_cast<char *>(data + ansiOffset(data, node));
        if (node.valueLength != 0) {
            for (qsizetype at = node.value; at + 2 <= node.valueEnd; at += 2) {
                const char16_t unit = readU16(data, at);
                if (unit == 0)
                    break;
                *out++ = toAnsi(unit);
            }
        }
        *out = '\0';
    }
    // Nodes at depth 8 are still converted; that is also the deepest level VerQueryValueA reaches,
    // so a text it returns has its 8-bit form.
    if (depth < MaxDepth)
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
    if (node.keyUnits != length)
        return false;
    for (qsizetype i = 0; i < length; ++i) {
        // The name is widened through the code page because keys are UTF-16. Folding covers a to z
        // alone, so accented letters have to match exactly.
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
        // U+20AC gives 0x80, and U+0081 gives 0x81 through its zero entry. U+0080 matches neither
        // test, since entry 0 is taken, and ends as '?'.
        if (AnsiHigh[i] == unit || (AnsiHigh[i] == 0 && unit == 0x80 + i))
            return char(0x80 + i);
    }
    return '?';
}

char16_t fromAnsi(char byte)
{
    const quint8 code = quint8(byte);
    if (code < 0x80 || code >= 0xA0)
        return code;
    const char16_t mapped = AnsiHigh[code - 0x80];
    return mapped != 0 ? mapped : char16_t(code);
}

DWORD versionInfoSize(QByteArrayView block)
{
    const auto *data = reinterpret_cast<const uchar *>(block.data());
    if (block.size() < HeaderSize)
        return 0;
    const qsizetype length = blockLength(data);
    // Fails when the block is shorter than its stated length, which is why loadVersionInfo can
    // copy that many bytes afterwards.
    if (!parseNode(data, 0, std::min(block.size(), length)))
        return 0;
    // A block of 100 bytes needs 202: the block, an equally long area for the texts, and room for
    // a terminator when a value offset equals the length.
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
        if (depth == MaxDepth)
            return 0;
        std::optional<Node> found;
        forEachChild(data, *node, [&](const Node &child) {
            // The first child with a matching key wins; a later one of the same name is not tried,
            // even if the rest of the path then fails.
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

DWORD GetFileVersionInfoSizeA(const char *fileName, DWORD *handle)
{
    if (handle)
        *handle = 0;
    // The temporary lives until the end of this statement, so it outlasts the use of the view it
    // hands out.
    return versionInfoSize(MappedExecutable(fileName).versionBlock());
}

BOOL GetFileVersionInfoA(const char *fileName, DWORD, DWORD size, void *data)
{
    return loadVersionInfo(MappedExecutable(fileName).versionBlock(), data, size);
}

} // namespace VersionApi
