// The autostart entry: its text, as desktop-file-validate reads it, whether an entry is on, and
// the switch over a temporary XDG_CONFIG_HOME.
#include "app/settings/autostart.h"
#include "app/settings/settingsfile.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

namespace {

const QString AppId = QStringLiteral("org.example.Zentiq");

// Returns what follows "Exec=" on the first line that starts with it, still quoted and escaped as
// stored. An entry without such a line gives a null array, which compares equal to an empty one
// and so differs from the expected text of each row.
QByteArray execLine(const QByteArray &entry)
{
    for (const QByteArray &line : entry.split('\n')) {
        if (line.startsWith("Exec="))
            return line.mid(5);
    }
    return {};
}

} // namespace

class AutostartTest : public QObject
{
    Q_OBJECT

private slots:
    void entryText_data();
    void entryText();
    void entryEnabled_data();
    void entryEnabled();
    void switchOnAndOff();
    void unwritableFolderIsReported();
    void entryPaths_data();
    void entryPaths();
};

// The last row, traced: the quote becomes \" by quoting and \\" by the string escape, the dollar
// sign becomes \\$, the single backslash becomes two and then four, and % becomes %%.
void AutostartTest::entryText_data()
{
    QTest::addColumn<QString>("program");
    QTest::addColumn<bool>("installed");
    QTest::addColumn<QByteArray>("exec");
    // With installed set, the folder is dropped and the bare file name is expected; the rows for a
    // build keep the full path.
    QTest::newRow("installed: by name") << "/usr/bin/zentiq" << true << QByteArray("zentiq");
    QTest::newRow("a build: by path")
        << "/home/ada/zentiq/build/zentiq" << false << QByteArray("/home/ada/zentiq/build/zentiq");
    // The space is what calls for the quotes. The letter U+00FC has to come out as its two UTF-8
    // bytes, c3 bc.
    QTest::newRow("space and non-ASCII: quoted")
        << "/tmp/Zentiq checkout \u00fc/build/zentiq" << false
        << QByteArray("\"/tmp/Zentiq checkout \xc3\xbc/build/zentiq\"");
    // Inside quotes " ` $ \ take a backslash, which the string value escapes once more; a
    // percent sign is doubled.
    QTest::newRow("quote, dollar, backslash, percent")
        << "/opt/a\"b$c\\d%e/zentiq" << false << QByteArray(R"("/opt/a\\"b\\$c\\\\d%%e/zentiq")");
}

void AutostartTest::entryText()
{
    QFETCH(QString, program);
    QFETCH(bool, installed);
    QFETCH(QByteArray, exec);
    const QByteArray entry = autostartEntryText(AppId, program, installed);
    QCOMPARE(execLine(entry), exec);
    // A freshly made entry must count as on, whatever characters its path holds.
    QVERIFY(autostartEntryEnabled(entry));

    QTemporaryDir dir;
    // The validator also judges the file name and wants the .desktop ending.
    QFile file(dir.filePath(AppId + QStringLiteral(".desktop")));
    // Comparing the count with the entry's size catches a short write, which would otherwise look
    // like a faulty entry.
    QVERIFY(file.open(QIODevice::WriteOnly) && file.write(entry) == entry.size());
    // QFile buffers its output, so the file is closed before another process reads it.
    file.close();
    QProcess validate;
    // Merges standard error into standard output, so that the one readAll() below gets every
    // complaint.
    validate.setProcessChannelMode(QProcess::MergedChannels);
    validate.start(QStringLiteral("desktop-file-validate"), {file.fileName()});
    // This is false both when the program could not be started and when it runs longer than 30
    // seconds.
    QVERIFY2(validate.waitForFinished(30000),
             "desktop-file-validate did not run (install desktop-file-utils)");
    const QByteArray said = validate.readAll();
    // Exit code 0 is not enough: any output, such as a warning, fails the row too and is shown as
    // the failure message.
    QVERIFY2(validate.exitCode() == 0 && said.isEmpty(), said.constData());
}

