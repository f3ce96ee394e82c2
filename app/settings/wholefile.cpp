#include "app/settings/wholefile.h"

#include "app/settings/settingserror.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#ifdef Q_OS_UNIX
#include <QRandomGenerator>

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#else
#include <QSaveFile>
#endif

namespace {

struct WholeFile
{
    Q_DECLARE_TR_FUNCTIONS(WholeFile)
};

[[noreturn]] void readFailure(const QString &path, const QString &reason)
{
    //: %1 is a file's path, %2 the reason, as "it is a folder, not a regular file".
    throw SettingsError(
        WholeFile::tr("Could not read \"%1\": %2").arg(QDir::toNativeSeparators(path), reason));
}

[[noreturn]] void writeFailure(const QString &path, const QString &reason)
{
    //: %1 is a file's path, %2 the reason, as "it is a folder, not a regular file".
    throw SettingsError(
        WholeFile::tr("Could not write \"%1\": %2").arg(QDir::toNativeSeparators(path), reason));
}

QString tooLarge(qint64 maxSize)
{
    return WholeFile::tr("it is larger than %1 MiB, too large for a settings file").arg(maxSize >> 20);
}

#ifdef Q_OS_UNIX

QString notRegular(mode_t mode)
{
    return S_ISDIR(mode)                    ? WholeFile::tr("it is a folder, not a regular file")
           : S_ISFIFO(mode)                 ? WholeFile::tr("it is a named pipe, not a regular file")
           : S_ISCHR(mode) || S_ISBLK(mode) ? WholeFile::tr("it is a device, not a regular file")
           : S_ISSOCK(mode)                 ? WholeFile::tr("it is a socket, not a regular file")
                                            : WholeFile::tr("it is a special file, not a regular file");
}

class Descriptor
{
public:
    explicit Descriptor(int fd = -1) : m_fd(fd) {}
    ~Descriptor() { reset(); }
    Descriptor(const Descriptor &) = delete;
    Descriptor &operator=(const Descriptor &) = delete;

    int get() const { return m_fd; }
    bool isValid() const { return m_fd >= 0; }
    // Closes now, so that a late write error (some file systems report them only here) is seen.
    bool close()
    {
        const int fd = std::exchange(m_fd, -1);
        return ::close(fd) == 0;
    }
    void reset(int fd = -1)
    {
        if (m_fd >= 0)
            ::close(m_fd);
        m_fd = fd;
    }

private:
    int m_fd;
};

// Temporary files are named "<file>.tmp-" and six letters or digits: a pattern that nothing but this
// writer uses, so that removing leftovers can never take a file a person put there.
const QString TemporaryInfix = QStringLiteral(".tmp-");
constexpr int TemporaryRandomLength = 6;
constexpr char TemporaryAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";

bool isTemporaryOf(const QString &name, const QString &fileName)
{
    const QString prefix = fileName + TemporaryInfix;
    if (name.size() != prefix.size() + TemporaryRandomLength || !name.startsWith(prefix))
        return false;
    const QStringView random = QStringView(name).sliced(prefix.size());
    return std::all_of(random.begin(), random.end(), [](QChar c) {
        return c.unicode() < 128 && QByteArrayView(TemporaryAlphabet).contains(char(c.unicode()));
    });
}

QString temporaryNameFor(const QString &target)
{
    QString name = target + TemporaryInfix;
    constexpr int alphabetSize = int(sizeof TemporaryAlphabet) - 1;
    for (int i = 0; i < TemporaryRandomLength; ++i)
        name += QLatin1Char(TemporaryAlphabet[QRandomGenerator::global()->bounded(alphabetSize)]);
    return name;
}

// Every writer holds the folder's lock shared while its temporary file exists; holding it
// exclusively therefore proves that every temporary file there is a leftover of a killed writer
// (the system drops a killed process's locks). Where the folder cannot be locked (no read access to
// it, some network file systems), writing goes on and leftovers stay.
class FolderLock
{
public:
    explicit FolderLock(const QString &folder)
        : m_folder(::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC))
    {
        if (!m_folder.isValid())
            return;
        int result;
        do
            result = ::flock(m_folder.get(), LOCK_SH);
        while (result != 0 && errno == EINTR);
        if (result != 0)
            m_folder.reset();
    }

