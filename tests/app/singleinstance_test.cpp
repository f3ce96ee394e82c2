// The election of one clock per settings folder, without windows: two elections in one process
// stand for two starts, the second in a thread of its own, as it blocks while it waits.
#include "app/singleinstance.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

#include <memory>

#ifdef Q_OS_UNIX
#include <cerrno>
#include <cstring>
#include <linux/sockios.h>
#include <sys/ioctl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>
#endif

using namespace std::chrono_literals;

namespace {

// An election in a thread of its own, while this thread's event loop serves the first.
SingleInstance::Outcome electElsewhere(SingleInstance &instance, const QString &folder,
                                       std::chrono::milliseconds bound)
{
    SingleInstance::Outcome outcome = SingleInstance::Outcome::Unguarded;
    std::unique_ptr<QThread> thread(QThread::create([&] { outcome = instance.elect(folder, bound); }));
    thread->start();
    [&] { QTRY_VERIFY_WITH_TIMEOUT(thread->isFinished(), 20000); }();
    thread->wait();
    return outcome;
}

#ifdef Q_OS_UNIX
// A connection to the running clock made by hand, as a stray or broken program makes one.
class RawConnection
{
public:
    explicit RawConnection(const QString &path)
    {
        const QByteArray name = QFile::encodeName(path);
        sockaddr_un address = {};
        address.sun_family = AF_UNIX;
        if (size_t(name.size()) >= sizeof address.sun_path)
            return;
        std::memcpy(address.sun_path, name.constData(), size_t(name.size()));
        m_fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
        if (m_fd >= 0 && ::connect(m_fd, reinterpret_cast<const sockaddr *>(&address), sizeof address) != 0) {
            ::close(m_fd);
            m_fd = -1;
        }
    }
    ~RawConnection()
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    RawConnection(const RawConnection &) = delete;
    RawConnection &operator=(const RawConnection &) = delete;

    bool isConnected() const { return m_fd >= 0; }
    bool send(const QByteArray &bytes)
    {
        return ::send(m_fd, bytes.constData(), size_t(bytes.size()), MSG_NOSIGNAL) == bytes.size();
    }
    // Sent, but not yet read by the clock.
    int unread() const
    {
        int bytes = -1;
        return ::ioctl(m_fd, SIOCOUTQ, &bytes) == 0 ? bytes : -1;
    }
    // Takes what has come, without waiting; true once the clock has closed its end (a reset when
    // it left some of what was sent unread).
    bool readOn()
    {
        for (;;) {
            char bytes[64];
            const ssize_t count = ::recv(m_fd, bytes, sizeof bytes, 0);
            if (count > 0)
                m_received.append(bytes, count);
            else if (count == 0 || errno == ECONNRESET)
                return true;
            else if (errno != EINTR)
                return false;
        }
    }
    QByteArray received() const { return m_received; }

private:
    int m_fd = -1;
    QByteArray m_received;
};
#endif

} // namespace

class SingleInstanceTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void keyFollowsTheFolder_data();
    void keyFollowsTheFolder();
    void secondStartIsAnsweredOnce();
    void endedClockLeavesThePlace();
    void silentClockIsWaitedForWithinTheBound();
#ifdef Q_OS_UNIX
    void rendezvousFolder_data();
    void rendezvousFolder();
    void leftovers_data();
    void leftovers();
    void strayConnections_data();
    void strayConnections();
    void socketPathLength_data();
    void socketPathLength();
#endif

private:
    QString folder(const QString &name) const
    {
        return m_root.filePath(name);
    }

    QTemporaryDir m_root; // holds "real/" and "link", a link to it
};

void SingleInstanceTest::initTestCase()
{
    QVERIFY(m_root.isValid());
    QVERIFY(QDir(m_root.path()).mkpath(QStringLiteral("real/zentiq")));
    QVERIFY(QFile::link(folder(QStringLiteral("real")), folder(QStringLiteral("link"))));
}

