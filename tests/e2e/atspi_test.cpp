// The running program as a screen reader reads it: over AT-SPI, on a private X server with its
// own D-Bus session and accessibility bus, the time faked by libfaketime. When AT-SPI cannot be
// reached the test fails and says why.
#include "app/digitaleuhrform.h"
#include "tests/e2e/xsession.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

namespace {

constexpr int BoundMs = 20000;
const QString Day = QStringLiteral("2026-12-16");

void writeFile(const QString &path, const QByteArray &text)
{
    QVERIFY(QDir().mkpath(QFileInfo(path).absolutePath()));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(text), text.size());
}

// The reader's lines that start with the given word, without it.
QStringList linesOf(const QString &output, const QString &word)
{
    QStringList found;
    for (const QString &line : output.split(u'\n')) {
        if (line.startsWith(word + u' '))
            found << line.mid(word.size() + 1);
    }
    return found;
}

// The tree line "depth|role|name|description|states" of the first object with this role and name.
QStringList treeEntry(const QStringList &tree, const QString &role, const QString &name)
{
    for (const QString &line : tree) {
        const QStringList fields = line.split(u'|');
        if (fields.size() == 5 && fields[1] == role && fields[2] == name)
            return fields;
    }
    return {};
}

} // namespace

class AtSpiTest : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void screenReaderReadsPanelAndMenus();
    void practiceQuestionReadLampByLamp();

private:
    // Starts the clock with the settings, read by screen readers; libfaketime, where given, holds
    // its time as the file says.
    void startClock(const QByteArray &settings, const QString &timestampFile = QString());
    // Runs a reader script with the arguments; its standard output once it succeeded.
    QString runReader(const QString &script, const QStringList &arguments);
    // For the clock and the readers: this session's display and buses, and the clock's settings.
    QProcessEnvironment accessibleEnvironment() const;

    std::unique_ptr<XSession> m_session;
    QProcess m_sessionBus;
    QProcess m_clock;
    QString m_busAddress;
    QTemporaryDir m_dir;
};

void AtSpiTest::init()
{
    m_session = std::make_unique<XSession>();
    QVERIFY2(m_session->isReady(), qPrintable(m_session->failure()));

    // A session bus of our own; the accessibility bus is started from it on first use
    // (at-spi2-core's bus launcher).
    m_sessionBus.start(
        QStringLiteral("dbus-daemon"),
        {QStringLiteral("--session"), QStringLiteral("--nofork"), QStringLiteral("--print-address")});
    QByteArray address;
    const QDeadlineTimer deadline(BoundMs);
    while (!address.contains('\n') && !deadline.hasExpired() &&
           m_sessionBus.waitForReadyRead(int(deadline.remainingTime())))
        address += m_sessionBus.readAllStandardOutput();
    QVERIFY2(address.contains('\n'),
             qPrintable(QStringLiteral("AT-SPI cannot run: no D-Bus session bus (dbus-daemon: %1 %2)")
                            .arg(m_sessionBus.errorString(),
                                 QString::fromLocal8Bit(m_sessionBus.readAllStandardError()))));
    m_busAddress = QString::fromLatin1(address.trimmed());
}

void AtSpiTest::cleanup()
{
    for (QProcess *process : {&m_clock, &m_sessionBus}) {
        if (process->state() == QProcess::NotRunning)
            continue;
        process->terminate();
        if (!process->waitForFinished(5000))
            process->kill();
        process->waitForFinished(5000);
    }
    m_session.reset();
}

QProcessEnvironment AtSpiTest::accessibleEnvironment() const
{
    QProcessEnvironment env = m_session->environment();
    env.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), m_busAddress);
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), m_dir.filePath(QStringLiteral("config")));
    env.insert(QStringLiteral("QT_LINUX_ACCESSIBILITY_ALWAYS_ON"), QStringLiteral("1"));
    // The readers' shared module is imported from the checkout, which stays as it is.
    env.insert(QStringLiteral("PYTHONDONTWRITEBYTECODE"), QStringLiteral("1"));
    return env;
}

