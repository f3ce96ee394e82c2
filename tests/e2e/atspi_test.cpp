// The running program as a screen reader reads it: over AT-SPI, on a private X server with its
// own D-Bus session and accessibility bus, the time faked by libfaketime. When AT-SPI cannot be
// reached the test fails and says why.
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

private:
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

void AtSpiTest::screenReaderReadsPanelAndMenus()
{
    const QString libfaketime = QStringLiteral(ZENTIQ_LIBFAKETIME);
    QVERIFY2(QFileInfo::exists(libfaketime),
             qPrintable(QStringLiteral("libfaketime not found (%1); install faketime").arg(libfaketime)));
    const QString config = m_dir.filePath(QStringLiteral("config"));
    writeFile(config + QStringLiteral("/zentiq/INIFILE.INI"), "[Common]\r\nStyle=3\r\n");
    // libfaketime reads the time from this file at every clock reading, so the reader can step it.
    const QString timestamp = m_dir.filePath(QStringLiteral("faketime"));
    writeFile(timestamp, (Day + QStringLiteral(" 12:34:56\n")).toLatin1());

    QProcessEnvironment env = m_session->environment();
    env.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), m_busAddress);
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), config);
    env.insert(QStringLiteral("QT_LINUX_ACCESSIBILITY_ALWAYS_ON"), QStringLiteral("1"));
    QProcessEnvironment clockEnv = env;
    clockEnv.insert(QStringLiteral("LD_PRELOAD"), libfaketime);
    clockEnv.insert(QStringLiteral("FAKETIME_TIMESTAMP_FILE"), timestamp);
    clockEnv.insert(QStringLiteral("FAKETIME_NO_CACHE"), QStringLiteral("1"));
    // Timers run on the monotonic clock, which keeps going.
    clockEnv.insert(QStringLiteral("FAKETIME_DONT_FAKE_MONOTONIC"), QStringLiteral("1"));
    m_clock.setProcessEnvironment(clockEnv);
    m_clock.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    m_clock.start(QStringLiteral(ZENTIQ_EXECUTABLE), {});
    QVERIFY(m_clock.waitForStarted(BoundMs));

    // Reads the tree at 12:34:56, then steps the time across a minute while listening.
    QProcess reader;
    reader.setProcessEnvironment(env);
    reader.start(QStringLiteral("/usr/bin/python3"),
                 {QStringLiteral(ZENTIQ_ATSPI_READER), QStringLiteral("zentiq"), timestamp, Day,
                  QStringLiteral("12:34:56"), QStringLiteral("12:34:57"), QStringLiteral("12:34:58"),
                  QStringLiteral("12:34:59"), QStringLiteral("12:35:00"), QStringLiteral("12:35:01"),
                  QStringLiteral("12:35:02")});
    QVERIFY2(reader.waitForStarted(BoundMs),
             qPrintable(QStringLiteral("AT-SPI cannot be read: /usr/bin/python3: ") + reader.errorString()));
    QVERIFY2(reader.waitForFinished(3 * BoundMs), "the AT-SPI reader did not finish");
    const QString output = QString::fromUtf8(reader.readAllStandardOutput());
    const QString failure = output + QString::fromLocal8Bit(reader.readAllStandardError());
    QVERIFY2(reader.exitStatus() == QProcess::NormalExit && reader.exitCode() == 0,
             qPrintable(QStringLiteral("AT-SPI could not be read:\n") + failure));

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

QTEST_GUILESS_MAIN(AtSpiTest)
#include "atspi_test.moc"