void SingleInstanceTest::keyFollowsTheFolder_data()
{
    QTest::addColumn<QString>("first"); // below the test's folder
    QTest::addColumn<QString>("second");
    QTest::addColumn<bool>("makeBetween"); // the second folder is made between the two keys
    QTest::addColumn<bool>("same");

    QTest::newRow("trailing slash") << "real/zentiq"
                                    << "real/zentiq/" << false << true;
    QTest::newRow("through \"..\"") << "real/zentiq"
                                    << "real/other/../zentiq" << false << true;
#ifdef Q_OS_UNIX // QFile::link makes a shortcut file on Windows, not a link the system follows
    QTest::newRow("through a link") << "real/zentiq"
                                    << "link/zentiq" << false << true;
    QTest::newRow("made after the first start") << "link/new/zentiq"
                                                << "real/new/zentiq" << true << true;
#endif
    QTest::newRow("another folder") << "real/zentiq"
                                    << "real/zentiq2" << false << false;
    QTest::newRow("a folder inside") << "real/zentiq"
                                     << "real/zentiq/zentiq" << false << false;
}

void SingleInstanceTest::keyFollowsTheFolder()
{
    QFETCH(QString, first);
    QFETCH(QString, second);
    QFETCH(bool, makeBetween);
    QFETCH(bool, same);

    const QString firstKey = instanceKeyFor(folder(first));
    if (makeBetween)
        QVERIFY(QDir().mkpath(folder(second)));
    const QString secondKey = instanceKeyFor(folder(second));
    // Short and plain, for socket, lock, mutex and message names.
    static const QRegularExpression shape(QStringLiteral("^zentiq-[0-9a-f]{16}$"));
    QVERIFY2(shape.match(firstKey).hasMatch(), qPrintable(firstKey));
    QCOMPARE(firstKey == secondKey, same);
}

void SingleInstanceTest::secondStartIsAnsweredOnce()
{
    SingleInstance first;
    QCOMPARE(first.elect(folder(QStringLiteral("real/zentiq")), 1s), SingleInstance::Outcome::Elected);
    int shown = 0;
    const ShowRequestServer server(first, [&] { ++shown; });

    int answered = 0;
#ifdef Q_OS_UNIX // On Windows the request reaches the clock's windows, which only the Wine test has.
    SingleInstance second;
    QCOMPARE(electElsewhere(second, folder(QStringLiteral("link/zentiq")), 10s),
             SingleInstance::Outcome::OtherShown);
    QCOMPARE(shown, 1);
    answered = 1;
#endif
    // Other settings, another clock, which asks nobody.
    SingleInstance other;
    QCOMPARE(electElsewhere(other, folder(QStringLiteral("real/zentiq2")), 10s),
             SingleInstance::Outcome::Elected);
    QCOMPARE(shown, answered);
}

void SingleInstanceTest::endedClockLeavesThePlace()
{
    const QString settings = folder(QStringLiteral("real/zentiq"));
    {
        SingleInstance first;
        QCOMPARE(first.elect(settings, 1s), SingleInstance::Outcome::Elected);
    }
    SingleInstance next;
    QCOMPARE(electElsewhere(next, settings, 1s), SingleInstance::Outcome::Elected);
}

void SingleInstanceTest::silentClockIsWaitedForWithinTheBound()
{
    // Elected, but never answering: a clock that hangs, or is still building its window.
    const QString settings = folder(QStringLiteral("real/zentiq"));
    SingleInstance first;
    QCOMPARE(first.elect(settings, 1s), SingleInstance::Outcome::Elected);
    SingleInstance second;
    QCOMPARE(electElsewhere(second, settings, 300ms), SingleInstance::Outcome::OtherSilent);
    QVERIFY2(second.failure().endsWith(u'\n'), qPrintable(second.failure()));
}

#ifdef Q_OS_UNIX
void SingleInstanceTest::rendezvousFolder_data()
{
    QTest::addColumn<QString>("runtime");   // XDG_RUNTIME_DIR: "private", "open" (0755), "relative", "unset"
    QTest::addColumn<QString>("ownBefore"); // the temp folder's zentiq-<uid>: "missing", "open", "link"
    QTest::addColumn<QString>("expected");  // "runtime", "own", or "none"

    QTest::newRow("private XDG_RUNTIME_DIR") << "private"
                                             << "missing"
                                             << "runtime";
    QTest::newRow("XDG_RUNTIME_DIR open to others") << "open"
                                                    << "missing"
                                                    << "own";
    QTest::newRow("relative XDG_RUNTIME_DIR") << "relative"
                                              << "missing"
                                              << "own";
    QTest::newRow("no XDG_RUNTIME_DIR") << "unset"
                                        << "missing"
                                        << "own";
    QTest::newRow("own folder made open by someone") << "unset"
                                                     << "open"
                                                     << "none";
    QTest::newRow("own folder a link to a private one") << "unset"
                                                        << "link"
                                                        << "none";
}

