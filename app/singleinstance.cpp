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
#include <QLocalServer>
#include <QLocalSocket>
#include <QLockFile>

#include <sys/stat.h>
#include <unistd.h>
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
    QLocalSocket socket;
    socket.connectToServer(socketPath);
    if (!socket.waitForConnected(int(deadline.remainingTime())))
        return false;
    socket.write(ShowRequest);
    if (!socket.waitForBytesWritten(int(deadline.remainingTime())))
        return false;
    while (!socket.canReadLine() && socket.waitForReadyRead(int(deadline.remainingTime()))) {
    }
    return socket.readLine() == ShownAnswer;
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

struct ShowRequestServer::Private
{
    QLocalServer server;
    std::function<void()> showWindow;

    void answer(QLocalSocket *socket) const;
};

void ShowRequestServer::Private::answer(QLocalSocket *socket) const
{
    if (!socket->canReadLine())
        return;
    if (socket->readLine() == ShowRequest) {
        showWindow();
        socket->write(ShownAnswer);
    }
    socket->disconnectFromServer();
}

ShowRequestServer::ShowRequestServer(const SingleInstance &elected, std::function<void()> showWindow)
    : d(std::make_unique<Private>())
{
    d->showWindow = std::move(showWindow);
    if (!elected.d)
        return; // unguarded: no one can ask
    // A killed clock's socket may still lie there; the lock says no clock listens on it.
    QLocalServer::removeServer(elected.d->socketPath);
    QObject::connect(&d->server, &QLocalServer::newConnection, &d->server, [this] {
        while (QLocalSocket *socket = d->server.nextPendingConnection()) {
            QObject::connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
            QObject::connect(socket, &QLocalSocket::readyRead, socket, [this, socket] { d->answer(socket); });
            d->answer(socket);
        }
    });
    // A later start that finds no one listening says so; this clock runs on all the same.
    d->server.listen(elected.d->socketPath);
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
