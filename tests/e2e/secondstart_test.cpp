// A start of the clock while it runs, as a launcher, an autostart entry or an impatient user makes
// one: the real program on a private X server with a window manager (and a notification area
// where the icon matters), driven from outside.
#include "tests/e2e/xsession.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <memory>
#include <vector>

namespace {

const QString Caption = QStringLiteral("The time in binary notation ...");
constexpr int WindowTimeoutMs = 20000;
// A second start waits up to 10 s for the running clock; this is well beyond.
constexpr int SecondStartTimeoutMs = 30000;

QString clockProgram()
{
    return qEnvironmentVariable("ZENTIQ_TEST_PROGRAM", QStringLiteral(ZENTIQ_EXECUTABLE));
}

// What a start that ended said and how it ended, for a failure message.
QString describeEnd(QProcess &process)
{
    return QStringLiteral("state %1, exit status %2, exit code %3, standard error: %4")
        .arg(process.state())
        .arg(process.exitStatus())
        .arg(process.exitCode())
        .arg(QString::fromLocal8Bit(process.readAllStandardError()));
}

} // namespace

class SecondStartTest : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void secondStartBringsTheClockToFront_data();
    void secondStartBringsTheClockToFront();
    void startsAtOnceLeaveOneClock();
    void killedClockLeavesNothingInTheWay();
    void optionsAnswerOnTheirOwn_data();
    void optionsAnswerOnTheirOwn();

private:
    // Starts the program with its settings in m_config and its meeting place in m_runtime,
    // without waiting; the process ends with the test.
    QProcess *launchClock(const QStringList &arguments = {});
    // Starts the clock and waits for its window; 0 if none came.
    qulonglong startClock();
    // A start that must end at once, quietly and well, having met the running clock.
    void runSecondStart();
    void writeSettings(const QByteArray &text);

    std::unique_ptr<XSession> m_session;
    std::unique_ptr<QTemporaryDir> m_config;
    std::unique_ptr<QTemporaryDir> m_runtime; // made for the owner alone, as XDG_RUNTIME_DIR is
    std::vector<std::unique_ptr<QProcess>> m_processes;
};

void SecondStartTest::init()
{
    m_session = std::make_unique<XSession>();
    QVERIFY2(m_session->isReady(), qPrintable(m_session->failure()));
    m_config = std::make_unique<QTemporaryDir>();
    m_runtime = std::make_unique<QTemporaryDir>();
    QVERIFY(m_config->isValid() && m_runtime->isValid());
}

void SecondStartTest::cleanup()
{
    for (const std::unique_ptr<QProcess> &process : m_processes) {
        if (process->state() != QProcess::NotRunning) {
            process->kill();
            process->waitForFinished(5000);
        }
    }
    m_processes.clear();
    m_session.reset();
}

QProcess *SecondStartTest::launchClock(const QStringList &arguments)
{
    QProcessEnvironment env = m_session->environment();
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), m_config->path());
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), m_runtime->path());
    auto process = std::make_unique<QProcess>();
    process->setProcessEnvironment(env);
    process->start(clockProgram(), arguments);
    m_processes.push_back(std::move(process));
    return m_processes.back().get();
}

qulonglong SecondStartTest::startClock()
{
    QProcess *clock = launchClock();
    return clock->waitForStarted(5000) ? m_session->waitForWindow(Caption, WindowTimeoutMs) : 0;
}

void SecondStartTest::runSecondStart()
{
    QProcess *second = launchClock();
    QVERIFY2(second->waitForFinished(SecondStartTimeoutMs), "the second start did not end");
    const QByteArray errors = second->readAllStandardError();
    QVERIFY2(second->exitStatus() == QProcess::NormalExit && second->exitCode() == 0 && errors.isEmpty(),
             qPrintable(QStringLiteral("exit code %1, standard error: %2")
                            .arg(second->exitCode())
                            .arg(QString::fromLocal8Bit(errors))));
}