    // Never waits: another writer at work means its temporary file is no leftover.
    bool makeExclusive() { return m_folder.isValid() && ::flock(m_folder.get(), LOCK_EX | LOCK_NB) == 0; }

private:
    Descriptor m_folder;
};

void removeLeftovers(const QString &target)
{
    const QFileInfo info(target);
    QDir folder = info.dir();
    const QStringList names = folder.entryList(QDir::Files | QDir::Hidden | QDir::NoSymLinks);
    for (const QString &name : names) {
        if (isTemporaryOf(name, info.fileName()))
            ::unlink(QFile::encodeName(folder.filePath(name)).constData());
    }
}

// The file that a write replaces: the end of a chain of symbolic links, which stay in place.
QString replacedFile(const QString &path)
{
    QFileInfo info(path);
    for (int links = 0; info.isSymLink(); ++links) {
        if (links == 40) // the system's own limit
            writeFailure(path, qt_error_string(ELOOP));
        info.setFile(info.symLinkTarget());
    }
    return info.absoluteFilePath();
}

bool writeAll(int fd, const QByteArray &bytes)
{
    qsizetype written = 0;
    while (written < bytes.size()) {
        const ssize_t step = ::write(fd, bytes.constData() + written, size_t(bytes.size() - written));
        if (step < 0 && errno == EINTR)
            continue;
        if (step <= 0)
            return false;
        written += step;
    }
    return true;
}

#endif

} // namespace

void makeFolderFor(const QString &path)
{
    const QString folder = QFileInfo(path).path();
    if (!QDir().mkpath(folder))
        throw SettingsError(
            WholeFile::tr("Could not create directory \"%1\"").arg(QDir::toNativeSeparators(folder)));
}

#ifdef Q_OS_UNIX

