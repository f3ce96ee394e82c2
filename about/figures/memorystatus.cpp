/*
 * Turns the machine's physical memory figures into byte counts and a percentage in use, taken from
 * one system call on Windows and from the text of /proc/meminfo elsewhere.
 */
#include "about/figures/memorystatus.h"

#include <QByteArray>
#include <QFile>

#include <cmath>
#include <limits>
#include <optional>

#ifdef Q_OS_WIN
#include <windows.h>
#endif

MemoryStatus memoryStatusFromMeminfo(QByteArrayView text)
{
    std::optional<quint64> total;
    std::optional<quint64> available;
    for (const QByteArrayView line : QByteArray(text.data(), text.size()).split('\n')) {
        const qsizetype colon = line.indexOf(':');
        if (colon < 0)
            continue;
        const QByteArrayView key = line.first(colon);
        QByteArrayView value = line.sliced(colon + 1).trimmed();
        if (value.endsWith("kB"))
            value = value.chopped(2).trimmed();
        bool ok = false;
        const quint64 kilobytes = value.toULongLong(&ok);
        // The limit keeps the conversion to bytes from wrapping. A line that fails here is skipped
        // and the later ones are still read.
        if (!ok || kilobytes > std::numeric_limits<quint64>::max() / 1024)
            continue;
        if (key == "MemTotal")
            total = kilobytes * 1024;
        else if (key == "MemAvailable")
            available = kilobytes * 1024;
    }
    if (!total || !available || *total == 0)
        return {};
    // When more is available than the total, the use is 0 instead of a wrapped difference. With
    // 8000 kB total and 5000 kB available, 37.5 rounds to 38.
    const quint64 inUse = *total > *available ? *total - *available : 0;
    return {quint32(std::lround(100.0 * double(inUse) / double(*total))), *total, *available};
}

MemoryStatus systemMemoryStatus()
{
#ifdef Q_OS_WIN
    MEMORYSTATUSEX status{};
    // The call fails unless dwLength holds the structure's size beforehand.
    status.dwLength = sizeof status;
    if (!GlobalMemoryStatusEx(&status))
        return {};
    return {quint32(status.dwMemoryLoad), quint64(status.ullTotalPhys), quint64(status.ullAvailPhys)};
#else
    QFile file(QStringLiteral("/proc/meminfo"));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return memoryStatusFromMeminfo(file.readAll());
#endif
}
