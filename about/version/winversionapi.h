#pragma once

// The three Windows version-resource operations, written for platforms without them, over the
// block that about/version/executableimage.h finds in a file. Blocks use the VS_VERSIONINFO
// layout with UTF-16 keys and texts; queries hand texts back in the ANSI code page, here
// Windows-1252 ('?' for characters it lacks), as the 8-bit variants do on Windows.
//
// The buffer that GetFileVersionInfoA fills is the block itself followed by an area that holds
// the 8-bit form of every text, so VerQueryValueA only reads. VerQueryValueA trusts that layout:
// it takes only buffers that GetFileVersionInfoA or loadVersionInfo filled.

#include <QByteArrayView>

#include <cstdint>

namespace VersionApi {

using DWORD = std::uint32_t;
using UINT = unsigned int;
using BOOL = int;

// Size of the buffer that GetFileVersionInfoA needs; 0 when the file has no usable block or
// cannot be read. handle, when given, is set to 0.
DWORD GetFileVersionInfoSizeA(const char *fileName, DWORD *handle);
// Fills data (size bytes, at least what GetFileVersionInfoSizeA said); nonzero on success.
BOOL GetFileVersionInfoA(const char *fileName, DWORD handle, DWORD size, void *data);
// Finds the value that subBlock names, a path whose runs of backslashes each separate one key
// (matched without regard to ASCII case); "\" alone names the fixed part. value points into the
// buffer: binary values as stored, texts zero-terminated in the ANSI code page. length: bytes for
// binary values, characters with the terminator for texts. Nonzero on success.
BOOL VerQueryValueA(const void *block, const char *subBlock, void **value, UINT *length);

// The steps the file operations are made of, for callers that hold the block already.
// Buffer size for a block, 0 when the block is not usable (shorter than its own length,
// broken root node).
DWORD versionInfoSize(QByteArrayView block);
BOOL loadVersionInfo(QByteArrayView block, void *data, DWORD size);

// Windows-1252, the ANSI code page of the translations this program writes.
char toAnsi(char16_t unit);
char16_t fromAnsi(char byte);

} // namespace VersionApi
