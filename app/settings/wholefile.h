#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

// A small file read and replaced as a whole, whatever else may stand at its path. Only regular files
// are read or replaced, also behind symbolic links; a folder, named pipe, device or socket is
// reported and left as it is, and nothing here waits on one. Failures throw SettingsError with a
// message for the user that names the path.

// The file's bytes, or nothing when no file is there. A file larger than maxSize is refused unread.
std::optional<QByteArray> readWholeFile(const QString &path, qint64 maxSize);

// Creates the folder that the file goes in, with every missing folder above it.
void makeFolderFor(const QString &path);

// Puts the bytes in place of the file in one step: they go to a temporary file beside it, which is
// then renamed over it, so a failure or a kill at any point leaves the old file whole. The file keeps
// its permission bits (and its owner, where the system allows); a missing file is created.
// Temporary files that a killed writer left behind are removed after a successful write, unless
// another writer is at work in the folder.
void replaceWholeFile(const QString &path, const QByteArray &bytes);
