#include "app/singleinstance.h"

#include <QCryptographicHash>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QThread>
#include <QWidget>

#ifdef Q_OS_WIN
#include <QAbstractNativeEventFilter>

#include <windows.h>
#else
#include <QDateTime>
#include <QLockFile>
#include <QSocketNotifier>

#include <cerrno>
#include <climits>
#include <cstring>
#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>
#include <vector>
#endif

namespace {

// Between two asks while the running clock is still starting.
constexpr int RetryMs = 50;

// The folder by its real path; a part that does not exist yet is added to the real path of the
// part that does, so the key stays the same once it is made.
QString realFolder(const QString &folder)
{
    QString existing = QDir::cleanPath(QDir(folder).absolutePath());
    QString missing;
    while (!QFileInfo::exists(existing)) {
        const qsizetype slash = existing.lastIndexOf(u'/');
        if (slash <= 0 || existing.at(slash - 1) == u':')
            break;
        missing.prepend(existing.mid(slash));
        existing.truncate(slash);
    }
    const QString real = QFileInfo(existing).canonicalFilePath();
    return (real.isEmpty() ? existing : real) + missing;
}

QString programName()
{
    return QFileInfo(QCoreApplication::applicationFilePath()).fileName();
}

#ifdef Q_OS_UNIX
// A folder (not a link to one) of this user's that no one else may enter.
bool isPrivateFolder(const QString &path, bool followLink)
{
    struct stat info = {};
    const QByteArray name = QFile::encodeName(path);
    const int result = followLink ? ::stat(name.constData(), &info) : ::lstat(name.constData(), &info);
    return result == 0 && S_ISDIR(info.st_mode) && info.st_uid == ::geteuid() && (info.st_mode & 077) == 0;
}

QString ownTempFolder(const QString &tempFolder)
{
    return QDir::cleanPath(tempFolder) + QStringLiteral("/zentiq-%1").arg(::geteuid());
}

// A clock killed while writing its lock file leaves one that names no process. Its owner's
// death cannot free it, so its age does; a start that is writing one right now needs far less.
constexpr qint64 OwnerlessLockSeconds = 10;

const QByteArray ShowRequest = "show\n";
const QByteArray ShownAnswer = "shown\n";

// A file descriptor, closed with its owner.
class Descriptor
{
public:
    explicit Descriptor(int fd = -1) : m_fd(fd) {}
    ~Descriptor()
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    Descriptor(const Descriptor &) = delete;
    Descriptor &operator=(const Descriptor &) = delete;
    int get() const { return m_fd; }

private:
    int m_fd;
};

// False when the path does not fit, with its closing zero, into the address, as it may not below
// a deep XDG_RUNTIME_DIR; then no clock listens there and no start reaches one.
bool socketAddress(const QString &path, sockaddr_un &address)
{
    const QByteArray name = QFile::encodeName(path);
    address = {};
    address.sun_family = AF_UNIX;
    if (name.size() >= qsizetype(sizeof address.sun_path))
        return false;
    std::memcpy(address.sun_path, name.constData(), size_t(name.size()));
    return true;
}

// Waits until the socket is ready for events; false once the deadline has passed.
bool waitFor(int socket, short events, const QDeadlineTimer &deadline)
{
    for (;;) {
        pollfd entry = {socket, events, 0};
        const int ready = ::poll(&entry, 1, int(qMin(deadline.remainingTime(), qint64(INT_MAX))));
        if (ready >= 0)
            return ready > 0; // readiness includes a hang-up, which the next read or send tells
        if (errno != EINTR)
            return false;
    }
}

enum class ReadState {
    Complete, // received is what was expected
    Partial,  // so far so good; the rest has not come yet
    Failed,   // the other end went away or sent something else
};

// Reads on towards expected, no further, so nothing that follows is taken.
ReadState readTowards(int socket, const QByteArray &expected, QByteArray &received)
{
    while (received.size() < expected.size()) {
        char bytes[16];
        const ssize_t count =
            ::read(socket, bytes, size_t(qMin(expected.size() - received.size(), qsizetype(sizeof bytes))));
        if (count < 0 && errno == EINTR)
            continue;
        if (count < 0 && (errno == EAGAIN || errno == EWOULDBLOCK))
            return ReadState::Partial;
        if (count <= 0)
            return ReadState::Failed; // the other end went away, or the socket broke
        received.append(bytes, count);
        if (!expected.startsWith(received))
            return ReadState::Failed;
    }
    return ReadState::Complete;
}

// Sends all of bytes; false when the other end went away or the deadline passed first.
bool sendAll(int socket, const QByteArray &bytes, const QDeadlineTimer &deadline)
{
    for (qsizetype sent = 0; sent < bytes.size();) {
        // MSG_NOSIGNAL: an end gone away is an error here, not a SIGPIPE that ends the process.
        const ssize_t count =
            ::send(socket, bytes.constData() + sent, size_t(bytes.size() - sent), MSG_NOSIGNAL);
        if (count >= 0)
            sent += count;
        else if (errno == EAGAIN || errno == EWOULDBLOCK) {
            if (!waitFor(socket, POLLOUT, deadline))
                return false;
        } else if (errno != EINTR)
            return false;
    }
    return true;
}
#else
std::wstring wide(const QString &text)
{
    return text.toStdWString();
}
#endif

} // namespace

