// The Windows installer: its tables as msiinfo reads them, and install, start, repair, upgrade
// and removal by Wine's msiexec, each in a Wine prefix where Zentiq has never been. The test
// command (scripts/test-windows) gives the installer in ZENTIQ_WINDOWS_MSI and the same program
// packed as the older version 0.9 in ZENTIQ_OLDER_MSI.
#include "app/digitaleuhrform.h"
#include "styles/notations.h"
#include "tests/e2e/xsession.h"
#include "tests/package/packagetesting.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QMap>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QtEndian>

#include <memory>
#include <optional>

#include <pwd.h>
#include <unistd.h>

namespace {

const QString Caption = QStringLiteral("The time in binary notation ...");
const QString WindowClass = QStringLiteral("zentiq.exe");
constexpr int TimeoutMs = 60000;
// Every release's: a new one would install beside the old instead of replacing it.
const QString UpgradeCode = QStringLiteral("{D5548615-B095-4EFF-AFA6-3A5AAA35BBEF}");
const QString RunKey = QStringLiteral(R"(HKCU\Software\Microsoft\Windows\CurrentVersion\Run)");

QString installer()
{
    return qEnvironmentVariable("ZENTIQ_WINDOWS_MSI");
}

QString olderInstaller()
{
    return qEnvironmentVariable("ZENTIQ_OLDER_MSI");
}

// A Linux path as Windows programs under Wine reach it.
QString windowsPath(const QString &path)
{
    return QStringLiteral("Z:") + QDir::toNativeSeparators(path);
}

// A table of the package as msiinfo exports it: a row of names, a row of types, a row naming
// the table, then one row per record.
QList<QMap<QString, QString>> msiTable(const QString &package, const QString &table)
{
    const QStringList lines = runTool(QStringLiteral("msiinfo"), {QStringLiteral("export"), package, table},
                                      QProcessEnvironment::systemEnvironment(), TimeoutMs)
                                  .output.split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    QList<QMap<QString, QString>> records;
    if (lines.size() < 3)
        return records;
    const QStringList names = lines[0].split(u'\t');
    for (const QString &line : lines.mid(3)) {
        const QStringList fields = line.split(u'\t');
        QMap<QString, QString> record;
        for (int i = 0; i < names.size(); ++i)
            record[names[i]] = fields.value(i);
        records << record;
    }
    return records;
}

QMap<QString, QString> msiProperties(const QString &package)
{
    QMap<QString, QString> properties;
    for (const auto &record : msiTable(package, QStringLiteral("Property")))
        properties[record[QStringLiteral("Property")]] = record[QStringLiteral("Value")];
    return properties;
}

// The summary information's word count, whose bits say how the package installs.
std::optional<qint32> wordCount(const QString &package)
{
    QProcess extract;
    extract.start(QStringLiteral("msiinfo"),
                  {QStringLiteral("extract"), package, QStringLiteral("\u0005SummaryInformation")});
    if (!extract.waitForFinished(TimeoutMs) || extract.exitCode() != 0)
        return std::nullopt;
    // A property set: its one section's offset at 44; there, a size, the number of properties
    // and a (property id, offset) pair for each; at the offset a type and the value.
    const QByteArray stream = extract.readAllStandardOutput();
    const auto number = [&](qsizetype at) -> std::optional<quint32> {
        if (at < 0 || at + 4 > stream.size())
            return std::nullopt;
        return qFromLittleEndian<quint32>(stream.constData() + at);
    };
    const std::optional<quint32> section = number(44);
    const std::optional<quint32> count = section ? number(*section + 4) : std::nullopt;
    for (quint32 i = 0; count && i < *count; ++i) {
        const std::optional<quint32> id = number(*section + 8 + 8 * i);
        const std::optional<quint32> offset = number(*section + 12 + 8 * i);
        constexpr quint32 WordCountId = 15, FourByteInteger = 3;
        if (id == WordCountId && offset && number(*section + *offset) == FourByteInteger) {
            if (const auto value = number(*section + *offset + 4))
                return qint32(*value);
        }
    }
    return std::nullopt;
}

} // namespace

class MsiTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void tablesDescribeAPerUserInstall();
    void silentInstallPutsProgramAndShortcutInPlace();
    void installedProgramStartsFromItsShortcut();
    void removalTakesAllButTheSettings();
    void removalKeepsAnotherCopysAutostart();
    void installingAgainRepairsWithoutASecondEntry();
    void newerVersionReplacesTheOlder();

