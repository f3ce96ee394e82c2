#pragma once

// Builds version blocks in the published VS_VERSIONINFO layout: every node is a 16-bit total
// length, a 16-bit value length, a 16-bit type (1 = text, 0 = binary), a zero-terminated UTF-16
// key, the value and the child nodes, each value and child starting on a 32-bit boundary.
// The build uses it to make the program's own block; tests and the fuzzer make odd ones with it.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

using VersionBytes = std::vector<std::uint8_t>;

struct VersionNode
{
    std::string key; // Latin-1, widened to UTF-16
    std::uint16_t type = 1;
    VersionBytes value;            // as stored
    std::uint16_t valueLength = 0; // as stored: characters for text, bytes for binary
    std::vector<VersionNode> children;
};

struct VersionQuad
{
    std::uint16_t major = 0;
    std::uint16_t minor = 0;
    std::uint16_t patch = 0;
    std::uint16_t build = 0;
};

struct Translation
{
    std::uint16_t language;
    std::uint16_t codePage;
};

// A String entry: the text as UTF-16 with its terminator; the value length counts it.
VersionNode versionText(std::string key, std::u16string_view text);
// The same for a Latin-1 text.
VersionNode versionText(std::string key, std::string_view text);
// A node that only groups children (StringFileInfo, a string table, VarFileInfo).
VersionNode versionGroup(std::string key, std::vector<VersionNode> children);
// VarFileInfo's "Translation" entry: language and code page per entry, little-endian.
VersionNode versionTranslations(const std::vector<Translation> &translations);
// The VS_VERSION_INFO root with its VS_FIXEDFILEINFO.
VersionNode versionRoot(VersionQuad fileVersion, VersionQuad productVersion,
                        std::vector<VersionNode> children);

// Lays the node out; a node longer than 65535 bytes throws std::length_error.
VersionBytes serializeVersionNode(const VersionNode &node);

// "1.0.5.1" -> {1, 0, 5, 1}; missing parts are 0; throws std::invalid_argument on anything else.
VersionQuad parseVersionQuad(std::string_view text);

// The program's own block: fixed part, translation 0409/04E4 and the ten standard entries with
// FileVersion and ProductVersion set to the version and the others present and empty.
VersionBytes programVersionBlock(VersionQuad version);
