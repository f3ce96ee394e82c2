// The Debian package as CPack makes it from this build, read back with dpkg-deb and lintian.
#include "tests/package/packagetesting.h"

#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

// initTestCase builds one package and fills the fields that the other slots read. It also runs
// before the _data slots, which is why a row can use m_architecture.
class PackageTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void controlFields_data();
    void controlFields();
    void dependencies_data();
    void dependencies();
    void recommendsQtsTranslationsAndACjkFont();
    void holdsEveryInstalledFile();
    void packagedProgramKeepsItsVersion();
    void lintianFindsNoError();

private:
    QTemporaryDir m_folder;
    QString m_architecture;
    QString m_package;
    QMap<QString, QString> m_control;
};

void PackageTest::initTestCase()
{
    QVERIFY(m_folder.isValid());
    const ToolRun dpkg = runTool(QStringLiteral("dpkg"), {QStringLiteral("--print-architecture")});
    QCOMPARE(dpkg.exitCode, 0);
    // The output ends with a line break, which would otherwise get into the package's file name
    // and the expected field.
    m_architecture = dpkg.output.trimmed();

    // Into a folder of its own, so the build's own package is left alone.
    const ToolRun cpack =
        runTool(QStringLiteral(ZENTIQ_CPACK),
                {QStringLiteral("-G"), QStringLiteral("DEB"), QStringLiteral("-B"), m_folder.path(),
                 QStringLiteral("--config"), QStringLiteral(ZENTIQ_BUILD_DIR "/CPackConfig.cmake")});
    QVERIFY2(cpack.exitCode == 0, qPrintable(cpack.output + cpack.errors));
    // The name is put together from version and architecture, for instance
    // zentiq_<version>_amd64.deb on a 64-bit PC.
    m_package = m_folder.filePath(
        QStringLiteral("zentiq_%1_%2.deb").arg(QStringLiteral(ZENTIQ_VERSION), m_architecture));
    // CPack can succeed and still write a package under another name, so the file is looked for
    // too; its output then shows what it wrote.
    QVERIFY2(QFile::exists(m_package), qPrintable(cpack.output));

    const ToolRun info =
        runTool(QStringLiteral("dpkg-deb"), {QStringLiteral("-I"), m_package, QStringLiteral("control")});
    QVERIFY2(info.exitCode == 0, qPrintable(info.errors));
    // The leading :: is needed: inside the class, controlFields means the test slot, which hides
    // the free function that parses the text.
    m_control = ::controlFields(info.output);
}

void PackageTest::controlFields_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("pattern");

    QTest::newRow("package name") << "Package"
                                  << "zentiq";
    // Escaped, as every value in this column is used as a pattern and a dot would match any
    // character.
    QTest::newRow("version from the project")
        << "Version" << QRegularExpression::escape(QStringLiteral(ZENTIQ_VERSION));
    QTest::newRow("architecture of this machine") << "Architecture" << m_architecture;
    QTest::newRow("maintainer with an address") << "Maintainer"
                                                << "[^<>]+ <[^@<> ]+@[^@<> ]+>";
    QTest::newRow("section") << "Section"
                             << "utils";
    QTest::newRow("priority") << "Priority"
                              << "optional";
    // Asks for this synopsis and at least one line after it. In a control file the lines of the
    // long description begin with a space.
    QTest::newRow("synopsis and a long description") << "Description"
                                                     << "desktop binary clock\n( \\S.*\n)* \\S.*";
    // The first digit can't be 0, so a size of zero fails.
    QTest::newRow("size in KiB") << "Installed-Size"
                                 << "[1-9][0-9]*";
}

void PackageTest::controlFields()
{
    QFETCH(QString, field);
    QFETCH(QString, pattern);
    const QString value = m_control.value(field);
    // The pattern has to match the whole value. A field missing from the control file reads as
    // empty and fails here as well.
    QVERIFY2(QRegularExpression(QRegularExpression::anchoredPattern(pattern)).match(value).hasMatch(),
             qPrintable(field + QStringLiteral(": ") + value));
}

