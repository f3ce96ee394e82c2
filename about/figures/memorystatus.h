#pragma once

#include <QByteArrayView>
#include <QtGlobal>

// The machine's physical memory as the About dialog reports it.
struct MemoryStatus
{
    quint32 load = 0; // percent of physical memory in use, 0..100
    quint64 totalPhys = 0;
    quint64 availPhys = 0;
};

// The machine's memory now; zeros where the system does not tell.
MemoryStatus systemMemoryStatus();
// The figures from the text of /proc/meminfo (MemTotal, MemAvailable); zeros when either is
// missing.
MemoryStatus memoryStatusFromMeminfo(QByteArrayView text);
