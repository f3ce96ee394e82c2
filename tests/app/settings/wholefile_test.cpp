// What the settings file does with whatever stands at its path: special files, links, permissions,
// sizes, modes, and the temporary files of writers that were killed.
#include "app/settings/settingsfile.h"
#include "app/storedsettings.h"
#include "styles/notations.h"
#include "tests/support/freestylecode.h"
#include "tests/support/otheruser.h"

#include <QDataStream>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTest>

#include <optional>

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <grp.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

// Each table row builds one of these things at the settings path, runs a read and a write on it in
// a forked child, and compares the values read, the error messages and what stands at the path
// afterwards. The other tests use IniFile directly in the test process: for a pipe that appears
// between opening and writing, for several values in one write, and for temporary files lying in
// the folder. They all work in a folder that init() creates afresh and cleanup() removes.
enum class Kind { Missing, File, NamedPipe, LinkToDevice, Folder, LinkLoop, LinkToFile };
// TestUser leaves the child as whoever runs the tests. Unprivileged changes user only when the run
// is root, since permissions already apply to anyone else. Root rows are skipped unless the run is
// root.
enum class RunAs { TestUser, Unprivileged, Root };
Q_DECLARE_METATYPE(Kind)
Q_DECLARE_METATYPE(RunAs)

namespace {

const QString Common = QStringLiteral("Common");
// Stored and Written differ in the style digit alone, so a comparison with Written also shows that
// the other keys, their order and the line ends survived the rewrite.
const QByteArray Stored = "[Common]\r\nStyle=3\r\nTop=130\r\nLeft=441\r\n";
const QByteArray Written = "[Common]\r\nStyle=2\r\nTop=130\r\nLeft=441\r\n";

QByteArray withStyle(const QByteArray &style)
{
    return "[Common]\r\nStyle=" + style + "\r\nTop=130\r\nLeft=441\r\n";
}

// The stored text followed by comment lines up to exactly the given size.
QByteArray paddedTo(qint64 size)
{
    // The size must be at least 42: the 38 bytes of Stored and a shortest comment line of 4.
    QByteArray text = Stored;
    const QByteArray comment = "; " + QByteArray(97, 'x') + "\r\n";
    // Stopping while at least 4 bytes remain leaves room for the "; " and line end of the last
    // comment. For 16777216 bytes, 16777178 remain after Stored; 166110 lines of 101 bytes leave
    // 68, filled by a last line with 64 x's.
    while (size - text.size() >= comment.size() + 4)
        text += comment;
    text += "; " + QByteArray(size - text.size() - 4, 'x') + "\r\n";
    return text;
}

QString octal(mode_t mode)
{
    // The mask drops the file type bits that st_mode also carries, so a regular file of mode 0604
    // gives "0604".
    return QStringLiteral("%1").arg(mode & 07777, 4, 8, QLatin1Char('0'));
}

// What stands at the path, in words; a file with its mode and its text (long texts by size and start).
QString describe(const QString &path)
{
    const QByteArray name = QFile::encodeName(path);
    struct stat info = {};
    // lstat looks at the link itself; stat would follow it, and would fail on a link loop instead
    // of describing it.
    if (::lstat(name.constData(), &info) != 0)
        return QStringLiteral("nothing");
    if (S_ISLNK(info.st_mode)) {
        char target[4096];
        // readlink adds no terminating null, so the text is cut by the returned length; a failure,
        // -1, becomes an empty target.
        const ssize_t length = ::readlink(name.constData(), target, sizeof target);
        const QString link =
            QStringLiteral("link to ") + QFile::decodeName(QByteArray(target, qMax<ssize_t>(length, 0)));
        // Only a link that ends at a regular file is described further. A loop or a device fails
        // isFile(), so the recursion cannot run round a loop and /dev/zero is never read.
        const QFileInfo linked(QFileInfo(path).symLinkTarget());
        return linked.isFile() ? link + QStringLiteral(", ") + describe(linked.filePath()) : link;
    }
    if (S_ISFIFO(info.st_mode))
        return QStringLiteral("named pipe");
    if (S_ISDIR(info.st_mode))
        return QStringLiteral("folder");
    if (!S_ISREG(info.st_mode))
        return QStringLiteral("something else");
    // Taken before the chmod below, so the text shows the mode as found and not the one lent for
    // reading.
    const QString mode = QStringLiteral("file ") + octal(info.st_mode) + QStringLiteral(": ");
    // A file of mode 0200 gets owner reading for a moment, and its own mode is put back after the
    // read, so describing a file leaves it as it was.
    if (::chmod(name.constData(), 0600 | info.st_mode) != 0) // root reads anything; others may not
        return mode + QStringLiteral("<mode not changeable>");
    QFile file(path);
    const QByteArray text = file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
    ::chmod(name.constData(), info.st_mode & 07777);
    if (text.size() <= 200)
        return mode + QString::fromLatin1(text);
    // Twenty bytes reach just past the style line, "[Common]\r\nStyle=2\r\nT", enough to tell a
    // rewritten large file from an untouched one.
    return mode + QStringLiteral("%1 bytes, %2...").arg(text.size()).arg(QString::fromLatin1(text.left(20)));
}

// What a start and a style change do with the file: read the three values (the style code as the
// window takes it), then open the file afresh and write the style.
struct Uses
{
    // Either all three values in one text or "error"; the text is assigned only once every read
    // has succeeded, so there are no partial results.
    QString read;
    // At most one message from the reading and one from the writing, in that order.
    QStringList messages;
};

Uses performUses(const QString &path)
{
    Uses uses;
    try {
        const IniFile settings(path);
        uses.read = QStringLiteral("Style=%1 Top=%2 Left=%3")
                        .arg(settings.read(StoredSettings::Style))
                        .arg(settings.read(StoredSettings::Top))
                        .arg(settings.read(StoredSettings::Left));
    } catch (const SettingsError &error) {
        uses.read = QStringLiteral("error");
        uses.messages << error.message();
    }
    // A separate try, so the write is attempted even after a failed read and its own message is
    // recorded too.
    try {
        IniFile(path).write(StoredSettings::Style, 2);
    } catch (const SettingsError &error) {
        uses.messages << error.message();
    }
    return uses;
}

// The uses run in a child process: a use that hangs fails the row within a bound instead of stopping
// the run, and the child can become a user for whom permissions apply, which root is not.
std::optional<Uses> performUsesInChild(const QString &path, std::optional<OtherUser> user)
{
    // Carries the child's results back, as memory changed after the fork is not shared with the
    // parent.
    int channel[2];
    if (::pipe(channel) != 0)
        return std::nullopt;
    const pid_t child = ::fork();
    if (child < 0)
        return std::nullopt;
    // The child leaves through _exit on every path here, so it never runs the destructors of its
    // copy of the test, which would remove the temporary folder under the parent. The alarm ends a
    // child that hangs after 20 seconds, and the fixed umask keeps the mode of a newly created
    // file independent of the caller's.
    if (child == 0) {
        ::close(channel[0]);
        ::alarm(20);
        ::umask(022);
        // Nothing of the test's own working folder, which may be closed to the user, is in reach.
        if (::chdir(QFile::encodeName(QFileInfo(path).path()).constData()) != 0)
            ::_exit(2);
        // The order matters: once setuid has given up root, the groups can no longer be changed.
        // Any step that fails ends the child, so a permission row never runs with root's rights by
        // mistake.
        if (user && (::setgroups(0, nullptr) != 0 || ::setgid(user->gid) != 0 || ::setuid(user->uid) != 0))
            ::_exit(2);
        const Uses uses = performUses(path);
        QByteArray bytes;
        QDataStream out(&bytes, QIODevice::WriteOnly);
        out << uses.read << uses.messages;
        // A pipe may take fewer bytes than offered, so the rest is sent until all are gone.
        for (qsizetype done = 0; done < bytes.size();) {
            const ssize_t step = ::write(channel[1], bytes.constData() + done, size_t(bytes.size() - done));
            if (step <= 0)
                ::_exit(3);
            done += step;
        }
        ::_exit(0);
    }
    ::close(channel[1]);
    QByteArray bytes;
    char buffer[4096];
    ssize_t step;
    // Reads until end of file, which comes only because the parent has closed its own copy of the
    // writing end. It is done before waitpid, as a child blocked on a full pipe would never exit.
    // An interrupted read appends nothing and is tried again.
    while ((step = ::read(channel[0], buffer, sizeof buffer)) > 0 || (step < 0 && errno == EINTR))
        bytes.append(buffer, qMax<ssize_t>(step, 0));
    ::close(channel[0]);
    int status = 0;
    ::waitpid(child, &status, 0);
    // Only a child that exited with 0 has sent complete results. Status 2 means the folder or user
    // could not be set up, 3 that sending failed, and a hang shows up as the alarm's signal.
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        qWarning("the uses ended with %s %d", WIFSIGNALED(status) ? "signal" : "exit status",
                 WIFSIGNALED(status) ? WTERMSIG(status) : WEXITSTATUS(status));
        return std::nullopt;
    }
    Uses uses;
    QDataStream in(bytes);
    in >> uses.read >> uses.messages;
    return uses;
}