private:
    // A Wine prefix of its own for the test, copied from one freshly made for this run.
    bool makeFreshPrefix();
    QProcessEnvironment wineEnvironment(const QString &prefix) const;
    ToolRun wine(const QStringList &arguments) const;
    ToolRun msiexec(const QString &action, const QString &package) const;
    // The user's folders inside the prefix, named after the Linux account.
    QString userFolder(const QString &relative) const;
    QString installedProgram() const
    {
        return userFolder(QStringLiteral("AppData/Local/Programs/Zentiq/zentiq.exe"));
    }
    QString shortcut() const
    {
        return userFolder(QStringLiteral("AppData/Roaming/Microsoft/Windows/Start Menu/Programs/Zentiq.lnk"));
    }
    QString settingsFile() const { return userFolder(QStringLiteral("AppData/Local/zentiq/INIFILE.INI")); }
    // The uninstall entries named Zentiq, from the user's key and the machine's, where Wine
    // keeps those of per-user packages too: each value by name.
    QList<QMap<QString, QString>> uninstallEntries() const;
    // The entry's icon as Windows Installer keeps it for the list of installed programs, in
    // the user's profile; empty when the product names none.
    QString productIconFile() const;
    QString runValue() const; // empty when there is none
    bool setRunValue(const QString &command) const;
    // Starts the installed program through its Start menu shortcut and waits for the clock.
    qulonglong startFromShortcut() const;
    bool closeWindow(qulonglong window) const;

    std::unique_ptr<XSession> m_session;
    QTemporaryDir m_prefixes;
    QString m_template;
    QString m_prefix;
    QString m_user;
};

void MsiTest::initTestCase()
{
    QVERIFY2(QFile::exists(installer()) && QFile::exists(olderInstaller()),
             "ZENTIQ_WINDOWS_MSI or ZENTIQ_OLDER_MSI names no installer: run this test through "
             "scripts/test-windows");
    const passwd *account = getpwuid(getuid());
    QVERIFY(account);
    m_user = QString::fromLocal8Bit(account->pw_name);
    m_session = std::make_unique<XSession>();
    QVERIFY2(m_session->isReady(), qPrintable(m_session->failure()));

    m_template = m_prefixes.filePath(QStringLiteral("template"));
    const QProcessEnvironment env = wineEnvironment(m_template);
    QCOMPARE(runTool(QStringLiteral("wineboot"), {QStringLiteral("--init")}, env, TimeoutMs).exitCode, 0);
    // A crashing program would otherwise wait for a click on Wine's crash dialog.
    QCOMPARE(runTool(QStringLiteral("wine"),
                     {QStringLiteral("reg"), QStringLiteral("add"),
                      QStringLiteral(R"(HKCU\Software\Wine\WineDbg)"), QStringLiteral("/v"),
                      QStringLiteral("ShowCrashDialog"), QStringLiteral("/t"), QStringLiteral("REG_DWORD"),
                      QStringLiteral("/d"), QStringLiteral("0"), QStringLiteral("/f")},
                     env, TimeoutMs)
                 .exitCode,
             0);
    QCOMPARE(runTool(QStringLiteral("wineserver"), {QStringLiteral("-w")}, env, TimeoutMs).exitCode, 0);
}

void MsiTest::init()
{
    m_prefix.clear();
}

void MsiTest::cleanup()
{
    if (m_prefix.isEmpty())
        return;
    runTool(QStringLiteral("wineserver"), {QStringLiteral("-k")}, wineEnvironment(m_prefix), TimeoutMs);
    QDir(m_prefix).removeRecursively();
}

bool MsiTest::makeFreshPrefix()
{
    m_prefix = m_prefixes.filePath(QString::fromLatin1(QTest::currentTestFunction()));
    return runTool(QStringLiteral("cp"), {QStringLiteral("-a"), m_template, m_prefix},
                   QProcessEnvironment::systemEnvironment(), TimeoutMs)
               .exitCode == 0;
}

QProcessEnvironment MsiTest::wineEnvironment(const QString &prefix) const
{
    QProcessEnvironment env = m_session->environment();
    env.insert(QStringLiteral("WINEPREFIX"), prefix);
    env.insert(QStringLiteral("WINEARCH"), QStringLiteral("win64"));
    env.insert(QStringLiteral("WINEDEBUG"), QStringLiteral("-all"));
    // Wine would copy the Start menu entry into the Linux user's own menu.
    env.insert(QStringLiteral("WINEDLLOVERRIDES"), QStringLiteral("winemenubuilder.exe=d"));
    return env;
}

ToolRun MsiTest::wine(const QStringList &arguments) const
{
    return runTool(QStringLiteral("wine"), arguments, wineEnvironment(m_prefix), TimeoutMs);
}

