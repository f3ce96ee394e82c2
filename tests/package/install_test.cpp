// The program installed with `cmake --install` into a temporary folder, checked as a desktop
// and a terminal meet it.
#include "tests/e2e/xsession.h"
#include "tests/package/packagetesting.h"
#include "tests/translations/catalogue.h"

#include <QDirIterator>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QXmlStreamReader>

namespace {

// The desktop entry and the AppStream file are named after this id, and their contents are
// compared with it.
const QString AppId = QStringLiteral(ZENTIQ_APP_ID);
// The window is found by this title, so a change of the program's caption must be made here too.
const QString Caption = QStringLiteral("The time in binary notation ...");
// Limits two waits: for the window to appear and for the program to end after it is closed.
constexpr int WindowTimeoutMs = 20000;

// What the AppStream file says about itself: element name -> text, plus launchable and the
// release version under their own names.
QMap<QString, QString> metainfoValues(const QString &path)
{
    QFile file(path);
    // A file that can't be opened gives an empty map, which the caller notices because the id is
    // then missing.
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QMap<QString, QString> values;
    QXmlStreamReader xml(&file);
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        // Copied into a QString, as the reader's own view of the name is valid only until it reads
        // on, which readElementText does.
        const QString name = xml.name().toString();
        if (name == QStringLiteral("release"))
            values.insert(QStringLiteral("release"),
                          xml.attributes().value(QStringLiteral("version")).toString());
        else if (name == QStringLiteral("id") || name == QStringLiteral("launchable") ||
                 name == QStringLiteral("binary"))
            values.insert(name, xml.readElementText());
    }
    // A syntax error also ends the loop, since atEnd is true after one. It is handed on as a
    // value, because this function isn't a test slot and can't fail the test itself.
    if (xml.hasError())
        values.insert(QStringLiteral("error"), xml.errorString());
    return values;
}

} // namespace

// All slots work on the one installation that initTestCase makes in m_root; if that fails, Qt Test
// skips the rest. The slots only read the installed files, so none depends on another having run.
class InstallTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void everyFileIsInstalled();
    void desktopEntryPassesValidation();
    void metainfoPassesValidation();
    void filesNameTheApplicationId();
    void desktopFilesSpeakEveryLanguage_data();
    void desktopFilesSpeakEveryLanguage();
    void manualPageIsCompressedRoff();
    void commandLine_data();
    void commandLine();
    void startsFromDesktopEntry();

private:
    // Turns a path below the prefix into a real one: "bin/zentiq" becomes "<root>/usr/bin/zentiq".
    // An empty argument gives the prefix with its closing slash, which everyFileIsInstalled relies
    // on.
    QString installed(const QString &relative) const
    {
        return m_root.path() + QStringLiteral("/usr/") + relative;
    }
    QString desktopFile() const
    {
        return installed(QStringLiteral("share/applications/%1.desktop").arg(AppId));
    }
    QString metainfoFile() const
    {
        return installed(QStringLiteral("share/metainfo/%1.metainfo.xml").arg(AppId));
    }

    // Deletes the whole installation when the test object goes.
    QTemporaryDir m_root;
};

void InstallTest::initTestCase()
{
    QVERIFY(m_root.isValid());
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // CMake puts DESTDIR in front of the absolute prefix, so the files are installed as for /usr
    // but land in the temporary folder. Without it the install would write to the system's own
    // /usr.
    env.insert(QStringLiteral("DESTDIR"), m_root.path());
    const ToolRun install = runTool(QStringLiteral(ZENTIQ_CMAKE),
                                    {QStringLiteral("--install"), QStringLiteral(ZENTIQ_BUILD_DIR),
                                     QStringLiteral("--prefix"), QStringLiteral("/usr")},
                                    env);
    QVERIFY2(install.exitCode == 0, qPrintable(install.output + install.errors));
}

