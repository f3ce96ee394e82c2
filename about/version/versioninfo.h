#pragma once

// The eight standard version texts of an executable, read through the Windows version API:
// Windows' own on Windows, elsewhere this program's (about/version/winversionapi.h); "<>" where
// the file gives none.

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <array>

// Slot i holds the zero-terminated ANSI text of VersionKeys[i], at most 127 characters: longer
// values are cut to 127 so the terminator stays inside the slot.
using TVersionStrings = std::array<std::array<char, 128>, 8>;
static_assert(sizeof(TVersionStrings) == 1024);

enum VersionSlot {
    vsCompanyName,
    vsFileDescription,
    vsFileVersion,
    vsInternalName,
    vsLegalCopyright,
    vsOriginalFilename,
    vsProductName,
    vsProductVersion,
};

inline constexpr const char *VersionKeys[8] = {
    "CompanyName",    "FileDescription",  "FileVersion", "InternalName",
    "LegalCopyright", "OriginalFilename", "ProductName", "ProductVersion",
};

// Overwrites every slot of table.
void ReadVersionStrings(const char *fileName, TVersionStrings &table);
TVersionStrings GetVersionStrings(const QByteArray &fileName);

// The same lookup over a file's bytes held in memory (the fuzzer and tests use it).
void readVersionStringsFromImage(QByteArrayView image, TVersionStrings &table);

// A slot's text up to its terminator, decoded from the ANSI code page.
QString versionSlotText(const TVersionStrings &table, int slot);