ToolRun MsiTest::msiexec(const QString &action, const QString &package) const
{
    return wine({QStringLiteral("msiexec"), action, windowsPath(package), QStringLiteral("/qn")});
}

QString MsiTest::userFolder(const QString &relative) const
{
    return QStringLiteral("%1/drive_c/users/%2/%3").arg(m_prefix, m_user, relative);
}

QList<QMap<QString, QString>> MsiTest::uninstallEntries() const
{
    QList<QMap<QString, QString>> entries;
    for (const QString &hive : {QStringLiteral("HKCU"), QStringLiteral("HKLM")}) {
        const QString listed =
            wine({QStringLiteral("reg"), QStringLiteral("query"),
                  hive + QStringLiteral(R"(\Software\Microsoft\Windows\CurrentVersion\Uninstall)"),
                  QStringLiteral("/s")})
                .output;
        // A key's line, then its values as "    name    REG_TYPE    data".
        static const QRegularExpression Value(QStringLiteral(R"(^    (\S+)    REG_\w+    ?(.*)$)"));
        QMap<QString, QString> entry;
        for (const QString &line : listed.split(QRegularExpression(QStringLiteral("\r?\n")))) {
            if (line.startsWith(QStringLiteral("HKEY_"))) {
                if (entry.value(QStringLiteral("DisplayName")) == QStringLiteral("Zentiq"))
                    entries << entry;
                entry = {{QStringLiteral("Key"), line}};
            } else if (const auto match = Value.match(line); match.hasMatch()) {
                entry[match.captured(1)] = match.captured(2);
            }
        }
        if (entry.value(QStringLiteral("DisplayName")) == QStringLiteral("Zentiq"))
            entries << entry;
    }
    return entries;
}

QString MsiTest::productIconFile() const
{
    const QString listed =
        wine({QStringLiteral("reg"), QStringLiteral("query"),
              QStringLiteral(R"(HKCU\Software\Microsoft\Installer\Products)"), QStringLiteral("/s")})
            .output;
    static const QRegularExpression Icon(QStringLiteral(R"(    ProductIcon    REG_SZ    C:\\([^\r\n]+))"));
    const QRegularExpressionMatch match = Icon.match(listed);
    return match.hasMatch() ? m_prefix + QStringLiteral("/drive_c/") + match.captured(1).replace(u'\\', u'/')
                            : QString();
}

QString MsiTest::runValue() const
{
    const ToolRun query = wine({QStringLiteral("reg"), QStringLiteral("query"), RunKey, QStringLiteral("/v"),
                                QStringLiteral("Zentiq")});
    static const QRegularExpression Value(QStringLiteral(R"(    Zentiq    REG_SZ    ([^\r\n]*))"));
    return query.exitCode == 0 ? Value.match(query.output).captured(1) : QString();
}

bool MsiTest::setRunValue(const QString &command) const
{
    return wine({QStringLiteral("reg"), QStringLiteral("add"), RunKey, QStringLiteral("/v"),
                 QStringLiteral("Zentiq"), QStringLiteral("/d"), command, QStringLiteral("/f")})
               .exitCode == 0;
}

qulonglong MsiTest::startFromShortcut() const
{
    // As Explorer opens it: Wine's start follows the link to its target.
    const QString link =
        QStringLiteral(R"(C:\users\%1\AppData\Roaming\Microsoft\Windows\Start Menu\Programs\Zentiq.lnk)")
            .arg(m_user);
    if (wine({QStringLiteral("start"), link}).exitCode != 0)
        return 0;
    const qulonglong window = m_session->waitForWindow(Caption, TimeoutMs);
    // Keys pressed before the window is laid out are lost; it starts showing all styles.
    QElapsedTimer waited;
    waited.start();
    while (window && m_session->clientGeometry(window).width() != styleClientSize(StyleAll).width() &&
           waited.elapsed() < TimeoutMs)
        QTest::qWait(100);
    return window;
}

bool MsiTest::closeWindow(qulonglong window) const
{
    m_session->run(QStringLiteral("wmctrl"),
                   {QStringLiteral("-i"), QStringLiteral("-c"), QString::number(window)});
    QElapsedTimer waited;
    waited.start();
    while (m_session->findWindow(Caption) && waited.elapsed() < TimeoutMs)
        QTest::qWait(100);
    return !m_session->findWindow(Caption);
}

