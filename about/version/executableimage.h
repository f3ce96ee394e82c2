#pragma once

// Where an executable keeps its version block: an ELF file's ".zentiq_version" section (the
// build links the program's block there) or a PE file's first RT_VERSION resource. Every field
// read from the file is checked against the file's size.

#include <QByteArrayView>
#include <QFile>

namespace VersionApi {

// The version block inside a file image; empty when there is none.
QByteArrayView findVersionBlock(QByteArrayView image);

// An executable's bytes, mapped for as long as the object lives; empty for anything but a
// non-empty regular file.
class MappedExecutable
{
public:
    explicit MappedExecutable(const char *fileName);

    QByteArrayView versionBlock() const;

private:
    QFile m_file;
    QByteArrayView m_image;
};

} // namespace VersionApi