QString instanceKeyFor(const QString &settingsFolder)
{
    QString folder = realFolder(settingsFolder);
#ifdef Q_OS_WIN
    folder = folder.toLower(); // Windows' file names ignore letter case
#endif
    const QByteArray hash = QCryptographicHash::hash(folder.toUtf8(), QCryptographicHash::Sha256);
    return QStringLiteral("zentiq-") + QString::fromLatin1(hash.left(8).toHex());
}

QString SingleInstance::unansweredText()
{
    //: On standard error (on Windows in a message box) when the program is started while it runs
    //: already and the running one does not answer within seconds. %1 is the program's name.
    return tr("%1: the clock is already running but did not come to the front; close it, or end "
              "its process, and start it again")
               .arg(programName()) +
           u'\n';
}

#ifdef Q_OS_UNIX
QString rendezvousFolderFor(const QString &xdgRuntimeDir, const QString &tempFolder)
{
    // The variable is the user's own: a link there is the user's choice.
    if (QDir::isAbsolutePath(xdgRuntimeDir) && isPrivateFolder(xdgRuntimeDir, true))
        return QDir::cleanPath(xdgRuntimeDir);
    // In a folder everyone may write to, someone else may have made the name first.
    const QString own = ownTempFolder(tempFolder);
    ::mkdir(QFile::encodeName(own).constData(), 0700);
    return isPrivateFolder(own, false) ? own : QString();
}
#endif

// ---- Linux and other Unix systems ----------------------------------------------------------------
#ifdef Q_OS_UNIX

struct SingleInstance::Private
{
    QString lockPath;
    QString socketPath;
    std::unique_ptr<QLockFile> lock;

    bool takeLock();
    bool askToShow(const QDeadlineTimer &deadline) const;
};

bool SingleInstance::Private::takeLock()
{
    if (lock->tryLock(0))
        return true;
    qint64 pid = 0;
    QString host, application;
    if (lock->error() != QLockFile::LockFailedError || lock->getLockInfo(&pid, &host, &application))
        return false;
    const qint64 age = QFileInfo(lockPath).lastModified().secsTo(QDateTime::currentDateTime());
    if (qAbs(age) < OwnerlessLockSeconds)
        return false;
    lock->removeStaleLockFile();
    return lock->tryLock(0);
}

bool SingleInstance::Private::askToShow(const QDeadlineTimer &deadline) const
{
    sockaddr_un address;
    if (!socketAddress(socketPath, address))
        return false;
    const Descriptor socket(::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0));
    // A local socket that does not block connects at once or not at all: no one listens yet, or
    // the clock's queue is full. Either way the ask is repeated.
    if (socket.get() < 0 ||
        ::connect(socket.get(), reinterpret_cast<const sockaddr *>(&address), sizeof address) != 0)
        return false;
    if (!sendAll(socket.get(), ShowRequest, deadline))
        return false;
    QByteArray answer;
    for (;;) {
        switch (readTowards(socket.get(), ShownAnswer, answer)) {
        case ReadState::Complete:
            return true;
        case ReadState::Failed:
            return false;
        case ReadState::Partial:
            if (!waitFor(socket.get(), POLLIN, deadline))
                return false;
        }
    }
}

SingleInstance::SingleInstance() = default;
SingleInstance::~SingleInstance() = default;

QString SingleInstance::lockFilePath() const
{
    return d ? d->lockPath : QString();
}

QString SingleInstance::socketPath() const
{
    return d ? d->socketPath : QString();
}