std::optional<QByteArray> readWholeFile(const QString &path, qint64 maxSize)
{
    const QByteArray name = QFile::encodeName(path);
    struct stat info = {};
    // Looked at before opening, because opening a device can act on it.
    if (::stat(name.constData(), &info) != 0) {
        if (errno == ENOENT || errno == ENOTDIR)
            return std::nullopt;
        readFailure(path, qt_error_string(errno));
    }
    if (!S_ISREG(info.st_mode))
        readFailure(path, notRegular(info.st_mode));

    // Something else may have taken the file's place since: without O_NONBLOCK a named pipe would
    // wait here for a writer; what was opened is checked again.
    Descriptor file(::open(name.constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    if (!file.isValid())
        readFailure(path, qt_error_string(errno));
    if (::fstat(file.get(), &info) != 0)
        readFailure(path, qt_error_string(errno));
    if (!S_ISREG(info.st_mode))
        readFailure(path, notRegular(info.st_mode));
    if (info.st_size > maxSize)
        readFailure(path, tooLarge(maxSize));

    // Read to the end rather than to the size seen, in case the file grows meanwhile; the spare byte
    // tells a file that grew past the limit.
    QByteArray bytes(qsizetype(info.st_size) + 1, Qt::Uninitialized);
    qsizetype total = 0;
    for (;;) {
        if (total == bytes.size()) {
            if (total > maxSize)
                readFailure(path, tooLarge(maxSize));
            bytes.resize(qsizetype(std::min(qint64(bytes.size()) * 2, maxSize + 1)));
        }
        const ssize_t step = ::read(file.get(), bytes.data() + total, size_t(bytes.size() - total));
        if (step < 0 && errno == EINTR)
            continue;
        if (step < 0)
            readFailure(path, qt_error_string(errno));
        if (step == 0)
            break;
        total += step;
    }
    bytes.truncate(total);
    return bytes;
}

void replaceWholeFile(const QString &path, const QByteArray &bytes)
{
    const QString target = replacedFile(path);
    const QByteArray targetName = QFile::encodeName(target);
    struct stat info = {};
    const bool exists = ::stat(targetName.constData(), &info) == 0;
    if (!exists && errno != ENOENT)
        writeFailure(path, qt_error_string(errno));
    if (exists && !S_ISREG(info.st_mode))
        writeFailure(path, notRegular(info.st_mode));
    // A rename in a writable folder would replace a read-only file; it stays read-only.
    if (exists && ::faccessat(AT_FDCWD, targetName.constData(), W_OK, AT_EACCESS) != 0)
        writeFailure(path, qt_error_string(errno));

    FolderLock lock(QFileInfo(target).absolutePath());
    QString temporary;
    Descriptor file;
    for (int attempt = 0; attempt < 16 && !file.isValid(); ++attempt) {
        temporary = temporaryNameFor(target);
        // Private until it holds the old file's mode; a new file gets the usual mode.
        file.reset(::open(QFile::encodeName(temporary).constData(),
                          O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, exists ? 0600 : 0666));
        if (!file.isValid() && errno != EEXIST)
            break;
    }
    if (!file.isValid())
        writeFailure(path, qt_error_string(errno));
    const QByteArray temporaryName = QFile::encodeName(temporary);

    bool done = writeAll(file.get(), bytes);
    if (done && exists) {
        // The owner before the mode, because a change of owner clears the set-user-ID and
        // set-group-ID bits. Only root may give a file away; for anyone else the old owner is
        // the one the file has anyway, so a refusal changes nothing.
        [[maybe_unused]] const int ignored = ::fchown(file.get(), info.st_uid, info.st_gid);
        done = ::fchmod(file.get(), info.st_mode & 07777) == 0;
    }
    done = done && ::fsync(file.get()) == 0 && file.close() &&
           ::rename(temporaryName.constData(), targetName.constData()) == 0;
    if (!done) {
        const int error = errno;
        ::unlink(temporaryName.constData());
        writeFailure(path, qt_error_string(error));
    }

    if (lock.makeExclusive())
        removeLeftovers(target);
}

#else

namespace {

QString notRegular()
{
    return WholeFile::tr("it is not a regular file");
}

} // namespace

std::optional<QByteArray> readWholeFile(const QString &path, qint64 maxSize)
{
    const QFileInfo info(path);
    if (!info.exists())
        return std::nullopt;
    if (!info.isFile())
        readFailure(path, notRegular());
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        readFailure(path, file.errorString());
    if (file.size() > maxSize)
        readFailure(path, tooLarge(maxSize));
    const QByteArray bytes = file.read(maxSize + 1);
    if (file.error() != QFileDevice::NoError)
        readFailure(path, file.errorString());
    if (bytes.size() > maxSize)
        readFailure(path, tooLarge(maxSize));
    return bytes;
}

void replaceWholeFile(const QString &path, const QByteArray &bytes)
{
    const QFileInfo old(path);
    if (old.exists() && !old.isFile())
        writeFailure(path, notRegular());
    QSaveFile file(path);
    bool written = file.open(QIODevice::WriteOnly | QIODevice::Unbuffered);
    // Unbuffered and written to the end, because a buffered QSaveFile loses a short write at commit.
    for (qsizetype done = 0; written && done < bytes.size();) {
        const qint64 step = file.write(bytes.constData() + done, bytes.size() - done);
        written = step > 0;
        done += step;
    }
    // Only the owner, group and other bits: the "user" bits of QFileInfo say what this process may
    // do, not what the file allows.
    constexpr QFileDevice::Permissions kept =
        QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner | QFileDevice::ReadGroup |
        QFileDevice::WriteGroup | QFileDevice::ExeGroup | QFileDevice::ReadOther | QFileDevice::WriteOther |
        QFileDevice::ExeOther;
    if (written && old.exists())
        file.setPermissions(old.permissions() & kept);
    if (!written || !file.commit())
        writeFailure(path, file.errorString());
}

#endif
