// The deb-src entries from which scripts/build-qt-windows fetches Qt's source, derived from the
// system's apt sources, and held to apt's own reading of them.

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Gives made-up apt source files to scripts/debian-source-list and compares its standard output
// byte for byte with stanzas put together here. A row holds the input files by name and text, and
// the expected output; the test writes the files to a temporary folder of its own, passes their
// paths in the row's order and then lets apt-get read the result under a private configuration.
// The order of the stanzas, the slash ending a URI and the blank line after each stanza therefore
// all matter. The machine needs apt-get.
const QString Script = QStringLiteral(ZENTIQ_SOURCE_DIR "/scripts/debian-source-list");

const QByteArray DebianSources("Types: deb\n"
                               "URIs: http://deb.debian.org/debian\n"
                               "Suites: bookworm bookworm-updates\n"
                               "Components: main\n"
                               "Signed-By: /usr/share/keyrings/debian-archive-keyring.gpg\n"
                               "\n"
                               "Types: deb\n"
                               "URIs: http://deb.debian.org/debian-security\n"
                               "Suites: bookworm-security\n"
                               "Components: main\n"
                               "Signed-By: /usr/share/keyrings/debian-archive-keyring.gpg\n");

// Builds one expected deb-src stanza. It ends with a blank line, so that stanzas can simply be
// added together and stay separate. The URI is used as given, so callers write its final slash
// themselves; without signedBy the whole Signed-By line is absent, not left blank.
QByteArray stanza(const char *uri, const char *suite, const char *components, bool signedBy)
{
    return QByteArray("Types: deb-src\nURIs: ") + uri + "\nSuites: " + suite + "\nComponents: " + components +
           "\n" + (signedBy ? "Signed-By: /usr/share/keyrings/debian-archive-keyring.gpg\n" : "") + "\n";
}

// False when the file cannot be opened or takes fewer bytes than given. The file is closed on
// return, so a process started afterwards finds the text on disk.
bool writeFile(const QString &path, const QByteArray &text)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(text) == text.size();
}

} // namespace

using SourceFiles = QList<std::pair<QString, QByteArray>>; // name, text

class DebianSourceListTest : public QObject
{
    Q_OBJECT

private slots:
    void derived_data();
    void derived();
};

void DebianSourceListTest::derived_data()
{
    QTest::addColumn<SourceFiles>("files");
    QTest::addColumn<QByteArray>("expected");

    // The first URI comes without a final slash and the second with one; both are expected with
    // it. The entries name no key, so no Signed-By may appear.
    QTest::newRow("one-line entries only")
        << SourceFiles{{"sources.list",
                        "deb http://deb.debian.org/debian bookworm main contrib\n"
                        "deb http://deb.debian.org/debian-security/ bookworm-security main\n"}}
        << stanza("http://deb.debian.org/debian/", "bookworm", "main contrib", false) +
               stanza("http://deb.debian.org/debian-security/", "bookworm-security", "main", false);
    // Each suite gets a stanza of its own: two suites in the first input stanza and one in the
    // second make three.
    QTest::newRow("deb822 only") << SourceFiles{{"debian.sources", DebianSources}}
                                 << stanza("http://deb.debian.org/debian/", "bookworm", "main", true) +
                                        stanza("http://deb.debian.org/debian/", "bookworm-updates", "main",
                                               true) +
                                        stanza("http://deb.debian.org/debian-security/", "bookworm-security",
                                               "main", true);
    // A fresh Debian 12 whose sources.list names the archive of debian.sources as well: apt warns
    // about the system's files, but twins of both would conflict over Signed-By.
    QTest::newRow("both for the same archive")
        << SourceFiles{{"sources.list",
                        "deb http://deb.debian.org/debian/ bookworm main non-free-firmware\n"},
                       {"debian.sources", DebianSources}}
        << stanza("http://deb.debian.org/debian/", "bookworm", "main non-free-firmware", true) +
               stanza("http://deb.debian.org/debian/", "bookworm-updates", "main", true) +
               stanza("http://deb.debian.org/debian-security/", "bookworm-security", "main", true);
    // Five entries come down to one stanza. The commented line does not count, and the other
    // archive is dropped in both formats. The deb-src and deb lines for bookworm merge, and the
    // key named in the brackets of the deb line becomes Signed-By.
    QTest::newRow("a non-Debian entry left out")
        << SourceFiles{{"sources.list", "# deb http://deb.debian.org/debian sid main\n"
                                        "deb-src http://deb.debian.org/debian bookworm main\n"
                                        "deb [arch=amd64 signed-by=/etc/apt/keyrings/vendor.gpg] "
                                        "https://packages.example.com/apt stable main\n"
                                        "deb [signed-by=/usr/share/keyrings/debian-archive-keyring.gpg] "
                                        "http://deb.debian.org/debian bookworm main\n"},
                       {"vendor.sources",
                        "Types: deb\nURIs: https://packages.example.com/apt\nSuites: stable\n"
                        "Components: main\n"}}
        << stanza("http://deb.debian.org/debian/", "bookworm", "main", true);
}