SingleInstance::Outcome SingleInstance::elect(const QString &settingsFolder, std::chrono::milliseconds bound)
{
    const QString folder = rendezvousFolderFor(qEnvironmentVariable("XDG_RUNTIME_DIR"), QDir::tempPath());
    if (folder.isEmpty()) {
        //: On standard error when the clock cannot check for one already running and starts
        //: anyway. %1 is the program's name, %2 the folder it would have used.
        m_failure = tr("%1: \"%2\" is not a folder that only you can use, so the clock starts "
                       "without checking whether it is already running")
                        .arg(programName(), ownTempFolder(QDir::tempPath())) +
                    u'\n';
        return Outcome::Unguarded;
    }
    const QString key = instanceKeyFor(settingsFolder);
    d = std::make_unique<Private>();
    d->lockPath = folder + u'/' + key + QStringLiteral(".lock");
    d->socketPath = folder + u'/' + key + QStringLiteral(".socket");
    d->lock = std::make_unique<QLockFile>(d->lockPath);
    // Held for the clock's lifetime: only the owner's death makes it stale, never its age.
    d->lock->setStaleLockTime(0);

    const QDeadlineTimer deadline(bound);
    for (;;) {
        if (d->takeLock())
            return Outcome::Elected;
        if (d->lock->error() != QLockFile::LockFailedError) {
            //: On standard error when the clock cannot check for one already running and starts
            //: anyway. %1 is the program's name, %2 the file it could not make.
            m_failure = tr("%1: \"%2\" cannot be written, so the clock starts without checking "
                           "whether it is already running")
                            .arg(programName(), d->lockPath) +
                        u'\n';
            return Outcome::Unguarded;
        }
        if (d->askToShow(deadline))
            return Outcome::OtherShown;
        if (deadline.hasExpired())
            break;
        QThread::msleep(RetryMs);
    }
    m_failure = unansweredText();
    return Outcome::OtherSilent;
}

// A later start's connection; its request is read as it comes, never waited for.
struct Connection
{
    explicit Connection(int fd) : socket(fd), notifier(fd, QSocketNotifier::Read) {}

    Descriptor socket;
    QSocketNotifier notifier; // declared after the socket, so it goes before the socket closes
    QByteArray request;       // what has come of it so far
};

struct ShowRequestServer::Private
{
    std::function<void()> showWindow;
    QByteArray socketName; // the socket file this clock made, to remove at its end
    std::unique_ptr<Descriptor> listener;
    std::unique_ptr<QSocketNotifier> incoming;
    std::vector<std::unique_ptr<Connection>> connections;

    ~Private()
    {
        if (!socketName.isEmpty())
            ::unlink(socketName.constData());
    }
    void listen(const QString &path);
    void acceptAll();
    void read(Connection *connection);
};

void ShowRequestServer::Private::listen(const QString &path)
{
    sockaddr_un address;
    if (!socketAddress(path, address))
        return;
    auto socket =
        std::make_unique<Descriptor>(::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0));
    if (socket->get() < 0)
        return;
    // A killed clock's socket may still lie there; the lock says no clock listens on it.
    ::unlink(address.sun_path);
    if (::bind(socket->get(), reinterpret_cast<const sockaddr *>(&address), sizeof address) != 0)
        return;
    socketName = address.sun_path;
    if (::listen(socket->get(), SOMAXCONN) != 0)
        return;
    listener = std::move(socket);
    incoming = std::make_unique<QSocketNotifier>(listener->get(), QSocketNotifier::Read);
    QObject::connect(incoming.get(), &QSocketNotifier::activated, incoming.get(), [this] { acceptAll(); });
}

void ShowRequestServer::Private::acceptAll()
{
    for (;;) {
        const int fd = ::accept4(listener->get(), nullptr, nullptr, SOCK_CLOEXEC | SOCK_NONBLOCK);
        if (fd < 0) {
            if (errno == EINTR || errno == ECONNABORTED)
                continue;
            return; // EAGAIN: none left; anything else: tried again at the next notice
        }
        connections.push_back(std::make_unique<Connection>(fd));
        Connection *connection = connections.back().get();
        QObject::connect(&connection->notifier, &QSocketNotifier::activated, &connection->notifier,
                         [this, connection] { read(connection); });
    }
}

void ShowRequestServer::Private::read(Connection *connection)
{
    const ReadState state = readTowards(connection->socket.get(), ShowRequest, connection->request);
    if (state == ReadState::Partial)
        return; // the rest comes with the next notice
    if (state == ReadState::Complete) {
        showWindow();
        // An empty socket takes these few bytes at once; waiting would stall the clock.
        sendAll(connection->socket.get(), ShownAnswer, QDeadlineTimer(0));
    }
    // Answered, gone, or something other than a request: closed. Last, as this ends the
    // notifier that called.
    std::erase_if(connections, [connection](const auto &held) { return held.get() == connection; });
}