void AtSpiTest::startClock(const QByteArray &settings, const QString &timestampFile)
{
    writeFile(m_dir.filePath(QStringLiteral("config/zentiq/INIFILE.INI")), settings);
    QProcessEnvironment clockEnv = accessibleEnvironment();
    if (!timestampFile.isEmpty()) {
        const QString libfaketime = QStringLiteral(ZENTIQ_LIBFAKETIME);
        QVERIFY2(QFileInfo::exists(libfaketime),
                 qPrintable(QStringLiteral("libfaketime not found (%1); install faketime").arg(libfaketime)));
        clockEnv.insert(QStringLiteral("LD_PRELOAD"), libfaketime);
        clockEnv.insert(QStringLiteral("FAKETIME_TIMESTAMP_FILE"), timestampFile);
        clockEnv.insert(QStringLiteral("FAKETIME_NO_CACHE"), QStringLiteral("1"));
        // Timers run on the monotonic clock, which keeps going.
        clockEnv.insert(QStringLiteral("FAKETIME_DONT_FAKE_MONOTONIC"), QStringLiteral("1"));
    }
    m_clock.setProcessEnvironment(clockEnv);
    m_clock.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    m_clock.start(QStringLiteral(ZENTIQ_EXECUTABLE), {});
    QVERIFY(m_clock.waitForStarted(BoundMs));
}

QString AtSpiTest::runReader(const QString &script, const QStringList &arguments)
{
    QProcess reader;
    reader.setProcessEnvironment(accessibleEnvironment());
    reader.start(QStringLiteral("/usr/bin/python3"), QStringList{script} + arguments);
    if (!reader.waitForStarted(BoundMs)) {
        QTest::qFail(
            qPrintable(QStringLiteral("AT-SPI cannot be read: /usr/bin/python3: ") + reader.errorString()),
            __FILE__, __LINE__);
        return {};
    }
    if (!reader.waitForFinished(3 * BoundMs)) {
        QTest::qFail("the AT-SPI reader did not finish", __FILE__, __LINE__);
        return {};
    }
    const QString output = QString::fromUtf8(reader.readAllStandardOutput());
    if (reader.exitStatus() != QProcess::NormalExit || reader.exitCode() != 0) {
        QTest::qFail(qPrintable(QStringLiteral("AT-SPI could not be read:\n") + output +
                                QString::fromLocal8Bit(reader.readAllStandardError())),
                     __FILE__, __LINE__);
        return {};
    }
    return output;
}

void AtSpiTest::screenReaderReadsPanelAndMenus()
{
    // libfaketime reads the time from this file at every clock reading, so the reader can step it.
    const QString timestamp = m_dir.filePath(QStringLiteral("faketime"));
    writeFile(timestamp, (Day + QStringLiteral(" 12:34:56\n")).toLatin1());
    startClock("[Common]\r\nStyle=3\r\n", timestamp);
    if (QTest::currentTestFailed())
        return;

    // Reads the tree at 12:34:56, then steps the time across a minute while listening.
    const QString output =
        runReader(QStringLiteral(ZENTIQ_ATSPI_READER),
                  {QStringLiteral("zentiq"), timestamp, Day, QStringLiteral("12:34:56"),
                   QStringLiteral("12:34:57"), QStringLiteral("12:34:58"), QStringLiteral("12:34:59"),
                   QStringLiteral("12:35:00"), QStringLiteral("12:35:01"), QStringLiteral("12:35:02")});
    if (QTest::currentTestFailed())
        return;

    const QStringList tree = linesOf(output, QStringLiteral("TREE"));
    const QStringList panel = treeEntry(tree, QStringLiteral("panel"), QStringLiteral("12:34:56"));
    QVERIFY2(!panel.isEmpty(), qPrintable(QStringLiteral("no panel reads 12:34:56:\n") + tree.join(u'\n')));
    QCOMPARE(panel[3], QStringLiteral("Binary digits: hour, minute and second each as eight binary digits"));
    QVERIFY2(panel[4].contains(QLatin1String("showing")), qPrintable(panel[4]));

    const QStringList about = treeEntry(tree, QStringLiteral("menu item"), QStringLiteral("About"));
    QVERIFY2(!about.isEmpty(), qPrintable(QStringLiteral("no About item:\n") + tree.join(u'\n')));
    QVERIFY2(about[4].contains(QLatin1String("enabled")) && about[4].contains(QLatin1String("showing")),
             qPrintable(about[4]));
    // The hidden item: enabled as its command, never showing.
    const QStringList hidden = treeEntry(tree, QStringLiteral("menu item"), QStringLiteral("Style #6"));
    QVERIFY2(!hidden.isEmpty(), qPrintable(tree.join(u'\n')));
    QVERIFY2(hidden[4].contains(QLatin1String("enabled")) && !hidden[4].contains(QLatin1String("visible")),
             qPrintable(hidden[4]));

    // Five new seconds, one of them a new minute: the panel announced the time once.
    QCOMPARE(linesOf(output, QStringLiteral("ANNOUNCED")), QStringList{QStringLiteral("12:35:00")});
}