QStringList entries(const QString &folder)
{
    // System is needed to list named pipes and links that lead nowhere, such as the link loop;
    // Hidden brings in dot files, so a stray file of either sort is noticed.
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                                  QDir::Name);
}

} // namespace

class WholeFileTest : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void uses_data();
    void uses();
    void namedPipeAppearingBeforeAWrite();
    void severalValuesInOneWrite();
    void leftoverTemporariesRemoved();
    void temporaryOfAWriterAtWorkKept();

private:
    QString folder() const { return m_dir->filePath(QStringLiteral("zentiq")); }
    QString settingsFile() const { return m_dir->filePath(QStringLiteral("zentiq/INIFILE.INI")); }

    // The permission cases run as another user, who must reach the folder.
    std::optional<SharedTemporaryDir> m_dir;
};

void WholeFileTest::init()
{
    // Qt Test calls init() before every table row, so no row sees files, modes or owners left by
    // another.
    m_dir.emplace();
    QVERIFY2(m_dir->isValid(), qPrintable(m_dir->failure()));
    QVERIFY(QDir().mkpath(folder()));
}

void WholeFileTest::cleanup()
{
    // Folders a row made read-only must be writable again to be removed.
    ::chmod(QFile::encodeName(folder()).constData(), 0755);
    // Destroying the folder object removes the tree, so this has to follow the chmod.
    m_dir.reset();
}