void MsiTest::tablesDescribeAPerUserInstall()
{
    const QMap<QString, QString> properties = msiProperties(installer());
    QCOMPARE(properties.value(QStringLiteral("ProductName")), QStringLiteral("Zentiq"));
    QCOMPARE(properties.value(QStringLiteral("ProductVersion")), QStringLiteral(ZENTIQ_VERSION));
    QCOMPARE(properties.value(QStringLiteral("Manufacturer")), QStringLiteral("Zentiq developers"));
    QCOMPARE(properties.value(QStringLiteral("ARPURLINFOABOUT")), QStringLiteral("https://zentiq.example"));
    QCOMPARE(properties.value(QStringLiteral("UpgradeCode")).toUpper(), UpgradeCode);
    // Without ALLUSERS Windows Installer installs for the current user only...
    QVERIFY(!properties.contains(QStringLiteral("ALLUSERS")));
    // ... and with the word count's bit 8 it asks for no elevation; bit 2: compressed files.
    QCOMPARE(wordCount(installer()).value_or(-1), 2 | 8);

    // Another build: the same upgrade code, a product code of its own.
    const QMap<QString, QString> older = msiProperties(olderInstaller());
    QCOMPARE(older.value(QStringLiteral("ProductVersion")), QStringLiteral("0.9"));
    QCOMPARE(older.value(QStringLiteral("UpgradeCode")).toUpper(), UpgradeCode);
    QVERIFY(older.value(QStringLiteral("ProductCode")) != properties.value(QStringLiteral("ProductCode")));

    // It finds and removes every other build of the upgrade code, whatever its version.
    const auto upgrade = msiTable(installer(), QStringLiteral("Upgrade"));
    QCOMPARE(upgrade.size(), 1);
    QCOMPARE(upgrade[0][QStringLiteral("UpgradeCode")], UpgradeCode);
    QCOMPARE(upgrade[0][QStringLiteral("VersionMin")], QStringLiteral("0.0.0"));
    QCOMPARE(upgrade[0][QStringLiteral("VersionMax")], QString());
    constexpr int IncludeMinimum = 0x100, OnlyDetect = 0x2;
    QCOMPARE(upgrade[0][QStringLiteral("Attributes")].toInt() & (IncludeMinimum | OnlyDetect),
             IncludeMinimum);

    QStringList files;
    for (const auto &record : msiTable(installer(), QStringLiteral("File")))
        files << record[QStringLiteral("FileName")];
    for (const char *name : {"zentiq.exe", "LICENSE.txt", "LGPL-3.0-only.txt"})
        QVERIFY2(files.contains(QLatin1String(name)), name);
}

void MsiTest::silentInstallPutsProgramAndShortcutInPlace()
{
    QVERIFY(makeFreshPrefix());
    QCOMPARE(msiexec(QStringLiteral("/i"), installer()).exitCode, 0);

    QVERIFY(QFile::exists(installedProgram()));
    const QString folder = QFileInfo(installedProgram()).path();
    QVERIFY(QFile::exists(folder + QStringLiteral("/LICENSE.txt")));
    QVERIFY(QFile::exists(folder + QStringLiteral("/qt-licenses/LICENSES/LGPL-3.0-only.txt")));
    QVERIFY(QFile::exists(shortcut()));
    // Nothing for all users.
    QVERIFY(!QFile::exists(m_prefix + QStringLiteral("/drive_c/Program Files/Zentiq")));
    QVERIFY(!QFile::exists(
        m_prefix + QStringLiteral("/drive_c/ProgramData/Microsoft/Windows/Start Menu/Programs/Zentiq.lnk")));

    const auto entries = uninstallEntries();
    QCOMPARE(entries.size(), 1);
    QCOMPARE(entries[0].value(QStringLiteral("DisplayVersion")), QStringLiteral(ZENTIQ_VERSION));
    QCOMPARE(entries[0].value(QStringLiteral("Publisher")), QStringLiteral("Zentiq developers"));
    QCOMPARE(entries[0].value(QStringLiteral("URLInfoAbout")), QStringLiteral("https://zentiq.example"));
    QCOMPARE(entries[0].value(QStringLiteral("NoModify")), QStringLiteral("0x1"));
    QCOMPARE(entries[0].value(QStringLiteral("InstallLocation")),
             QStringLiteral(R"(C:\users\%1\AppData\Local\Programs\Zentiq\)").arg(m_user));
    QFile icon(productIconFile()), designed(QStringLiteral(ZENTIQ_ICON));
    QVERIFY2(icon.open(QIODevice::ReadOnly), qPrintable(icon.fileName()));
    QVERIFY(designed.open(QIODevice::ReadOnly));
    QCOMPARE(icon.readAll(), designed.readAll());
}