void DebianSourceListTest::derived()
{
    QFETCH(SourceFiles, files);
    QFETCH(QByteArray, expected);
    // Made anew for each row and removed on leaving the function, also when a check fails and
    // returns early.
    const QTemporaryDir dir;
    QVERIFY(dir.isValid());
    // This path is passed first but never written: the script has to pass over a source file that
    // does not exist and still succeed.
    QStringList paths{dir.filePath(QStringLiteral("missing.list"))};
    for (const auto &[name, text] : files) {
        paths << dir.filePath(name);
        QVERIFY(writeFile(paths.constLast(), text));
    }

    QProcess derive;
    derive.start(Script, paths);
    // False on a timeout and also when the script cannot be started; the error string tells which.
    QVERIFY2(derive.waitForFinished(10000), qPrintable(derive.errorString()));
    QCOMPARE(derive.exitCode(), 0);
    const QByteArray derived = derive.readAllStandardOutput();
    QCOMPARE(derived, expected);

    // apt reads the entries as the build script hands them over, without error or warning.
    const QString apt = dir.filePath(QStringLiteral("apt"));
    // mkpath() creates parent folders as well, so these two calls also make the apt folder and its
    // lists folder.
    QVERIFY(QDir().mkpath(apt + QStringLiteral("/parts")) &&
            QDir().mkpath(apt + QStringLiteral("/lists/partial")));
    // With an empty main list, all the entries apt sees come from the parts folder.
    QVERIFY(writeFile(apt + QStringLiteral("/sources.list"), QByteArray()));
    // The ending matters: apt reads .sources files as stanzas and .list files as one-line entries.
    QVERIFY(writeFile(apt + QStringLiteral("/parts/debian-source.sources"), derived));
    QProcess read;
    // The four options turn apt away from the machine's own sources, package lists and cache.
    // indextargets parses the entries and prints the index files they stand for, without
    // downloading them.
    read.start(QStringLiteral("apt-get"),
               {QStringLiteral("-o"), QStringLiteral("Dir::Etc::SourceList=") + apt + "/sources.list",
                QStringLiteral("-o"), QStringLiteral("Dir::Etc::SourceParts=") + apt + "/parts",
                QStringLiteral("-o"), QStringLiteral("Dir::State::Lists=") + apt + "/lists",
                QStringLiteral("-o"), QStringLiteral("Dir::Cache=") + apt, QStringLiteral("indextargets")});
    QVERIFY2(read.waitForFinished(30000), "apt-get is missing or hangs");
    const QByteArray complaints = read.readAllStandardError();
    // apt exits with 0 after mere warnings, so standard error has to be empty too; its text
    // becomes the failure message.
    QVERIFY2(read.exitCode() == 0 && complaints.isEmpty(), complaints.constData());
}

QTEST_GUILESS_MAIN(DebianSourceListTest)
#include "debiansourcelist_test.moc"