void SingleInstanceTest::rendezvousFolder()
{
    QFETCH(QString, runtime);
    QFETCH(QString, ownBefore);
    QFETCH(QString, expected);

    const QTemporaryDir dir; // 0700
    const QString runtimeFolder = dir.filePath(QStringLiteral("runtime"));
    const QString temp = dir.filePath(QStringLiteral("tmp"));
    const QString own = temp + QStringLiteral("/zentiq-%1").arg(::geteuid());
    QVERIFY(QDir().mkpath(runtimeFolder) && QDir().mkpath(temp));
    QVERIFY(::chmod(QFile::encodeName(runtimeFolder).constData(), runtime == u"open" ? 0755 : 0700) == 0);
    if (ownBefore == u"open") {
        QVERIFY(QDir().mkpath(own));
        QVERIFY(::chmod(QFile::encodeName(own).constData(), 0777) == 0);
    } else if (ownBefore == u"link") {
        QVERIFY(QFile::link(runtimeFolder, own));
    }
    const QString variable = runtime == u"unset"      ? QString()
                             : runtime == u"relative" ? QStringLiteral("runtime")
                                                      : runtimeFolder;

    const QString chosen = rendezvousFolderFor(variable, temp);
    QCOMPARE(chosen, expected == u"runtime" ? runtimeFolder : expected == u"own" ? own : QString());
    if (expected == u"own") {
        struct stat info = {};
        QVERIFY(::lstat(QFile::encodeName(own).constData(), &info) == 0);
        QCOMPARE(info.st_mode & 0777, mode_t(0700));
    }
}

void SingleInstanceTest::leftovers_data()
{
    QTest::addColumn<QString>("lock");    // the lock file found: "none", "ownerless old", "ownerless new"
    QTest::addColumn<bool>("socket");     // a socket file that no one listens on
    QTest::addColumn<bool>("takesPlace"); // else it waits for the owner that seems to write the lock

    QTest::newRow("socket of a killed clock") << "none" << true << true;
    QTest::newRow("empty lock of a clock killed while taking it") << "ownerless old" << true << true;
    QTest::newRow("empty lock a start is writing now") << "ownerless new" << false << false;
}

void SingleInstanceTest::leftovers()
{
    QFETCH(QString, lock);
    QFETCH(bool, socket);
    QFETCH(bool, takesPlace);

    const QString settings = folder(QStringLiteral("real/zentiq"));
    QString lockPath, socketPath;
    {
        SingleInstance probe;
        QCOMPARE(probe.elect(settings, 1s), SingleInstance::Outcome::Elected);
        lockPath = probe.lockFilePath();
        socketPath = probe.socketPath();
    }
    QVERIFY(!QFile::exists(lockPath));
    if (socket)
        QVERIFY(QFile(socketPath).open(QIODevice::WriteOnly));
    if (lock != u"none") {
        QFile empty(lockPath);
        QVERIFY(empty.open(QIODevice::WriteOnly));
        if (lock == u"ownerless old")
            QVERIFY(empty.setFileTime(QDateTime::currentDateTime().addSecs(-60),
                                      QFileDevice::FileModificationTime));
    }
    const auto removeLeftovers = qScopeGuard([&] {
        QFile::remove(lockPath);
        QFile::remove(socketPath);
    });

    SingleInstance next;
    QCOMPARE(next.elect(settings, 300ms),
             takesPlace ? SingleInstance::Outcome::Elected : SingleInstance::Outcome::OtherSilent);
    if (!takesPlace)
        return;
    const ShowRequestServer server(next, [] {});
    SingleInstance after;
    QCOMPARE(electElsewhere(after, settings, 10s), SingleInstance::Outcome::OtherShown);
}

