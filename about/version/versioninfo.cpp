/*
 * Fills a table of eight fixed-size slots with the version strings of an executable. One template,
 * readInto, holds the whole lookup and takes three callables that size, fill and query a version
 * buffer, so a file on Windows, a file elsewhere and an image in memory go through the same steps.
 * Each step needs the result of the one before it, and a failure ends the lookup with the
 * placeholders still in the table.
 */
#include "about/version/versioninfo.h"

#include "about/version/executableimage.h"
#include "about/version/winversionapi.h"

#include <cstring>
#include <vector>

#ifdef Q_OS_WIN
#include <windows.h>
#endif

namespace {

void setSlot(TVersionStrings &table, int slot, const char *text)
{
    // Measures at most 127 bytes, so a text of 200 gives length 127 and its terminator lands at
    // index 127, the last of the slot.
    const size_t length = strnlen(text, table[slot].size() - 1);
    std::memcpy(table[slot].data(), text, length);
    table[slot][length] = '\0';
}

// Steps 2 to 8 of the lookup, given how to size, fill and query the version buffer.
template <typename Size, typename Load, typename Query>
void readInto(TVersionStrings &table, Size infoSize, Load load, Query query)
{
    // The placeholders go in first because the early returns below leave the table as it is, and a
    // key that the query misses keeps its own.
    for (int slot = 0; slot < 8; ++slot)
        setSlot(table, slot, "<>");

    const std::uint32_t size = infoSize();
    if (size == 0)
        return;
    std::vector<char> buffer(size);
    if (!load(size, buffer.data()))
        return;

    void *value = nullptr;
    unsigned int length = 0;
    // Doubled separators on purpose: the query reads a run of backslashes as one.
    if (!query(buffer.data(), "\\\\VarFileInfo\\\\Translation", &value, &length) || length < 4)
        return;
    const auto *entry = static_cast<const unsigned char *>(value);
    // The bytes 09 04 E4 04 become the key 040904E4: order picks bytes 1, 0, 3, 2, and each gives
    // its high digit, then its low one.
    static constexpr char Hex[] = "0123456789ABCDEF";
    char key[9];
    const int order[4] = {1, 0, 3, 2}; // language ID, then code page, each little-endian
    for (int i = 0; i < 4; ++i) {
        key[2 * i] = Hex[entry[order[i]] >> 4];
        key[2 * i + 1] = Hex[entry[order[i]] & 0xF];
    }
    key[8] = '\0';

    for (int slot = 0; slot < 8; ++slot) {
        const QByteArray path = QByteArray("\\\\StringFileInfo\\\\") + key + "\\\\" + VersionKeys[slot];
        if (query(buffer.data(), path.constData(), &value, &length))
            setSlot(table, slot, static_cast<const char *>(value));
    }
}

} // namespace

void ReadVersionStrings(const char *fileName, TVersionStrings &table)
{
#ifdef Q_OS_WIN
    // Windows' own version API, from version.dll.
    readInto(
        table,
        [&] {
            DWORD handle = 0;
            return std::uint32_t(::GetFileVersionInfoSizeA(fileName, &handle));
        },
        [&](std::uint32_t size, void *data) { return ::GetFileVersionInfoA(fileName, 0, size, data) != 0; },
        [](const void *block, const char *subBlock, void **value, unsigned int *length) {
            return ::VerQueryValueA(block, subBlock, value, length) != 0;
        });
#else
    readInto(
        table,
        [&] {
            VersionApi::DWORD handle = 0;
            return VersionApi::GetFileVersionInfoSizeA(fileName, &handle);
        },
        [&](std::uint32_t size, void *data) {
            // The file is opened anew here; if its block has outgrown size since the first call,
            // the load fails and the placeholders stay.
            return VersionApi::GetFileVersionInfoA(fileName, 0, size, data) != 0;
        },
        VersionApi::VerQueryValueA);
#endif
}

TVersionStrings GetVersionStrings(const QByteArray &fileName)
{
    TVersionStrings table{};
    ReadVersionStrings(fileName.constData(), table);
    return table;
}

void readVersionStringsFromImage(QByteArrayView image, TVersionStrings &table)
{
    const QByteArrayView block = VersionApi::findVersionBlock(image);
    readInto(
        table, [&] { return VersionApi::versionInfoSize(block); },
        [&](std::uint32_t size, void *data) { return VersionApi::loadVersionInfo(block, data, size) != 0; },
        VersionApi::VerQueryValueA);
}

QString versionSlotText(const TVersionStrings &table, int slot)
{
    const auto &bytes = table[slot];
    QString text;
    // Byte 0x99 becomes U+2122. The size test ends the walk in a slot that has no terminator.
    for (size_t i = 0; i < bytes.size() && bytes[i] != '\0'; ++i)
        text.append(QChar(VersionApi::fromAnsi(bytes[i])));
    return text;
}