void SecondStartTest::writeSettings(const QByteArray &text)
{
    QVERIFY(QDir(m_config->path()).mkpath(QStringLiteral("zentiq")));
    QFile file(m_config->filePath(QStringLiteral("zentiq/INIFILE.INI")));
    QVERIFY(file.open(QIODevice::WriteOnly) && file.write(text) == text.size());
}

void SecondStartTest::secondStartBringsTheClockToFront_data()
{
    QTest::addColumn<QString>("state"); // the running clock's window when the second start comes

    QTest::newRow("behind another program's window") << "behind";
    QTest::newRow("minimised") << "minimised";
    QTest::newRow("hidden into the notification area") << "hidden";
}

void SecondStartTest::secondStartBringsTheClockToFront()
{
    QFETCH(QString, state);

    qulonglong panel = 0;
    if (state == u"hidden") {
        panel = m_session->startNotificationArea(WindowTimeoutMs);
        QVERIFY2(panel, "trayer showed no notification area; scripts/install-deps installs it");
        writeSettings("[Common]\r\nStyle=3\r\nTrayIcon=1\r\n");
    }
    const qulonglong window = startClock();
    QVERIFY2(window, "the first start showed no window");
    const auto activate = [&](qulonglong which) {
        m_session->run(QStringLiteral("xdotool"),
                       {QStringLiteral("windowactivate"), QStringLiteral("--sync"), QString::number(which)});
    };
    if (state == u"behind") {
        QProcess other;
        other.setProcessEnvironment(m_session->environment());
        other.start(QStringLiteral("xmessage"), {QStringLiteral("-center"), QStringLiteral("in front")});
        const qulonglong front = m_session->waitForWindow(QStringLiteral("xmessage"), WindowTimeoutMs);
        QVERIFY2(front, "xmessage showed no window; scripts/install-deps installs it (x11-utils)");
        activate(front);
        QTRY_VERIFY_WITH_TIMEOUT(m_session->frontWindow() == front && m_session->activeWindow() == front,
                                 WindowTimeoutMs);
        runSecondStart();
        // xmessage ends with the test's scope; the checks below run while it is still there.
        QTRY_VERIFY_WITH_TIMEOUT(m_session->frontWindow() == window && m_session->activeWindow() == window,
                                 WindowTimeoutMs);
        other.kill();
        other.waitForFinished(5000);
    } else {
        if (state == u"minimised") {
            m_session->run(QStringLiteral("xdotool"), {QStringLiteral("windowminimize"),
                                                       QStringLiteral("--sync"), QString::number(window)});
        } else {
            QList<QRect> icons;
            QTRY_VERIFY_WITH_TIMEOUT(!(icons = m_session->embeddedWindows(panel)).isEmpty(), WindowTimeoutMs);
            activate(window); // a click on the icon hides the window that is in front
            m_session->click(icons.constFirst().center());
        }
        QTRY_COMPARE_WITH_TIMEOUT(m_session->findWindow(Caption), 0ull, WindowTimeoutMs);
        runSecondStart();
        QTRY_VERIFY_WITH_TIMEOUT(m_session->findWindow(Caption) == window &&
                                     m_session->frontWindow() == window &&
                                     m_session->activeWindow() == window,
                                 WindowTimeoutMs);
    }

    QCOMPARE(m_session->findWindows(Caption), QList<qulonglong>{window});
    if (panel)
        QCOMPARE(m_session->embeddedWindows(panel).size(), 1);
    QCOMPARE(m_processes.front()->state(), QProcess::Running);
}