ShowRequestServer::ShowRequestServer(const SingleInstance &elected, std::function<void()> showWindow)
    : d(std::make_unique<Private>())
{
    d->showWindow = std::move(showWindow);
    // Unguarded: no one can ask, and a socket file there may be another clock's.
    if (!elected.d || !elected.d->lock->isLocked())
        return;
    // A later start that finds no one listening says so; this clock runs on all the same.
    d->listen(elected.d->socketPath);
}

ShowRequestServer::~ShowRequestServer() = default;

// ---- Windows -------------------------------------------------------------------------------------
#else

struct SingleInstance::Private
{
    HANDLE mutex = nullptr;
    HANDLE shown = nullptr; // set by the running clock once its window is in front
    UINT showMessage = 0;

    ~Private()
    {
        for (HANDLE handle : {mutex, shown}) {
            if (handle)
                CloseHandle(handle);
        }
    }
};

SingleInstance::SingleInstance() = default;
SingleInstance::~SingleInstance() = default;

SingleInstance::Outcome SingleInstance::elect(const QString &settingsFolder, std::chrono::milliseconds bound)
{
    // "Local\": the user's session, where the objects go away with the last process that has them.
    const QString key = instanceKeyFor(settingsFolder);
    d = std::make_unique<Private>();
    d->mutex = CreateMutexW(nullptr, FALSE, wide(QStringLiteral("Local\\") + key).c_str());
    d->shown = CreateEventW(nullptr, FALSE, FALSE, wide(QStringLiteral("Local\\%1-shown").arg(key)).c_str());
    d->showMessage = RegisterWindowMessageW(wide(key + QStringLiteral("-show")).c_str());
    if (!d->mutex || !d->shown || !d->showMessage) {
        d.reset();
        //: On standard error (on Windows in a message box) when the clock cannot check for one
        //: already running and starts anyway. %1 is the program's name, %2 Windows' error code.
        m_failure = tr("%1: Windows could not check whether the clock is already running (error %2), "
                       "so it starts without that check")
                        .arg(programName())
                        .arg(GetLastError()) +
                    u'\n';
        return Outcome::Unguarded;
    }
    ResetEvent(d->shown); // an answer to an earlier start is not this one's
    const QDeadlineTimer deadline(bound);
    for (;;) {
        // A mutex whose owner died without releasing it (WAIT_ABANDONED) is this process's now.
        const DWORD taken = WaitForSingleObject(d->mutex, 0);
        if (taken == WAIT_OBJECT_0 || taken == WAIT_ABANDONED)
            return Outcome::Elected;
        // This start was just made by the user, so it may hand the running clock the right to
        // come to the front. The message reaches the clock's windows, hidden ones included, once
        // it has any: it is posted again until the clock answers.
        AllowSetForegroundWindow(ASFW_ANY);
        PostMessageW(HWND_BROADCAST, d->showMessage, 0, 0);
        const qint64 remaining = deadline.remainingTime();
        if (WaitForSingleObject(d->shown, DWORD(qBound(qint64(0), remaining, qint64(250)))) == WAIT_OBJECT_0)
            return Outcome::OtherShown;
        if (deadline.hasExpired())
            break;
    }
    m_failure = unansweredText();
    return Outcome::OtherSilent;
}

struct ShowRequestServer::Private : QAbstractNativeEventFilter
{
    UINT showMessage = 0;
    HANDLE shown = nullptr;
    std::function<void()> showWindow;
    QObject context; // takes the requests still queued along when the server goes

    bool nativeEventFilter(const QByteArray &eventType, void *message, qintptr *) override
    {
        const MSG *msg = static_cast<const MSG *>(message);
        if (eventType != "windows_generic_MSG" || msg->message != showMessage)
            return false;
        // Each of the clock's top-level windows gets the broadcast; the window is shown outside
        // the native event handling, then the start that asked is answered.
        QMetaObject::invokeMethod(
            &context,
            [this] {
                showWindow();
                SetEvent(shown);
            },
            Qt::QueuedConnection);
        return true;
    }
};

ShowRequestServer::ShowRequestServer(const SingleInstance &elected, std::function<void()> showWindow)
    : d(std::make_unique<Private>())
{
    d->showWindow = std::move(showWindow);
    if (!elected.d)
        return; // unguarded: no one can ask
    d->showMessage = elected.d->showMessage;
    d->shown = elected.d->shown;
    QCoreApplication::instance()->installNativeEventFilter(d.get());
}

ShowRequestServer::~ShowRequestServer() = default;

#endif

void bringToFront(QWidget &window)
{
    window.setWindowState(window.windowState() & ~Qt::WindowMinimized);
    window.show();
    window.raise();
    window.activateWindow();
}