void AtSpiTest::practiceQuestionReadLampByLamp()
{
    startClock("[Common]\r\nStyle=2\r\n");
    if (QTest::currentTestFailed())
        return;
    const qulonglong window =
        m_session->waitForWindow(QStringLiteral("The time in binary notation ..."), BoundMs);
    QVERIFY(window);
    // This session has no notification area.
    QVERIFY(m_session->chooseFromContextMenu(
        window, QStringLiteral("zentiq"),
        contextMenuKeyboardStops({"mnuContextTrayIcon", "mnuContextClickThrough"}),
        QStringLiteral("mnuContextPractice"), BoundMs));

    const QString output =
        runReader(QStringLiteral(ZENTIQ_ATSPI_PRACTICE),
                  {QStringLiteral("zentiq"), QStringLiteral("Practise reading the clock")});
    if (QTest::currentTestFailed())
        return;
    // Every lamp of style 2 is heard with its field, weight and state.
    const QStringList lamps = linesOf(output, QStringLiteral("LAMP"));
    QVERIFY2(lamps.size() == 17, qPrintable(lamps.join(u'\n')));
    const QStringList answer = linesOf(output, QStringLiteral("ANSWER"));
    QCOMPARE(answer.size(), 1);
    // Nothing else gives the time away, whole or in part.
    const QStringList parts = answer.first().split(u':');
    for (const QString &told : linesOf(output, QStringLiteral("TOLD"))) {
        const QStringList fields = told.split(u'|');
        QVERIFY2(!told.contains(answer.first()) && !parts.contains(fields.value(1)) &&
                     !parts.contains(fields.value(2)),
                 qPrintable(told));
    }

    const QStringList verdicts = linesOf(output, QStringLiteral("VERDICT"));
    QCOMPARE(verdicts.size(), 2);
    QCOMPARE(verdicts[0], QStringLiteral("Right! Here is the next one."));
    // Nothing written: the working of the hours and the minutes.
    QVERIFY2(verdicts[1].startsWith(QStringLiteral("Not quite. This is how it reads: / Hours: ")) &&
                 verdicts[1].count(QStringLiteral("; you wrote nothing")) == 2,
             qPrintable(verdicts[1]));
    // Each verdict was announced as it showed.
    QCOMPARE(linesOf(output, QStringLiteral("ANNOUNCED")), verdicts);
    QFile settings(m_dir.filePath(QStringLiteral("config/zentiq/INIFILE.INI")));
    QVERIFY(settings.open(QIODevice::ReadOnly));
    QVERIFY(settings.readAll().contains("PracticeBest2=1\r\n"));
}

QTEST_GUILESS_MAIN(AtSpiTest)
#include "atspi_test.moc"
