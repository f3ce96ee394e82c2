#pragma once

#include <QLocale>
#include <QString>
#include <QUrl>

// The program's name, as the About dialog's title and link, its messages and --version carry it.
inline const QString ProgramName = QStringLiteral("Zentiq");

// bytes / 1024, rounded, digits grouped by the locale's separator, then " KB": "8,388,608 KB".
QString kilobytesText(quint64 bytes, const QLocale &locale);
// "37 %".
QString memoryLoadText(quint32 load);
// The link's address: the label text, "?" and the program's name; "https://" in front when the
// text names no scheme, so the desktop opens it in the browser.
QUrl linkAddress(const QString &labelText);
