#pragma once

// File images around crafted version blocks, for the version tests and the fuzzer's seeds.

#include "about/version/versionblock.h"

#include <QByteArray>
#include <QString>

#include <vector>

QByteArray toByteArray(const VersionBytes &bytes);

enum class ElfKind { Little64, Big32 };

// A relocatable ELF file whose sections are: the null section, one named sectionName holding
// contents, and the section-name table. Layout (64-bit): header, the three section headers
// at ElfSectionHeaders, then the contents at ElfContents, then the names.
QByteArray elfImage(const QByteArray &contents, ElfKind kind = ElfKind::Little64,
                    const char *sectionName = ".zentiq_version");
inline constexpr int ElfSectionHeaders = 64;
inline constexpr int ElfContents = 64 + 3 * 64;
// Fields of the 64-bit little-endian layout that hostile cases change.
inline constexpr int ElfSectionCountAt = 0x3C;
inline constexpr int ElfNamesIndexAt = 0x3E;
inline constexpr int ElfBlockOffsetAt = ElfSectionHeaders + 64 + 24;
inline constexpr int ElfBlockSizeAt = ElfSectionHeaders + 64 + 32;

// All eight looked-up keys with the texts given (slot order), then Comments and
// LegalTrademarks.
std::vector<VersionNode> eightEntries(const std::vector<std::string> &texts);
// A block with one string table of the given key and entries, and the given translations;
// no VarFileInfo when translations is empty and withVarFileInfo is false.
VersionBytes craftedBlock(const std::vector<Translation> &translations, const std::string &tableKey,
                          std::vector<VersionNode> entries, bool withVarFileInfo = true);

// Writes a little-endian value into an image.
QByteArray patched(QByteArray image, int offset, quint32 value, int width);