void InstallTest::everyFileIsInstalled()
{
    QStringList files;
    const QString prefix = installed(QString());
    // Starts at the root and not at the prefix, so that a file installed beside /usr is found as
    // well. Hidden files are listed for the same reason: nothing may be installed unnoticed.
    QDirIterator it(m_root.path(), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        QVERIFY2(path.startsWith(prefix), qPrintable(path + QStringLiteral(" lies outside the prefix")));
        files << path.mid(prefix.size());
    }
    // The iterator promises no order and the lists are compared item by item, so
    // expectedInstalledFiles has to be sorted in the same way.
    files.sort();
    QCOMPARE(files, expectedInstalledFiles());
    // The list of names says nothing about permissions, so the execute bit is checked on its own.
    QVERIFY(QFileInfo(installed(QStringLiteral("bin/zentiq"))).isExecutable());
}

void InstallTest::desktopEntryPassesValidation()
{
    const ToolRun check = runTool(QStringLiteral("desktop-file-validate"), {desktopFile()});
    // Warnings and hints leave the exit status at 0; any line it prints is a finding.
    QVERIFY2(check.exitCode == 0 && check.output.isEmpty() && check.errors.isEmpty(),
             qPrintable(check.output + check.errors));
}

void InstallTest::metainfoPassesValidation()
{
    // With --no-net the links in the file are not fetched, so the result doesn't depend on a
    // connection.
    const ToolRun check = runTool(QStringLiteral("appstreamcli"),
                                  {QStringLiteral("validate"), QStringLiteral("--no-net"), metainfoFile()});
    QVERIFY2(check.exitCode == 0, qPrintable(check.output + check.errors));
    // Errors and warnings fail the test even when the exit status is 0. The multiline option lets
    // ^ match at every line's start and not only at the start of the output.
    static const QRegularExpression finding(QStringLiteral("^[EW]: "), QRegularExpression::MultilineOption);
    QVERIFY2(!check.output.contains(finding), qPrintable(check.output));
}

void InstallTest::filesNameTheApplicationId()
{
    const QMap<QString, QString> entry = desktopEntryKeys(desktopFile());
    QCOMPARE(entry.value(QStringLiteral("Icon")), AppId);
    const QMap<QString, QString> metainfo = metainfoValues(metainfoFile());
    // Compared first, so that a malformed file is reported with the parser's message and not as a
    // missing id.
    QCOMPARE(metainfo.value(QStringLiteral("error")), QString());
    QCOMPARE(metainfo.value(QStringLiteral("id")), AppId);
    QCOMPARE(metainfo.value(QStringLiteral("launchable")), AppId + QStringLiteral(".desktop"));
    QCOMPARE(metainfo.value(QStringLiteral("binary")), QStringLiteral("zentiq"));
    QCOMPARE(metainfo.value(QStringLiteral("release")), QStringLiteral(ZENTIQ_VERSION));
}

void InstallTest::desktopFilesSpeakEveryLanguage_data()
{
    QTest::addColumn<QString>("language");
    for (const QString &language : translationLanguages())
        QTest::newRow(qPrintable(language)) << language;
}

void InstallTest::desktopFilesSpeakEveryLanguage()
{
    QFETCH(QString, language);
    const QMap<QString, QString> entry = desktopEntryKeys(desktopFile());
    // Localized keys carry the language in brackets, such as "Name[de]". A missing key reads as an
    // empty string, so absent and empty translations fail alike.
    for (const char *key : {"Name", "GenericName", "Comment", "Keywords"}) {
        const QString translated = QStringLiteral("%1[%2]").arg(QLatin1String(key), language);
        QVERIFY2(!entry.value(translated).isEmpty(), qPrintable(translated + QStringLiteral(" is missing")));
    }
    // The entry and the AppStream summary say what the autostart entry that the program writes says.
    const QString comment = translatedText(language, entry.value(QStringLiteral("Comment")));
    QVERIFY(!comment.isEmpty());
    QCOMPARE(entry.value(QStringLiteral("Comment[%1]").arg(language)), comment);

    // The summary and every paragraph and item of the description, each in the language too.
    QFile file(metainfoFile());
    QVERIFY(file.open(QIODevice::ReadOnly));
    // Counts per element name. With one summary, two paragraphs and three items in English, the
    // language needs the same 1, 2 and 3; a paragraph left untranslated makes the maps differ.
    QMap<QString, int> english, translated;
    QXmlStreamReader xml(&file);
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        const QString name = xml.name().toString();
        if (name != u"summary" && name != u"p" && name != u"li")
            continue;
        const QStringView lang = xml.attributes().value(QStringLiteral("xml:lang"));
        // Elements without xml:lang are the English originals. After counting, they leave through
        // the next condition, as an empty language never equals the row's.
        if (lang.isEmpty())
            ++english[name];
        if (lang != language)
            continue;
        const QString text = xml.readElementText().trimmed();
        if (name == u"summary")
            QCOMPARE(text, comment);
        // An element that is there but empty isn't counted, so it shows up as a missing
        // translation.
        if (!text.isEmpty())
            ++translated[name];
    }
    // An error ends the loop early, and the counts up to that point could happen to agree, so it
    // is checked before them.
    QVERIFY2(!xml.hasError(), qPrintable(xml.errorString()));
    QCOMPARE(translated, english);
}