void WholeFileTest::uses_data()
{
    QTest::addColumn<Kind>("kind");
    QTest::addColumn<QByteArray>("content");
    // Needed by the rows that create a file or a pipe; the other kinds never look at it.
    QTest::addColumn<int>("fileMode");   // -1: as created
    QTest::addColumn<int>("folderMode"); // -1: as created
    QTest::addColumn<RunAs>("runAs");
    QTest::addColumn<QString>("expectedRead");
    QTest::addColumn<QStringList>("expectedMessages"); // %1 stands for the settings file's path
    QTest::addColumn<QString>("expectedAfter");

    const QString values = QStringLiteral("Style=3 Top=130 Left=441");
    const QString readFailure = QStringLiteral("Could not read \"%1\": ");
    const QString writeFailure = QStringLiteral("Could not write \"%1\": ");
    // For things that cannot be read at all: the write opens the file afresh and meets the same
    // read failure, so the message comes once from each use.
    const auto twice = [](const QString &message) { return QStringList{message, message}; };
    // Builds the same wording as describe() gives for a regular file of up to 200 bytes.
    const auto file = [](const char *mode, const QByteArray &text) {
        return QStringLiteral("file %1: %2").arg(QLatin1String(mode), QString::fromLatin1(text));
    };

    QTest::newRow("no file: defaults, then the style is written")
        << Kind::Missing << QByteArray() << -1 << -1 << RunAs::TestUser << "Style=999 Top=1 Left=1"
        << QStringList{} << file("0644", "[Common]\r\nStyle=2\r\n");
    QTest::newRow("regular file: read, then rewritten")
        << Kind::File << Stored << 0644 << -1 << RunAs::TestUser << values << QStringList{}
        << file("0644", Written);
    QTest::newRow("mode kept") << Kind::File << Stored << 0604 << -1 << RunAs::TestUser << values
                               << QStringList{} << file("0604", Written);
    QTest::newRow("read-only file, as root: rewritten, still read-only")
        << Kind::File << Stored << 0444 << -1 << RunAs::Root << values << QStringList{}
        << file("0444", Written);
    // Reading still works here, so the single message comes from the write. The folder's mode is
    // left alone, so the refusal is down to the file's own mode.
    QTest::newRow("read-only file: left as it is")
        << Kind::File << Stored << 0444 << -1 << RunAs::Unprivileged << values
        << QStringList{writeFailure + QStringLiteral("Permission denied")} << file("0444", Stored);
    // With 0200 the owner may write but not read. Both uses fail on reading, and the text must not
    // be replaced by one holding the style alone.
    QTest::newRow("unreadable file") << Kind::File << Stored << 0200 << -1 << RunAs::Unprivileged << "error"
                                     << twice(readFailure + QStringLiteral("Permission denied"))
                                     << file("0200", Stored);
    // The file's own mode would allow writing; 0555 on the folder is what forbids creating a
    // temporary file in it.
    QTest::newRow("read-only folder")
        << Kind::File << Stored << 0644 << 0555 << RunAs::Unprivileged << values
        << QStringList{writeFailure + QStringLiteral("Permission denied")} << file("0644", Stored);
    // Nobody writes to this pipe, so an ordinary blocking open for reading would wait until the
    // alarm ended the child.
    QTest::newRow("named pipe: no wait, left as it is")
        << Kind::NamedPipe << QByteArray() << 0644 << -1 << RunAs::TestUser << "error"
        << twice(readFailure + QStringLiteral("it is a named pipe, not a regular file")) << "named pipe";
    // /dev/zero never reaches an end, so reading it whole would not finish.
    QTest::newRow("link to a device: not read, left as it is")
        << Kind::LinkToDevice << QByteArray() << -1 << -1 << RunAs::TestUser << "error"
        << twice(readFailure + QStringLiteral("it is a device, not a regular file")) << "link to /dev/zero";
    QTest::newRow("folder") << Kind::Folder << QByteArray() << -1 << -1 << RunAs::TestUser << "error"
                            << twice(readFailure + QStringLiteral("it is a folder, not a regular file"))
                            << "folder";
    QTest::newRow("link loop") << Kind::LinkLoop << QByteArray() << -1 << -1 << RunAs::TestUser << "error"
                               << twice(readFailure + QStringLiteral("Too many levels of symbolic links"))
                               << "link to loop.ini";
    // The link must still be a link afterwards, with the new text and the old mode 0640 on the
    // file it leads to.
    QTest::newRow("link to a file: followed, the link kept")
        << Kind::LinkToFile << Stored << 0640 << -1 << RunAs::TestUser << values << QStringList{}
        << QStringLiteral("link to real.ini, ") + file("0640", Written);
    // The limit itself is accepted and, in the next row, one byte more is refused. Replacing one
    // style digit by another leaves the size at 16777216.
    QTest::newRow("largest accepted size")
        << Kind::File << paddedTo(IniFile::MaximumSize) << 0644 << -1 << RunAs::TestUser << values
        << QStringList{} << "file 0644: 16777216 bytes, [Common]\r\nStyle=2\r\nT...";
    QTest::newRow("oversized: refused, never rewritten")
        << Kind::File << paddedTo(IniFile::MaximumSize + 1) << 0644 << -1 << RunAs::TestUser << "error"
        << twice(readFailure + QStringLiteral("it is larger than 16 MiB, too large for a settings file"))
        << "file 0644: 16777217 bytes, [Common]\r\nStyle=3\r\nT...";
    // Computed from the style table, so the row keeps testing an unused code when styles are
    // added.
    const QByteArray firstFree = QByteArray::number(firstFreeStyleCode(StyleCommands));
    for (const QByteArray &code : {QByteArray("0"), firstFree, QByteArray("1000"), QByteArray("-1")}) {
        QTest::addRow("unknown style code %s reads as 999", code.constData())
            << Kind::File << withStyle(code) << 0644 << -1 << RunAs::TestUser << "Style=999 Top=130 Left=441"
            << QStringList{} << file("0644", Written);
    }
    // The counterpart to the rows above: a known code passes through the reading unchanged.
    QTest::newRow("style code 6 kept")
        << Kind::File << withStyle("6") << 0644 << -1 << RunAs::TestUser << "Style=6 Top=130 Left=441"
        << QStringList{} << file("0644", Written);
}