void AutostartTest::entryEnabled_data()
{
    QTest::addColumn<QByteArray>("entry");
    QTest::addColumn<bool>("enabled");
    QTest::newRow("plain entry") << QByteArray("[Desktop Entry]\nType=Application\nExec=zentiq\n") << true;
    QTest::newRow("Hidden=true") << QByteArray("[Desktop Entry]\nExec=zentiq\nHidden=true\n") << false;
    QTest::newRow("Hidden=false") << QByteArray("[Desktop Entry]\nExec=zentiq\nHidden=false\n") << true;
    QTest::newRow("switched off in GNOME")
        << QByteArray("[Desktop Entry]\nExec=zentiq\nX-GNOME-Autostart-enabled=false\n") << false;
    // Hidden counts only within [Desktop Entry]; the same key under an action leaves the entry on.
    QTest::newRow("Hidden=true of another group")
        << QByteArray("[Desktop Entry]\nExec=zentiq\n[Desktop Action x]\nHidden=true\n") << true;
}

void AutostartTest::entryEnabled()
{
    QFETCH(QByteArray, entry);
    QFETCH(bool, enabled);
    QCOMPARE(autostartEntryEnabled(entry), enabled);
}

// One entry file goes through the whole sequence, so each step relies on the state the step before
// it left.
void AutostartTest::switchOnAndOff()
{
    QTemporaryDir config;
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(config.path()));
    const Autostart autostart(AppId, QStringLiteral("/opt/zentiq/zentiq"), false);
    const QString entry = config.filePath(QStringLiteral("autostart/org.example.Zentiq.desktop"));
    // Checked before anything is written: from here on, the entry is known to lie in the temporary
    // folder.
    QCOMPARE(autostart.location(), entry);
    QVERIFY(!autostart.isEnabled());

    autostart.setEnabled(true);
    QVERIFY(QFile::exists(entry));
    QVERIFY(autostart.isEnabled());

    // Switched off in the desktop's own settings.
    QFile file(entry);
    // The line lands in the last group of the file, so the next check holds only while [Desktop
    // Entry] is the last group of the generated text.
    QVERIFY(file.open(QIODevice::Append) && file.write("Hidden=true\n") > 0);
    file.close();
    QVERIFY(!autostart.isEnabled());

    // The file exists already, but it is marked as hidden. Switching on has to get rid of that
    // mark rather than settle for the file being there.
    autostart.setEnabled(true);
    QVERIFY(autostart.isEnabled());
    autostart.setEnabled(false);
    QVERIFY(!QFile::exists(entry));
    QVERIFY(!autostart.isEnabled());
    autostart.setEnabled(false); // nothing to remove is no failure
    // The environment belongs to the whole process, so the variable is cleared for the tests that
    // follow.
    qunsetenv("XDG_CONFIG_HOME");
}

void AutostartTest::unwritableFolderIsReported()
{
    QTemporaryDir config;
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(config.path()));
    // A regular file where the autostart folder should be: even root cannot write below it.
    QFile blocker(config.filePath(QStringLiteral("autostart")));
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    const Autostart autostart(AppId, QStringLiteral("/opt/zentiq/zentiq"), false);
    // Stays null when nothing is thrown, and the comparison with the expected message then fails.
    QString message;
    try {
        autostart.setEnabled(true);
    } catch (const SettingsError &error) {
        message = error.message();
    }
    // The blocker's own path is the folder that could not be made, so the message has to name the
    // folder and not the entry file.
    QCOMPARE(message, QStringLiteral("Could not create directory \"%1\"").arg(blocker.fileName()));
    QVERIFY(!autostart.isEnabled());
    qunsetenv("XDG_CONFIG_HOME");
}

// The function under test takes both folders as arguments, so these rows leave the process
// environment alone.
void AutostartTest::entryPaths_data()
{
    QTest::addColumn<QString>("xdgConfigHome");
    QTest::addColumn<QString>("home");
    QTest::addColumn<QString>("expected");
    QTest::newRow("XDG_CONFIG_HOME") << "/home/ada/cfg"
                                     << "/home/ada"
                                     << "/home/ada/cfg/autostart/org.example.Zentiq.desktop";
    QTest::newRow("relative XDG_CONFIG_HOME is ignored")
        << "cfg"
        << "/home/ada"
        << "/home/ada/.config/autostart/org.example.Zentiq.desktop";
    // With no absolute folder to build on, the result is an empty path, not a relative one.
    QTest::newRow("neither") << ""
                             << "relative"
                             << "";
}

void AutostartTest::entryPaths()
{
    QFETCH(QString, xdgConfigHome);
    QFETCH(QString, home);
    QFETCH(QString, expected);
    QCOMPARE(autostartEntryPathFor(xdgConfigHome, home, AppId), expected);
}

// Runs the tests under a QCoreApplication, so no display is needed.
QTEST_GUILESS_MAIN(AutostartTest)
#include "autostart_test.moc"