void SecondStartTest::startsAtOnceLeaveOneClock()
{
    // A double click on the launcher while the autostart entry starts it, and one more.
    constexpr int Starts = 4;
    for (int i = 0; i < Starts; ++i)
        launchClock();
    const auto ended = [&] {
        return std::count_if(
            m_processes.cbegin(), m_processes.cend(),
            [](const std::unique_ptr<QProcess> &p) { return p->state() == QProcess::NotRunning; });
    };
    QTRY_VERIFY_WITH_TIMEOUT(ended() == Starts - 1, SecondStartTimeoutMs);
    QStringList faults;
    for (const std::unique_ptr<QProcess> &process : m_processes) {
        if (process->state() == QProcess::NotRunning &&
            (process->exitStatus() != QProcess::NormalExit || process->exitCode() != 0))
            faults << describeEnd(*process);
    }
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u'\n')));
    const qulonglong window = m_session->waitForWindow(Caption, WindowTimeoutMs);
    QVERIFY2(window, "the start that stayed showed no window");
    QCOMPARE(m_session->findWindows(Caption), QList<qulonglong>{window});
    QCOMPARE(ended(), Starts - 1);
}

void SecondStartTest::killedClockLeavesNothingInTheWay()
{
    const qulonglong first = startClock();
    QVERIFY(first);
    const QDir runtime(m_runtime->path());
    const QStringList held = runtime.entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot);
    QVERIFY2(held.size() == 2, qPrintable(held.join(u' '))); // the lock and the socket
    QProcess *killed = m_processes.front().get();
    killed->kill(); // SIGKILL: no chance to tidy up
    QVERIFY(killed->waitForFinished(5000));
    QCOMPARE(runtime.entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot), held);
    QTRY_COMPARE_WITH_TIMEOUT(m_session->findWindow(Caption), 0ull, WindowTimeoutMs);

    const qulonglong next = startClock();
    QVERIFY2(next, "the start after the killed clock showed no window");
    // It has taken the place over: a start after it meets it.
    runSecondStart();
    QCOMPARE(m_session->findWindows(Caption), QList<qulonglong>{next});
}

void SecondStartTest::optionsAnswerOnTheirOwn_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<bool>("clockRuns");
    QTest::addColumn<QString>("output"); // a pattern for the whole standard output

    const QString usage = QStringLiteral("Usage: \\S*zentiq \\[options\\]\n(.*\n)*");
    const QString version = QStringLiteral("Zentiq \\d+\\.\\d+\\.\\d+\\.\\d+\n");
    QTest::newRow("--help beside a running clock") << QStringList{QStringLiteral("--help")} << true << usage;
    QTest::newRow("--version beside a running clock")
        << QStringList{QStringLiteral("--version")} << true << version;
    QTest::newRow("--help alone") << QStringList{QStringLiteral("--help")} << false << usage;
    QTest::newRow("--version alone") << QStringList{QStringLiteral("--version")} << false << version;
}

void SecondStartTest::optionsAnswerOnTheirOwn()
{
    QFETCH(QStringList, arguments);
    QFETCH(bool, clockRuns);
    QFETCH(QString, output);

    qulonglong window = 0;
    if (clockRuns) {
        window = startClock();
        QVERIFY(window);
        m_session->run(QStringLiteral("xdotool"),
                       {QStringLiteral("windowminimize"), QStringLiteral("--sync"), QString::number(window)});
        QTRY_COMPARE_WITH_TIMEOUT(m_session->findWindow(Caption), 0ull, WindowTimeoutMs);
    }
    QProcess *answer = launchClock(arguments);
    QVERIFY(answer->waitForFinished(WindowTimeoutMs));
    QCOMPARE(answer->exitStatus(), QProcess::NormalExit);
    QCOMPARE(answer->exitCode(), 0);
    const QString printed = QString::fromLocal8Bit(answer->readAllStandardOutput());
    QVERIFY2(QRegularExpression(QRegularExpression::anchoredPattern(output)).match(printed).hasMatch(),
             qPrintable(printed));
    QCOMPARE(QString::fromLocal8Bit(answer->readAllStandardError()), QString());
    // It answered on its own: the running clock was not asked to show itself, and none started.
    QCOMPARE(m_session->findWindow(Caption), 0ull);
    if (clockRuns)
        QCOMPARE(m_processes.front()->state(), QProcess::Running);
}

QTEST_GUILESS_MAIN(SecondStartTest)
#include "secondstart_test.moc"
