/*
 * Prepares permission cases that need a second user: it looks up an account without root's rights,
 * hands a folder tree over to it, and makes a temporary folder it can reach. Reaching a folder
 * takes the execute bit on every folder above it, so the candidates are checked up to the root
 * first.
 */
#include "tests/support/otheruser.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>

#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Whether others may pass through every folder on the way to this one.
bool everyoneMayEnter(const QString &folder)
{
    // Resolves symbolic links, so the loop climbs the real parents; the result is empty if the
    // folder does not exist.
    QString path = QFileInfo(folder).canonicalFilePath();
    if (path.isEmpty())
        return false;
    for (;;) {
        struct stat info = {};
        if (::stat(QFile::encodeName(path).constData(), &info) != 0 || !S_ISDIR(info.st_mode) ||
            !(info.st_mode & S_IXOTH))
            return false;
        if (path == QStringLiteral("/"))
            return true;
        path = QFileInfo(path).path();
    }
}

} // namespace

std::optional<OtherUser> unprivilegedUser()
{
    const passwd *nobody = ::getpwnam("nobody");
    // User 0 is refused because root bypasses the permission checks.
    if (!nobody || nobody->pw_uid == 0)
        return std::nullopt;
    return OtherUser{nobody->pw_uid, nobody->pw_gid};
}

bool giveTree(const QString &root, const OtherUser &user)
{
    // lchown changes a symbolic link itself, not the file it points to.
    bool given = ::lchown(QFile::encodeName(root).constData(), user.uid, user.gid) == 0;
    QDirIterator it(root, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    // The call stands before "&& given", so one failure does not stop the rest from being handed
    // over.
    while (it.hasNext())
        given = ::lchown(QFile::encodeName(it.next()).constData(), user.uid, user.gid) == 0 && given;
    return given;
}

SharedTemporaryDir::SharedTemporaryDir()
{
    const QStringList bases{QDir::tempPath(), QStringLiteral("/tmp"), QStringLiteral("/var/tmp")};
    for (const QString &base : bases) {
        if (!everyoneMayEnter(base))
            continue;
        m_dir.emplace(base + QStringLiteral("/zentiq-shared-XXXXXX"));
        // QTemporaryDir makes its folder for the owner alone, so reading and entering are opened
        // to others here.
        if (m_dir->isValid() &&
            QFile::setPermissions(m_dir->path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner |
                                                     QFile::ReadGroup | QFile::ExeGroup | QFile::ReadOther |
                                                     QFile::ExeOther))
            return;
        m_failure = QStringLiteral("could not make a folder every user may enter in %1: %2")
                        .arg(base, m_dir->errorString());
        m_dir.reset();
        // A failure inside an enterable base ends the search; later bases are tried only when
        // earlier ones are closed.
        return;
    }
    m_failure = QStringLiteral("no folder that every user may enter for the permission cases: TMPDIR "
                               "(%1), /tmp and /var/tmp are closed to other users; set TMPDIR to a "
                               "folder that every user may pass through to")
                    .arg(QDir::tempPath());
}