void PackageTest::dependencies_data()
{
    QTest::addColumn<QString>("package");

    // Found by dpkg-shlibdeps in the executable.
    for (const char *library : {"libqt6widgets6", "libqt6gui6", "libqt6core6", "libstdc++6", "libc6"})
        QTest::newRow(library) << QString::fromLatin1(library);
    // The font the windows fall back to, which no library asks for.
    QTest::newRow("fonts-dejavu-core") << QStringLiteral("fonts-dejavu-core");
}

void PackageTest::dependencies()
{
    QFETCH(QString, package);
    const QStringList depends = m_control.value(QStringLiteral("Depends")).split(QStringLiteral(", "));
    // Matches a bare name or one with a version in brackets: "libc6 (>= 2.34)" counts for libc6,
    // but "libc6-dev" doesn't. The name is escaped because the plus signs of libstdc++6 have a
    // meaning in a pattern.
    const QRegularExpression entry(
        QStringLiteral("^%1( \\(.*\\))?$").arg(QRegularExpression::escape(package)));
    // indexOf gives -1 when no entry matches; the message then lists all the dependencies.
    QVERIFY2(depends.indexOf(entry) >= 0, qPrintable(depends.join(QStringLiteral(", "))));
}

// Compared as one string, so the order of the two packages counts too.
void PackageTest::recommendsQtsTranslationsAndACjkFont()
{
    // Without them the program's own texts are still translated, Qt's buttons are not, and the
    // Japanese and Chinese texts show boxes.
    QCOMPARE(m_control.value(QStringLiteral("Recommends")),
             QStringLiteral("qt6-translations-l10n, fonts-noto-cjk"));
}

void PackageTest::holdsEveryInstalledFile()
{
    const ToolRun list = runTool(QStringLiteral("dpkg-deb"), {QStringLiteral("-c"), m_package});
    QCOMPARE(list.exitCode, 0);
    // -rw-r--r-- root/root  274 2026-01-01 00:00 ./usr/share/applications/....desktop
    QStringList files;
    for (const QString &line : list.output.split(u'\n', Qt::SkipEmptyParts)) {
        // Checked for directories as well as files: an entry owned by the building user would be
        // installed with that owner.
        QVERIFY2(line.contains(QStringLiteral(" root/root ")), qPrintable(line));
        // Directories are left out, as the expected list holds files only. For a file outside
        // /usr, section finds no separator and gives an empty string, so the comparison below
        // fails.
        if (!line.startsWith(u'd'))
            files << line.section(QStringLiteral(" ./usr/"), 1);
    }
    files.sort();
    QCOMPARE(files, expectedInstalledFiles());
}

void PackageTest::packagedProgramKeepsItsVersion()
{
    // The package strips the executable; the version block must survive it.
    QTemporaryDir unpacked;
    // Unpacks the files without installing them, so no root rights are needed and the system stays
    // unchanged.
    QCOMPARE(runTool(QStringLiteral("dpkg-deb"), {QStringLiteral("-x"), m_package, unpacked.path()}).exitCode,
             0);
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // Without DISPLAY the program can't reach an X server, so the version has to be printed before
    // any window is opened.
    env.remove(QStringLiteral("DISPLAY"));
    const ToolRun version =
        runTool(unpacked.filePath(QStringLiteral("usr/bin/zentiq")), {QStringLiteral("--version")}, env);
    QCOMPARE(version.output, QStringLiteral("Zentiq " ZENTIQ_VERSION "\n"));
}

void PackageTest::lintianFindsNoError()
{
    const ToolRun lintian = runTool(QStringLiteral("lintian"), {m_package});
    // Any exit code from 0 up is accepted, as lintian's status can also reflect what it found; the
    // findings are judged by the output below.
    QVERIFY2(lintian.exitCode >= 0, qPrintable(lintian.errors));
    // Only lines that begin with "E: " fail the test; warnings, which begin with "W: ", are let
    // through.
    static const QRegularExpression error(QStringLiteral("^E: .*$"), QRegularExpression::MultilineOption);
    QVERIFY2(!lintian.output.contains(error), qPrintable(lintian.output));
}

QTEST_GUILESS_MAIN(PackageTest)
#include "package_test.moc"