void InstallTest::manualPageIsCompressedRoff()
{
    // gzip writes the unpacked page to standard output and leaves the installed file as it is. It
    // fails on a file that isn't compressed, which the exit code shows.
    const ToolRun page =
        runTool(QStringLiteral("gzip"),
                {QStringLiteral("-dc"), installed(QStringLiteral("share/man/man1/zentiq.1.gz"))});
    QCOMPARE(page.exitCode, 0);
    QVERIFY2(page.output.startsWith(QStringLiteral(".TH ZENTIQ 1 ")), qPrintable(page.output.left(80)));
    QVERIFY(page.output.contains(QStringLiteral("\"Zentiq " ZENTIQ_VERSION "\"")));
}

void InstallTest::commandLine_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("output"); // a pattern for all of standard output
    QTest::addColumn<QString>("errors"); // standard error as it must be
    QTest::addColumn<QString>("locale");

    // The version is escaped because its dots would otherwise match any character.
    QTest::newRow("--version prints the version block's FileVersion")
        << QStringList{QStringLiteral("--version")} << 0
        << QStringLiteral("Zentiq %1\n").arg(QRegularExpression::escape(QStringLiteral(ZENTIQ_VERSION)))
        << QString() << QStringLiteral("C.UTF-8");
    // \S* allows for a path before the program's name. As a dot matches no line break, (.*\n)* is
    // what skips whole lines up to the options.
    QTest::newRow("--help prints usage and options")
        << QStringList{QStringLiteral("--help")} << 0
        << QStringLiteral("Usage: \\S*zentiq \\[options\\]\n(.*\n)*  -h, --help .*\n  -v, --version .*\n")
        << QString() << QStringLiteral("C.UTF-8");
    // Qt's lines ("Aufruf:", "Optionen:") from Qt's translation, the program's own from its.
    QTest::newRow("--help in German")
        << QStringList{QStringLiteral("--help")} << 0
        << QStringLiteral("Aufruf: \\S*zentiq \\[Optionen\\]\nEine binäre Uhr für den Desktop: (.*\n)*"
                          "  -h, --help +Zeigt diese Hilfe an und beendet das Programm\\.\n.*\n")
        << QString() << QStringLiteral("de_DE.UTF-8");
    // The message goes to standard error only; standard output must stay empty and the exit code
    // is 1.
    QTest::newRow("an unknown option is one line on standard error")
        << QStringList{QStringLiteral("--bogus")} << 1 << QString()
        << QStringLiteral("zentiq: Unknown option 'bogus'. Try 'zentiq --help'.\n")
        << QStringLiteral("C.UTF-8");
    QTest::newRow("an unknown option in French")
        << QStringList{QStringLiteral("--bogus")} << 1 << QString()
        << QStringLiteral(
               "zentiq\u00A0: Option inconnue \"bogus\". Saisissez «\u00A0zentiq --help\u00A0» pour plus "
               "d'informations.\n")
        << QStringLiteral("fr_FR.UTF-8");
    QTest::newRow("an unknown option in Spanish")
        << QStringList{QStringLiteral("--bogus")} << 1 << QString()
        << QStringLiteral("zentiq: Opción desconocida «bogus». Pruebe «zentiq --help».\n")
        << QStringLiteral("es_ES.UTF-8");
    // A locale without a translation must give the same text as C.UTF-8, not an empty or partly
    // translated one.
    QTest::newRow("an unknown language speaks English")
        << QStringList{QStringLiteral("--bogus")} << 1 << QString()
        << QStringLiteral("zentiq: Unknown option 'bogus'. Try 'zentiq --help'.\n")
        << QStringLiteral("xx_YY.UTF-8");
}