void WholeFileTest::uses()
{
    QFETCH(Kind, kind);
    QFETCH(QByteArray, content);
    QFETCH(int, fileMode);
    QFETCH(int, folderMode);
    QFETCH(RunAs, runAs);
    QFETCH(QString, expectedRead);
    QFETCH(QStringList, expectedMessages);
    QFETCH(QString, expectedAfter);

    const bool root = ::geteuid() == 0;
    if (runAs == RunAs::Root && !root)
        QSKIP("only root can show that a rewrite keeps a read-only file read-only; this run is not root");
    // Stays empty when the run is not root; the child then keeps its user, to whom permissions
    // apply anyway.
    std::optional<OtherUser> user;
    if (runAs == RunAs::Unprivileged && root) {
        user = unprivilegedUser();
        QVERIFY2(user, "no unprivileged user \"nobody\" to run the permission case as");
    }

    const QString path = settingsFile();
    const QByteArray name = QFile::encodeName(path);
    const auto writeFile = [](const QString &filePath, const QByteArray &bytes, int mode) {
        QFile file(filePath);
        // The mode is set through the open handle, so the umask has no say in it and even 0444 or
        // 0200 can be given after the text is written.
        return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.flush() &&
               ::fchmod(file.handle(), mode_t(mode)) == 0;
    };
    switch (kind) {
    case Kind::Missing:
        break;
    case Kind::File:
        QVERIFY(writeFile(path, content, fileMode));
        break;
    case Kind::NamedPipe:
        QCOMPARE(::mkfifo(name.constData(), mode_t(fileMode)), 0);
        break;
    case Kind::LinkToDevice:
        QVERIFY(QFile::link(QStringLiteral("/dev/zero"), path));
        break;
    case Kind::Folder:
        QVERIFY(QDir().mkdir(path));
        break;
    case Kind::LinkLoop:
        // Two relative links that name each other: INIFILE.INI leads to loop.ini and loop.ini back
        // to INIFILE.INI.
        QCOMPARE(::symlink("loop.ini", name.constData()), 0);
        QCOMPARE(
            ::symlink("INIFILE.INI", QFile::encodeName(folder() + QStringLiteral("/loop.ini")).constData()),
            0);
        break;
    case Kind::LinkToFile:
        QVERIFY(writeFile(folder() + QStringLiteral("/real.ini"), content, fileMode));
        QCOMPARE(::symlink("real.ini", name.constData()), 0);
        break;
    }
    // Done once everything is built, so that the whole content of the folder is handed over.
    if (user)
        QVERIFY(giveTree(folder(), *user));
    // Last of the preparations, because a run without root could not create the file in a folder
    // already at 0555.
    if (folderMode >= 0)
        QCOMPARE(::chmod(QFile::encodeName(folder()).constData(), mode_t(folderMode)), 0);

    const std::optional<Uses> uses = performUsesInChild(path, user);
    QVERIFY2(uses, "the uses did not finish");
    QCOMPARE(uses->read, expectedRead);
    // The path is known only now, as init() makes a new folder for each row.
    for (QString &message : expectedMessages)
        message = message.arg(path);
    QCOMPARE(uses->messages, expectedMessages);
    QCOMPARE(describe(path), expectedAfter);
    // No temporary file is left behind.
    QStringList expectedEntries{QStringLiteral("INIFILE.INI")};
    if (kind == Kind::LinkLoop)
        expectedEntries << QStringLiteral("loop.ini");
    if (kind == Kind::LinkToFile)
        expectedEntries << QStringLiteral("real.ini");
    QCOMPARE(entries(folder()), expectedEntries);
}

