// Feeds arbitrary bytes to the version lookup: as a file image (ELF or PE finder, then the whole
// lookup), and as a bare version block queried by path. Nothing may crash, hang or read outside
// its buffers, and every answer must lie inside the buffer it points into.

#include "about/version/executableimage.h"
#include "about/version/versioninfo.h"
#include "about/version/winversionapi.h"

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

using namespace VersionApi;

namespace {

void check(bool condition)
{
    if (!condition)
        std::abort();
}

void queryAll(QByteArrayView block, const std::string &extraPath)
{
    const DWORD size = versionInfoSize(block);
    if (size == 0)
        return;
    check(size <= 2 * 0xFFFF + 2);
    std::vector<char> buffer(size);
    check(loadVersionInfo(block, buffer.data(), size));

    static const char *const Paths[] = {
        "",
        "\\",
        "\\\\VarFileInfo\\\\Translation",
        "\\VarFileInfo",
        "\\StringFileInfo",
        "\\StringFileInfo\\040904E4",
        "\\\\StringFileInfo\\\\040904E4\\\\FileVersion",
        "\\StringFileInfo\\040904e4\\companyname\\",
        "\\\\\\a\\b\\c\\d\\e\\f\\g\\h\\i\\j",
    };
    auto query = [&](const char *path) {
        void *value = nullptr;
        UINT length = 0;
        if (!VerQueryValueA(buffer.data(), path, &value, &length))
            return;
        const char *begin = static_cast<const char *>(value);
        check(begin >= buffer.data() && length <= size && begin + length <= buffer.data() + size);
    };
    for (const char *path : Paths)
        query(path);
    query(extraPath.c_str());
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QByteArrayView input(data, qsizetype(size));

    TVersionStrings table;
    std::memset(&table, 0x55, sizeof table);
    readVersionStringsFromImage(input, table);
    for (const auto &slot : table)
        check(std::memchr(slot.data(), '\0', slot.size()) != nullptr);

    // The input's last bytes as a query path, so paths get explored too.
    const std::size_t tail = std::min<std::size_t>(size, 48);
    std::string path(reinterpret_cast<const char *>(data) + size - tail, tail);
    path.resize(std::strlen(path.c_str()));

    queryAll(input, path);
    const QByteArrayView found = findVersionBlock(input);
    check(found.isEmpty() ||
          (found.data() >= input.data() && found.data() + found.size() <= input.data() + input.size()));
    queryAll(found, path);
    return 0;
}