void InstallTest::commandLine()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, exitCode);
    QFETCH(QString, output);
    QFETCH(QString, errors);

    // No window system at all: a program that tried to open a window would end with Qt's
    // platform error instead of these answers.
    QFETCH(QString, locale);
    const QProcessEnvironment env = environmentWithoutDisplay(locale);
    const ToolRun run = runTool(installed(QStringLiteral("bin/zentiq")), arguments, env);
    // Compared before the exit code, so that a failing run shows what the program said and not
    // just a number.
    QCOMPARE(run.errors, errors);
    QCOMPARE(run.exitCode, exitCode);
    // Anchored at both ends, so extra output before or after the expected text fails, and an empty
    // pattern allows no output at all.
    const QRegularExpression pattern(QRegularExpression::anchoredPattern(output));
    QVERIFY2(pattern.match(run.output).hasMatch(), qPrintable(run.output));
}

void InstallTest::startsFromDesktopEntry()
{
    const QMap<QString, QString> entry = desktopEntryKeys(desktopFile());
    QStringList command = QProcess::splitCommand(entry.value(QStringLiteral("Exec")));
    // Drops field codes such as %F or %U, which a desktop replaces with files or links before it
    // starts the program.
    command.removeIf([](const QString &argument) { return argument.startsWith(u'%'); }); // no files given
    // Guards takeFirst below, which must not be called on an empty list.
    QVERIFY(!command.isEmpty());
    // The desktop looks the program up on PATH; here only the installed one may answer.
    const QString program =
        QStandardPaths::findExecutable(command.takeFirst(), {installed(QStringLiteral("bin"))});
    QCOMPARE(program, installed(QStringLiteral("bin/zentiq")));

    // Declared before the process, so that if a check returns early the process object is
    // destroyed, and its program killed, while the session and the configuration folder still
    // exist.
    XSession session;
    QVERIFY2(session.isReady(), qPrintable(session.failure()));
    QTemporaryDir config;
    QProcess clock;
    QProcessEnvironment env = session.environment();
    // An empty configuration folder makes the clock start with its defaults, whatever the user's
    // own settings are, and keeps it from changing them.
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), config.path());
    clock.setProcessEnvironment(env);
    clock.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    clock.start(program, command);
    QVERIFY(clock.waitForStarted());

    qulonglong window = 0;
    // The search is repeated until it gives an id other than 0 or the time is up. The id found is
    // kept for xprop and wmctrl.
    QTRY_VERIFY_WITH_TIMEOUT((window = session.findWindow(Caption)) != 0, WindowTimeoutMs);
    // WM_CLASS(STRING) = "<instance>", "<class>"; task bars match the class with StartupWMClass.
    const QString wmClass =
        session.run(QStringLiteral("xprop"),
                    {QStringLiteral("-id"), QString::number(window), QStringLiteral("WM_CLASS")});
    // Takes both names out of xprop's line: from = "a", "b" the second capture is b, the class.
    const QRegularExpressionMatch names =
        QRegularExpression(QStringLiteral("= \"([^\"]*)\", \"([^\"]*)\"")).match(wmClass);
    QVERIFY2(names.hasMatch(), qPrintable(wmClass));
    QCOMPARE(names.captured(2), entry.value(QStringLiteral("StartupWMClass")));

    // Asks the window manager to close the window, as its close button does, so the program ends
    // by itself. With -i the window is given by its id and not by its title.
    session.run(QStringLiteral("wmctrl"),
                {QStringLiteral("-i"), QStringLiteral("-c"), QString::number(window)});
    // The exit code means something only once the process has ended, so the wait has to come
    // first.
    QVERIFY(clock.waitForFinished(WindowTimeoutMs));
    QCOMPARE(clock.exitCode(), 0);
}

QTEST_GUILESS_MAIN(InstallTest)
#include "install_test.moc"