void SingleInstanceTest::strayConnections_data()
{
    QTest::addColumn<QByteArrayList>("pieces"); // sent one by one, the clock reading between them
    QTest::addColumn<QString>("end");           // "answered", "closed" unanswered, or "open"

    QTest::newRow("connects and says nothing") << QByteArrayList{} << "open";
    QTest::newRow("half a request, then silence") << QByteArrayList{"sh"} << "open";
    QTest::newRow("a request in two pieces") << QByteArrayList{"sh", "ow\n"} << "answered";
    QTest::newRow("a request and more after it") << QByteArrayList{"show\nshow\n"} << "answered";
    QTest::newRow("something else") << QByteArrayList{"hide\n"} << "closed";
    QTest::newRow("a request without its line break") << QByteArrayList{"show!"} << "closed";
}

void SingleInstanceTest::strayConnections()
{
    QFETCH(QByteArrayList, pieces);
    QFETCH(QString, end);

    // Whatever one connection sends or holds back, the clock goes on answering the next start.
    const QString settings = folder(QStringLiteral("real/zentiq"));
    SingleInstance first;
    QCOMPARE(first.elect(settings, 1s), SingleInstance::Outcome::Elected);
    int shown = 0;
    const ShowRequestServer server(first, [&] { ++shown; });
    RawConnection stray(first.socketPath());
    QVERIFY(stray.isConnected());
    for (const QByteArray &piece : pieces) {
        QVERIFY(stray.send(piece));
        QTRY_COMPARE_WITH_TIMEOUT(stray.unread(), 0, 10000); // the clock has read it, or closed
    }

    SingleInstance next;
    QCOMPARE(electElsewhere(next, settings, 10s), SingleInstance::Outcome::OtherShown);
    if (end == u"open") {
        QVERIFY(!stray.readOn());
        QCOMPARE(stray.received(), QByteArray());
        QCOMPARE(shown, 1);
        return;
    }
    QTRY_VERIFY_WITH_TIMEOUT(stray.readOn(), 10000);
    QCOMPARE(stray.received(), end == u"answered" ? QByteArray("shown\n") : QByteArray());
    QCOMPARE(shown, end == u"answered" ? 2 : 1);
}

void SingleInstanceTest::socketPathLength_data()
{
    QTest::addColumn<int>("extra"); // bytes of the socket's path beyond what an address holds
    QTest::addColumn<SingleInstance::Outcome>("second");

    QTest::newRow("the longest path an address holds") << 0 << SingleInstance::Outcome::OtherShown;
    // The clock runs without listening; a later start finds no one to ask, as with a clock that
    // hangs, and says so.
    QTest::newRow("one byte longer") << 1 << SingleInstance::Outcome::OtherSilent;
}

void SingleInstanceTest::socketPathLength()
{
    QFETCH(int, extra);
    QFETCH(SingleInstance::Outcome, second);

    // The address holds the path and its closing zero; the socket is "<folder>/zentiq-<16>.socket".
    const qsizetype longest = qsizetype(sizeof(sockaddr_un::sun_path)) - 1;
    const qsizetype socketName = QStringLiteral("/zentiq-0123456789abcdef.socket").size();
    const QString runtime = m_root.path() + u'/';
    const QString deep = runtime + QString(longest + extra - socketName - runtime.size(), u'r');
    QVERIFY(QDir().mkpath(deep));
    QVERIFY(::chmod(QFile::encodeName(deep).constData(), 0700) == 0);
    const QByteArray before = qgetenv("XDG_RUNTIME_DIR");
    const auto restore = qScopeGuard([&] { qputenv("XDG_RUNTIME_DIR", before); });
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(deep));

    const QString settings = folder(QStringLiteral("real/zentiq"));
    SingleInstance first;
    QCOMPARE(first.elect(settings, 1s), SingleInstance::Outcome::Elected);
    QCOMPARE(QFile::encodeName(first.socketPath()).size(), longest + extra);
    const ShowRequestServer server(first, [] {});
    SingleInstance next;
    QCOMPARE(electElsewhere(next, settings, second == SingleInstance::Outcome::OtherShown ? 10s : 300ms),
             second);
}
#endif

QTEST_GUILESS_MAIN(SingleInstanceTest)
#include "singleinstance_test.moc"
