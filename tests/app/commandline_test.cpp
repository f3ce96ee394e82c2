// What the command line answers, without starting anything.
#include "app/commandline.h"

#include <QTest>

// Passes argument lists to answerCommandLine() and checks the answer it returns: whether to start
// the clock, the exit code and the text for each output stream. Accepted and rejected command
// lines each have a table of rows, run through answers() and errors(). The autostart option has a
// test of its own because the expected answer depends on the platform. As in argv, the first entry
// of each list is the program's own name.
class CommandLineTest : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test finds the rows for a test by its name plus "_data", so the two slots of a pair must
    // be renamed together.
    void answers_data();
    void answers();
    void errors_data();
    void errors();
    void forgetAutostartIsTheWindowsInstallers();
};

namespace {

// A fixed version keeps the expected output independent of the program's real one.
const QString Version = QStringLiteral("9.8.7.6");

} // namespace

void CommandLineTest::answers_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<bool>("startClock");
    // Lines the output must hold; the usage line names the running test, so help is checked
    // by its option lines.
    QTest::addColumn<QStringList>("outputLines");

    QTest::newRow("no arguments start the clock") << QStringList{"zentiq"} << true << QStringList{};
    QTest::newRow("--version names program and version")
        << QStringList{"zentiq", "--version"} << false << QStringList{"Zentiq 9.8.7.6"};
    QTest::newRow("-v is --version") << QStringList{"zentiq", "-v"} << false << QStringList{"Zentiq 9.8.7.6"};
    // These are compared as whole lines, so the column spacing counts as much as the words.
    const QStringList helpLines = {"  -h, --help     Displays this help and exits.",
                                   "  -v, --version  Displays the version and exits."};
    QTest::newRow("--help lists both options") << QStringList{"zentiq", "--help"} << false << helpLines;
    QTest::newRow("-h is --help") << QStringList{"zentiq", "-h"} << false << helpLines;
    // -v comes first here, so the row shows that help wins by rank and not by position.
    QTest::newRow("help wins over version") << QStringList{"zentiq", "-v", "-h"} << false << helpLines;
    // The value has to be taken together with its option; on its own, "offscreen" would be a stray
    // argument like "clock.ini" in errors_data().
    QTest::newRow("Qt's -platform with its value is left to Qt")
        << QStringList{"zentiq", "-platform", "offscreen"} << true << QStringList{};
    QTest::newRow("a session manager's restart is left to Qt")
        << QStringList{"/usr/bin/zentiq", "-session", "10d1e5f0a3_1700000000"} << true << QStringList{};
    QTest::newRow("Qt's flags without value are left to Qt")
        << QStringList{"zentiq", "-reverse", "--style=Fusion"} << true << QStringList{};
}

void CommandLineTest::answers()
{
    QFETCH(QStringList, arguments);
    QFETCH(bool, startClock);
    QFETCH(QStringList, outputLines);

    const CommandLineAnswer answer = answerCommandLine(arguments, Version);
    QCOMPARE(answer.startClock, startClock);
    QCOMPARE(answer.exitCode, 0);
    QCOMPARE(answer.standardError, QString());
    // Splitting first makes contains() look for a complete line; a longer line that merely
    // includes the expected text does not count.
    const QStringList lines = answer.standardOutput.split(u'\n');
    for (const QString &line : outputLines)
        QVERIFY2(lines.contains(line), qPrintable(answer.standardOutput));
    // An empty list means that nothing may be printed, not that the output is left unchecked.
    if (outputLines.isEmpty())
        QCOMPARE(answer.standardOutput, QString());
    // Qt's options are accepted, not listed among the program's own.
    QVERIFY(!answer.standardOutput.contains(QStringLiteral("--platform")));
}

void CommandLineTest::errors_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("error");

    QTest::newRow("unknown long option")
        << QStringList{"zentiq", "--bogus"} << "zentiq: Unknown option 'bogus'. Try 'zentiq --help'.\n";
    QTest::newRow("single-dash word is one option, not -h -v")
        << QStringList{"zentiq", "-hv"} << "zentiq: Unknown option 'hv'. Try 'zentiq --help'.\n";
    QTest::newRow("stray argument") << QStringList{"zentiq", "clock.ini"}
                                    << "zentiq: Unexpected argument 'clock.ini'. Try 'zentiq --help'.\n";
    QTest::newRow("Qt option missing its value")
        << QStringList{"zentiq", "-platform"}
        << "zentiq: Missing value after '-platform'. Try 'zentiq --help'.\n";
    // The valid --version stands first, yet errors() requires empty standard output, so the
    // version must not be printed before the error is found.
    QTest::newRow("an error beats --version") << QStringList{"zentiq", "--version", "--bogus"}
                                              << "zentiq: Unknown option 'bogus'. Try 'zentiq --help'.\n";
    QTest::newRow("named as called, without its folder")
        << QStringList{"/opt/clock/bin/zentiq", "-x"} << "zentiq: Unknown option 'x'. Try 'zentiq --help'.\n";
}

void CommandLineTest::errors()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, error);

    const CommandLineAnswer answer = answerCommandLine(arguments, Version);
    QVERIFY(!answer.startClock);
    QCOMPARE(answer.exitCode, 1);
    QCOMPARE(answer.standardOutput, QString());
    QCOMPARE(answer.standardError, error);
}

void CommandLineTest::forgetAutostartIsTheWindowsInstallers()
{
    const CommandLineAnswer answer = answerCommandLine({"zentiq", "--forget-autostart"}, Version);
#ifdef Q_OS_WIN
    // It starts nothing and says nothing: the installer runs it unseen.
    QVERIFY(answer.forgetAutostart);
    QVERIFY(!answer.startClock);
    QCOMPARE(answer.standardOutput, QString());
    QCOMPARE(answer.standardError, QString());
    // The option works on Windows but stays out of the help text.
    QVERIFY(!answerCommandLine({"zentiq", "--help"}, Version).standardOutput.contains("forget-autostart"));
#else
    // Elsewhere the option is unknown and gets the same error as any misspelt one.
    QVERIFY(!answer.forgetAutostart);
    QCOMPARE(answer.exitCode, 1);
    QCOMPARE(answer.standardError, "zentiq: Unknown option 'forget-autostart'. Try 'zentiq --help'.\n");
#endif
}

QTEST_GUILESS_MAIN(CommandLineTest)
#include "commandline_test.moc"