void WholeFileTest::namedPipeAppearingBeforeAWrite()
{
    const QString path = settingsFile();
    // Opened before the pipe exists, so the object has met nothing wrong; the write itself has to
    // look again at what stands there.
    IniFile settings(path); // nothing there yet
    QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0644), 0);
    try {
        settings.writeInteger(Common, QStringLiteral("Style"), 2);
        QFAIL("a named pipe was replaced");
    } catch (const SettingsError &error) {
        // It says "write", unlike the pipe row of the table, because here the obstacle first turns
        // up during the write.
        QCOMPARE(error.message(),
                 QStringLiteral("Could not write \"%1\": it is a named pipe, not a regular file").arg(path));
    }
    QCOMPARE(describe(path), QStringLiteral("named pipe"));
    QCOMPARE(entries(folder()), QStringList{QStringLiteral("INIFILE.INI")});
}

void WholeFileTest::severalValuesInOneWrite()
{
    const QString path = settingsFile();
    IniFile settings(path);
    settings.writeIntegers(Common, {{QStringLiteral("Top"), -20}, {QStringLiteral("Left"), 300}});
    QCOMPARE(describe(path), QStringLiteral("file 0644: [Common]\r\nTop=-20\r\nLeft=300\r\n"));

    // All or none: a bad name after a good one writes nothing.
    QVERIFY_THROWS_EXCEPTION(SettingsError, settings.writeIntegers(Common, {{QStringLiteral("Top"), 1},
                                                                            {QStringLiteral("="), 2}}));
    QCOMPARE(describe(path), QStringLiteral("file 0644: [Common]\r\nTop=-20\r\nLeft=300\r\n"));
    // The object must agree with the file: it still answers -20, not the 1 from the refused call.
    QCOMPARE(settings.readInteger(Common, QStringLiteral("Top"), 0), -20);
}

