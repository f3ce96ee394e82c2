#pragma once

// What the install and package tests share: the list of installed files, running a tool and
// reading the key files of a desktop entry or a Debian control file.

#include <QMap>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

// Every file that installing the program puts under its prefix, relative to it, sorted.
QStringList expectedInstalledFiles();

struct ToolRun
{
    int exitCode = -1; // -1: did not start or did not end normally in time
    QString output;
    QString errors;
};

// Building the package is the slowest call the package tests make: an install, dpkg-shlibdeps
// and strip; hence the default time allowed.
ToolRun runTool(const QString &program, const QStringList &arguments,
                const QProcessEnvironment &environment = QProcessEnvironment::systemEnvironment(),
                int timeoutMs = 180000);

// The keys of the [Desktop Entry] group, values as written.
QMap<QString, QString> desktopEntryKeys(const QString &path);
// The fields of a Debian control paragraph; continuation lines stay in their field, joined by
// newlines.
QMap<QString, QString> controlFields(const QString &text);