void MsiTest::installedProgramStartsFromItsShortcut()
{
    QVERIFY(makeFreshPrefix());
    QCOMPARE(msiexec(QStringLiteral("/i"), installer()).exitCode, 0);
    const qulonglong window = startFromShortcut();
    QVERIFY2(window, "the Start menu shortcut started no clock");
    QCOMPARE(m_session->clientGeometry(window).width(), styleClientSize(StyleAll).width());
    QVERIFY(closeWindow(window));
    // It keeps its settings where every copy of it does.
    QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(settingsFile()), TimeoutMs);
}

void MsiTest::removalTakesAllButTheSettings()
{
    QVERIFY(makeFreshPrefix());
    QCOMPARE(msiexec(QStringLiteral("/i"), installer()).exitCode, 0);
    // The installed program switches "Start with the desktop" on and stores its place.
    const qulonglong window = startFromShortcut();
    QVERIFY2(window, "the Start menu shortcut started no clock");
    // In the Windows style of Wine's menus the arrow keys stop on disabled items too.
    QVERIFY(m_session->chooseFromContextMenu(window, WindowClass, contextMenuKeyboardStops(),
                                             QStringLiteral("mnuContextStartWithDesktop"), TimeoutMs));
    QTRY_COMPARE_WITH_TIMEOUT(
        runValue(), QStringLiteral(R"("C:\users\%1\AppData\Local\Programs\Zentiq\zentiq.exe")").arg(m_user),
        TimeoutMs);
    QVERIFY(closeWindow(window));
    QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(settingsFile()), TimeoutMs);
    QFile settings(settingsFile());
    QVERIFY(settings.open(QIODevice::ReadOnly));
    const QByteArray stored = settings.readAll();
    settings.close();

    QCOMPARE(msiexec(QStringLiteral("/x"), installer()).exitCode, 0);
    QVERIFY(!QFile::exists(QFileInfo(installedProgram()).path()));
    QVERIFY(!QFile::exists(shortcut()));
    QCOMPARE(uninstallEntries().size(), 0);
    QCOMPARE(runValue(), QString());
    QVERIFY(wine({QStringLiteral("reg"), QStringLiteral("query"), QStringLiteral(R"(HKCU\Software\Zentiq)")})
                .exitCode != 0);
    QVERIFY(settings.open(QIODevice::ReadOnly));
    QCOMPARE(settings.readAll(), stored);
}

void MsiTest::removalKeepsAnotherCopysAutostart()
{
    QVERIFY(makeFreshPrefix());
    // A copy unpacked from the zip starts with the desktop.
    const QString otherCopy = QStringLiteral(R"("C:\Tools\zentiq\zentiq.exe")");
    QVERIFY(setRunValue(otherCopy));
    QCOMPARE(msiexec(QStringLiteral("/i"), installer()).exitCode, 0);
    QCOMPARE(msiexec(QStringLiteral("/x"), installer()).exitCode, 0);
    QVERIFY(!QFile::exists(installedProgram()));
    QCOMPARE(runValue(), otherCopy);
}

void MsiTest::installingAgainRepairsWithoutASecondEntry()
{
    QVERIFY(makeFreshPrefix());
    QCOMPARE(msiexec(QStringLiteral("/i"), installer()).exitCode, 0);
    QVERIFY(QFile::remove(installedProgram()));
    QCOMPARE(msiexec(QStringLiteral("/i"), installer()).exitCode, 0);
    QVERIFY(QFile::exists(installedProgram()));
    QCOMPARE(uninstallEntries().size(), 1);
}

void MsiTest::newerVersionReplacesTheOlder()
{
    QVERIFY(makeFreshPrefix());
    QCOMPARE(msiexec(QStringLiteral("/i"), olderInstaller()).exitCode, 0);
    QCOMPARE(uninstallEntries().value(0).value(QStringLiteral("DisplayVersion")), QStringLiteral("0.9"));

    QCOMPARE(msiexec(QStringLiteral("/i"), installer()).exitCode, 0);
    const auto entries = uninstallEntries();
    QCOMPARE(entries.size(), 1);
    QCOMPARE(entries[0].value(QStringLiteral("DisplayVersion")), QStringLiteral(ZENTIQ_VERSION));
    QVERIFY(QFile::exists(installedProgram()));

    // Nothing of the older one holds on to the files once the newer one goes.
    QCOMPARE(msiexec(QStringLiteral("/x"), installer()).exitCode, 0);
    QVERIFY(!QFile::exists(QFileInfo(installedProgram()).path()));
    QCOMPARE(uninstallEntries().size(), 0);
}

QTEST_MAIN(MsiTest)
#include "msi_test.moc"