void WholeFileTest::leftoverTemporariesRemoved()
{
    const QDir dir(folder());
    // What marks a leftover is exactly six letters or digits after ".tmp-". Among the names below,
    // "abc" is too short, "ABCDEFG" too long and "Ab.123" has a dot.
    const QStringList leftovers{QStringLiteral("INIFILE.INI.tmp-AbC123"),
                                QStringLiteral("INIFILE.INI.tmp-zzzzzz")};
    // Names a person or another program may use, a link, and another file's temporary.
    const QStringList others{
        QStringLiteral("INIFILE.INI.backup"),      QStringLiteral("INIFILE.INI.tmp-abc"),
        QStringLiteral("INIFILE.INI.tmp-ABCDEFG"), QStringLiteral("INIFILE.INI.tmp-Ab.123"),
        QStringLiteral("INIFILE.INI.tmp-Link01"),  QStringLiteral("OTHER.INI.tmp-AbC123")};
    for (const QString &name : leftovers + others) {
        // "Link01" has the right shape for a leftover, so only its being a link keeps it.
        if (name.endsWith(QStringLiteral("Link01")))
            QVERIFY(QFile::link(QStringLiteral("INIFILE.INI.backup"), dir.filePath(name)));
        else
            QVERIFY(QFile(dir.filePath(name)).open(QIODevice::WriteOnly));
    }

    IniFile(settingsFile()).writeInteger(Common, QStringLiteral("Style"), 2);
    QStringList expected = others;
    expected << QStringLiteral("INIFILE.INI");
    // entries() lists by name, so the expected names need the same order.
    expected.sort();
    QCOMPARE(entries(folder()), expected);
}

void WholeFileTest::temporaryOfAWriterAtWorkKept()
{
    // The name has the shape of a leftover, so only the lock taken below can keep it.
    const QString temporary = folder() + QStringLiteral("/INIFILE.INI.tmp-Xy7890");
    QVERIFY(QFile(temporary).open(QIODevice::WriteOnly));
    {
        // Another writer holds the folder while its temporary file exists.
        const int otherWriter = ::open(QFile::encodeName(folder()).constData(), O_RDONLY | O_DIRECTORY);
        QVERIFY(otherWriter >= 0);
        // Closing the descriptor gives up the lock, also when a failing check leaves the function
        // early.
        const auto release = qScopeGuard([&] { ::close(otherWriter); });
        // A flock belongs to the opened descriptor and not to the process, so this lock stands
        // against the writer below as another program's would.
        QCOMPARE(::flock(otherWriter, LOCK_SH), 0);
        // Must finish although the lock is held: a writer that waited for the folder would hang
        // here.
        IniFile(settingsFile()).writeInteger(Common, QStringLiteral("Style"), 2);
        QVERIFY(QFile::exists(temporary));
    }
    // Once it is gone, what it left is a leftover.
    IniFile(settingsFile()).writeInteger(Common, QStringLiteral("Style"), 3);
    QCOMPARE(entries(folder()), QStringList{QStringLiteral("INIFILE.INI")});
}

QTEST_GUILESS_MAIN(WholeFileTest)
#include "wholefile_test.moc"
