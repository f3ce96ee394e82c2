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
#include <sys/stat.h>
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
    QTest::newRow("through a link") << "real/zentiq"
                                    << "link/zentiq" << false << true;
    QTest::newRow("made after the first start") << "link/new/zentiq"
                                                << "real/new/zentiq" << true << true;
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

#ifdef Q_OS_UNIX // On Windows the request reaches the clock's windows, which only the Wine test has.
    SingleInstance second;
    QCOMPARE(electElsewhere(second, folder(QStringLiteral("link/zentiq")), 10s),
             SingleInstance::Outcome::OtherShown);
    QCOMPARE(shown, 1);
#endif
    // Other settings, another clock.
    SingleInstance other;
    QCOMPARE(electElsewhere(other, folder(QStringLiteral("real/zentiq2")), 10s),
             SingleInstance::Outcome::Elected);
    QCOMPARE(shown, 1);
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
#endif

QTEST_GUILESS_MAIN(SingleInstanceTest)
#include "singleinstance_test.moc"
