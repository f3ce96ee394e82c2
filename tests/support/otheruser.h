#pragma once

// Permission cases: for root no permission bites, so a root run plays them as an ordinary user,
// in folders that user can reach wherever the checkout and TMPDIR lie (a checkout in root's home
// or a TMPDIR of root's own is closed to everyone else).

#include <QString>
#include <QTemporaryDir>

#include <optional>

#include <sys/types.h>

struct OtherUser
{
    uid_t uid;
    gid_t gid;
};

// The account a root run becomes for permission cases, "nobody"; none when it is missing.
std::optional<OtherUser> unprivilegedUser();

// Gives the tree to the user, links included, so that it is theirs as a home folder is.
bool giveTree(const QString &root, const OtherUser &user);

// A fresh folder that every user may enter, in TMPDIR where every user may pass through to it,
// else in /tmp or /var/tmp.
class SharedTemporaryDir
{
public:
    SharedTemporaryDir();

    bool isValid() const { return m_dir.has_value(); }
    // Why there is none, and what to change.
    QString failure() const { return m_failure; }
    QString path() const { return m_dir ? m_dir->path() : QString(); }
    QString filePath(const QString &name) const { return m_dir ? m_dir->filePath(name) : QString(); }

private:
    std::optional<QTemporaryDir> m_dir;
    QString m_failure;
};
