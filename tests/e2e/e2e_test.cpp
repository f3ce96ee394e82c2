// The real program on a private X server with a window manager, driven from outside.
#include "app/digitaleuhrform.h"
#include "styles/lamp.h"
#include "styles/notations.h"
#include "styles/style1panel.h"
#include "tests/e2e/xsession.h"
#include "tests/support/otheruser.h"
#include "tests/translations/catalogue.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QImage>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>

#include <functional>
#include <optional>

#include <csignal>
#include <sys/stat.h>
#include <unistd.h>

namespace {

const QString Caption = QStringLiteral("The time in binary notation ...");
constexpr int WindowTimeoutMs = 20000;
const QRect Screen(0, 0, 1280, 1024); // the session's one screen
// That screen's one monitor, as the place is stored with it after Top and Left.
const QByteArray SessionMonitor =
    "Screen=screen\r\nScreenLeft=0\r\nScreenTop=0\r\nScreenWidth=1280\r\nScreenHeight=1024\r\n";
// A time without "@" stands still: local time, as the clock shows it.
const QByteArray FrozenTime = "2026-12-15 12:34:56";

// The program under test: the build's own, unless the test command runs a copy from elsewhere.
QString clockProgram()
{
    return qEnvironmentVariable("ZENTIQ_TEST_PROGRAM", QStringLiteral(ZENTIQ_EXECUTABLE));
}

QString describe(const QRect &frame)
{
    return QStringLiteral("frame from %1,%2 to %3,%4")
        .arg(frame.left())
        .arg(frame.top())
        .arg(frame.right())
        .arg(frame.bottom());
}

QByteArray fileText(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A lamp of the style 1 panel: the digit of the time it shows ("Hour1", the hours' tens), its
// weight in that digit, and its centre in the panels' area below the menu bar.
struct DigitLamp
{
    QString digit;
    int weight;
    QPoint centre;
};

// The style 1 panel's lamps where the program lays them out at the size.
QList<DigitLamp> style1Lamps(int percent)
{
    QWidget window;
    Style1Panel panel(&window);
    panel.setSizePercent(percent);
    const QPoint panelAt = *styleLayout(1, percent).panels[0].topLeft;
    // rbtMinute24: the minutes' ones digit (2; 1 is the tens), weight 4.
    static const QRegularExpression name(QStringLiteral("^rbt(Hour|Minute|Second)([12])([1248])$"));
    QList<DigitLamp> lamps;
    for (const LampButton *lamp : panel.findChildren<LampButton *>()) {
        const QRegularExpressionMatch match = name.match(lamp->objectName());
        if (match.hasMatch())
            lamps.append({match.captured(1) + match.captured(2), match.captured(3).toInt(),
                          panelAt + lamp->mapTo(&panel, lamp->rect().center())});
    }
    return lamps;
}

// The design's lit lamp is red; the unlit one is dark grey on a black panel.
bool isLit(QRgb pixel)
{
    return qRed(pixel) >= 160 && qGreen(pixel) < 96 && qBlue(pixel) < 96;
}

// The time that the lamps show in a picture of the panels' area, as "12:34:56": each digit the sum
// of the weights of its lit lamps.
QString timeShownBy(const QImage &panels, const QList<DigitLamp> &lamps)
{
    QHash<QString, int> digits;
    for (const DigitLamp &lamp : lamps) {
        if (panels.valid(lamp.centre) && isLit(panels.pixel(lamp.centre)))
            digits[lamp.digit] += lamp.weight;
    }
    const auto number = [&](const QString &unit) {
        return QStringLiteral("%1%2").arg(digits.value(unit + u'1')).arg(digits.value(unit + u'2'));
    };
    return number(QStringLiteral("Hour")) + u':' + number(QStringLiteral("Minute")) + u':' +
           number(QStringLiteral("Second"));
}

bool isNamedPipe(const QString &path)
{
    struct stat info = {};
    return ::lstat(QFile::encodeName(path).constData(), &info) == 0 && S_ISFIFO(info.st_mode);
}

} // namespace

class EndToEndTest : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void firstStartStoresStyleAndCloseStoresPosition();
    void opensAtStoredPositionInStoredStyle();
    void menuClickChangesStyle();
    void lampsAtDoubleSizeShowTheTime();
    void ctrlAndTheWheelStepTheSize_data();
    void ctrlAndTheWheelStepTheSize();
    void sizeTooLargeForTheScreenShowsTheLargestThatFits();
    void stayOnTopKeepsWindowAbove();
    void notificationIconShowsHidesAndQuits();
    void withoutNotificationAreaTheWindowShows();
    void trayCommandFollowsTheNotificationArea();
    void offScreenStoredPositionOpensOnScreen();
    void styleChangedWhileHiddenComesBackOnScreen_data();
    void styleChangedWhileHiddenComesBackOnScreen();
    void placeIsKeptWithoutAClose_data();
    void placeIsKeptWithoutAClose();
    void placeFollowsItsMonitor_data();
    void placeFollowsItsMonitor();
    void readOnlySettingsStillShowTheClock_data();
    void readOnlySettingsStillShowTheClock();
    void namedPipeNeitherWaitedOnNorReplaced();
    void noDisplayGivesOneLine_data();
    void noDisplayGivesOneLine();
    void startsInTheUsersLanguage_data();
    void startsInTheUsersLanguage();
    void runWithoutADisplayTakesAScreenshot_data();
    void runWithoutADisplayTakesAScreenshot();

private:
    // Starts the clock and waits until its window is mapped; returns the window id. With a time
    // (FrozenTime), libfaketime holds the clock's time there.
    qulonglong startClock(const QByteArray &frozenAt = {});
    // Starts the clock with its settings in m_config, without waiting.
    bool launchClock(const QByteArray &frozenAt = {});
    // Starts the command (program and arguments) in that environment, without waiting.
    bool launch(QStringList command, const QProcessEnvironment &env, const QString &workingFolder = {});
    // Closes every message box of the clock's, as a user would, until the condition holds.
    int answerMessagesUntil(const std::function<bool()> &condition);
    void closeClock(qulonglong window);
    // Goes down the context menu to "Show in the notification area" as if it were offered and
    // presses Return: true when that took it, false when the arrow keys passed over it to "Lamp
    // colour", whose submenu opened (and is closed again); none when the menus did not answer.
    std::optional<bool> trayCommandTaken(qulonglong window);
    // The window's frame on the screen: from the frame's outer corner to the client's far one.
    QRect frameOf(qulonglong window) const;
    QString settingsFile() const { return m_config->filePath(QStringLiteral("zentiq/INIFILE.INI")); }
    void writeSettings(const QByteArray &text);

    std::unique_ptr<XSession> m_session;
    std::unique_ptr<QTemporaryDir> m_config;
    std::unique_ptr<QProcess> m_clock;
};

void EndToEndTest::init()
{
    m_session = std::make_unique<XSession>();
    QVERIFY2(m_session->isReady(), qPrintable(m_session->failure()));
    m_config = std::make_unique<QTemporaryDir>();
}

void EndToEndTest::cleanup()
{
    if (m_clock && m_clock->state() != QProcess::NotRunning) {
        m_clock->kill();
        m_clock->waitForFinished(5000);
    }
    m_clock.reset();
    m_session.reset();
}

qulonglong EndToEndTest::startClock(const QByteArray &frozenAt)
{
    return launchClock(frozenAt) ? m_session->waitForWindow(Caption, WindowTimeoutMs) : 0;
}

bool EndToEndTest::launchClock(const QByteArray &frozenAt)
{
    QProcessEnvironment env = m_session->environment();
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), m_config->path());
    if (!frozenAt.isEmpty()) {
        env.insert(QStringLiteral("LD_PRELOAD"), QStringLiteral(ZENTIQ_LIBFAKETIME));
        env.insert(QStringLiteral("FAKETIME"), QString::fromLatin1(frozenAt));
        // Timers run on the monotonic clock, which keeps going.
        env.insert(QStringLiteral("FAKETIME_DONT_FAKE_MONOTONIC"), QStringLiteral("1"));
    }
    return launch({clockProgram()}, env);
}

bool EndToEndTest::launch(QStringList command, const QProcessEnvironment &env, const QString &workingFolder)
{
    m_clock = std::make_unique<QProcess>();
    m_clock->setProcessEnvironment(env);
    m_clock->setWorkingDirectory(workingFolder);
    m_clock->setProcessChannelMode(QProcess::ForwardedErrorChannel);
    m_clock->start(command.takeFirst(), command);
    return m_clock->waitForStarted(5000);
}

void EndToEndTest::closeClock(qulonglong window)
{
    // As the title bar's close button does: the window manager sends WM_DELETE_WINDOW.
    m_session->run(QStringLiteral("wmctrl"),
                   {QStringLiteral("-i"), QStringLiteral("-c"), QString::number(window)});
    QVERIFY(m_clock->waitForFinished(WindowTimeoutMs));
    QCOMPARE(m_clock->exitStatus(), QProcess::NormalExit);
    QCOMPARE(m_clock->exitCode(), 0);
}

QRect EndToEndTest::frameOf(qulonglong window) const
{
    return QRect(m_session->frameTopLeft(window), m_session->clientGeometry(window).bottomRight());
}

void EndToEndTest::writeSettings(const QByteArray &text)
{
    QVERIFY(QDir(m_config->path()).mkpath(QStringLiteral("zentiq")));
    QFile file(settingsFile());
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(text);
}

void EndToEndTest::firstStartStoresStyleAndCloseStoresPosition()
{
    const qulonglong window = startClock();
    QVERIFY2(window, "no window with the caption appeared");
    QTRY_COMPARE_WITH_TIMEOUT(m_session->clientGeometry(window).width(), styleClientSize(StyleAll).width(),
                              WindowTimeoutMs);
    const int menuBarHeight = m_session->clientGeometry(window).height() - styleClientSize(StyleAll).height();
    QVERIFY2(menuBarHeight >= 15 && menuBarHeight <= 40, qPrintable(QString::number(menuBarHeight)));
    QTRY_COMPARE_WITH_TIMEOUT(fileText(settingsFile()), QByteArray("[Common]\r\nStyle=999\r\n"),
                              WindowTimeoutMs);

    const QPoint corner = m_session->frameTopLeft(window);
    closeClock(window);
    const QByteArray expected = QStringLiteral("[Common]\r\nStyle=999\r\nTop=%1\r\nLeft=%2\r\n")
                                    .arg(corner.y())
                                    .arg(corner.x())
                                    .toLatin1() +
                                SessionMonitor;
    QCOMPARE(fileText(settingsFile()), expected);

    // Started again and closed without being moved, it stays exactly where it was.
    const qulonglong again = startClock();
    QVERIFY(again);
    QTRY_COMPARE_WITH_TIMEOUT(m_session->clientGeometry(again).width(), styleClientSize(StyleAll).width(),
                              WindowTimeoutMs);
    QCOMPARE(m_session->frameTopLeft(again), corner);
    closeClock(again);
    QCOMPARE(fileText(settingsFile()), expected);
}

void EndToEndTest::opensAtStoredPositionInStoredStyle()
{
    writeSettings("[Common]\r\nStyle=3\r\nTop=200\r\nLeft=300\r\n");
    const qulonglong window = startClock();
    QVERIFY(window);
    QTRY_COMPARE_WITH_TIMEOUT(m_session->clientGeometry(window).width(), 168, WindowTimeoutMs);
    QCOMPARE(m_session->frameTopLeft(window), QPoint(300, 200));
    const int menuBarHeight = m_session->clientGeometry(window).height() - 128;
    QVERIFY2(menuBarHeight >= 15 && menuBarHeight <= 40, qPrintable(QString::number(menuBarHeight)));
    closeClock(window);
    QCOMPARE(fileText(settingsFile()),
             QByteArray("[Common]\r\nStyle=3\r\nTop=200\r\nLeft=300\r\n") + SessionMonitor);
}

void EndToEndTest::menuClickChangesStyle()
{
    const qulonglong window = startClock();
    QVERIFY(window);
    QTRY_COMPARE_WITH_TIMEOUT(m_session->clientGeometry(window).width(), styleClientSize(StyleAll).width(),
                              WindowTimeoutMs);
    const QRect client = m_session->clientGeometry(window);
    const int menuBarHeight = client.height() - styleClientSize(StyleAll).height();

    // Open "Style" at the left of the menu bar, then click its first item, "Style #1".
    const auto click = [&](QPoint at) {
        m_session->run(QStringLiteral("xdotool"),
                       {QStringLiteral("mousemove"), QString::number(at.x()), QString::number(at.y()),
                        QStringLiteral("click"), QStringLiteral("1")});
    };
    const int before = m_session->visibleWindows(QStringLiteral("zentiq"));
    click(client.topLeft() + QPoint(18, menuBarHeight / 2));
    QTRY_VERIFY_WITH_TIMEOUT(m_session->visibleWindows(QStringLiteral("zentiq")) > before,
                             WindowTimeoutMs); // the menu is open

    QElapsedTimer change;
    change.start();
    click(client.topLeft() + QPoint(30, menuBarHeight + 12));
    QTRY_COMPARE_WITH_TIMEOUT(m_session->clientGeometry(window).size(), QSize(237, 168 + menuBarHeight),
                              WindowTimeoutMs);
    qInfo("style change from all styles to style 1 took %lld ms", change.elapsed());
    QTRY_COMPARE_WITH_TIMEOUT(fileText(settingsFile()), QByteArray("[Common]\r\nStyle=1\r\n"),
                              WindowTimeoutMs);
    closeClock(window);
}

void EndToEndTest::lampsAtDoubleSizeShowTheTime()
{
    QVERIFY2(QFileInfo::exists(QStringLiteral(ZENTIQ_LIBFAKETIME)),
             "libfaketime not found (" ZENTIQ_LIBFAKETIME "); install faketime");
    constexpr int Percent = 200;
    const QSize panels = styleClientSize(1, Percent);
    QCOMPARE(panels, 2 * styleClientSize(1));
    const QList<DigitLamp> lamps = style1Lamps(Percent);
    QCOMPARE(lamps.size(), 2 + 4 + 3 + 4 + 3 + 4); // a lamp for each bit of each digit

    writeSettings(QStringLiteral("[Common]\r\nStyle=1\r\nSize=%1\r\n").arg(Percent).toLatin1());
    const qulonglong window = startClock(FrozenTime);
    QVERIFY(window);
    QTRY_COMPARE_WITH_TIMEOUT(m_session->clientGeometry(window).width(), panels.width(), WindowTimeoutMs);
    const int menuBarHeight = m_session->clientGeometry(window).height() - panels.height();
    QVERIFY2(menuBarHeight >= 15 && menuBarHeight <= 40, qPrintable(QString::number(menuBarHeight)));

    const QString expected = QString::fromLatin1(FrozenTime.right(8));
    QImage pixels;
    QString shown;
    if (!QTest::qWaitFor(
            [&] {
                pixels = m_session->panelArea(window, panels.height(), WindowTimeoutMs);
                return (shown = timeShownBy(pixels, lamps)) == expected;
            },
            WindowTimeoutMs)) {
        const QString picture = QDir::temp().filePath(QStringLiteral("e2e_size%1_panels.png").arg(Percent));
        pixels.save(picture);
        QFAIL(qPrintable(QStringLiteral("the lamps read %1, not %2; the panels as shown: %3")
                             .arg(shown, expected, picture)));
    }
    closeClock(window);
}

void EndToEndTest::ctrlAndTheWheelStepTheSize_data()
{
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("button"); // X's wheel: 4 turns it up, 5 down
    QTest::addColumn<int>("to");
    QTest::newRow("down from 200 %") << 200 << 5 << 150;
    QTest::newRow("up from 100 %") << 100 << 4 << 125;
}

void EndToEndTest::ctrlAndTheWheelStepTheSize()
{
    QFETCH(int, from);
    QFETCH(int, button);
    QFETCH(int, to);
    writeSettings(QStringLiteral("[Common]\r\nStyle=1\r\nSize=%1\r\n").arg(from).toLatin1());
    const qulonglong window = startClock();
    QVERIFY(window);
    QTRY_COMPARE_WITH_TIMEOUT(m_session->clientGeometry(window).width(), styleClientSize(1, from).width(),
                              WindowTimeoutMs);
    const QRect client = m_session->clientGeometry(window);
    const int menuBarHeight = client.height() - styleClientSize(1, from).height();
    QVERIFY2(menuBarHeight >= 15 && menuBarHeight <= 40, qPrintable(QString::number(menuBarHeight)));

    // One notch with Ctrl held and the pointer over the panels.
    const QPoint panels = client.center() + QPoint(0, menuBarHeight / 2);
    m_session->run(QStringLiteral("xdotool"),
                   {QStringLiteral("windowactivate"), QStringLiteral("--sync"), QString::number(window)});
    m_session->run(QStringLiteral("xdotool"),
                   {QStringLiteral("mousemove"), QString::number(panels.x()), QString::number(panels.y()),
                    QStringLiteral("keydown"), QStringLiteral("ctrl"), QStringLiteral("click"),
                    QString::number(button), QStringLiteral("keyup"), QStringLiteral("ctrl")});
    const QByteArray stored = QStringLiteral("Size=%1\r\n").arg(to).toLatin1();
    QTRY_VERIFY2_WITH_TIMEOUT(fileText(settingsFile()).contains(stored), fileText(settingsFile()).constData(),
                              WindowTimeoutMs);
    QTRY_COMPARE_WITH_TIMEOUT(m_session->clientGeometry(window).size(),
                              styleClientSize(1, to) + QSize(0, menuBarHeight), WindowTimeoutMs);
    closeClock(window);
    // One notch, one step.
    QVERIFY2(fileText(settingsFile()).contains(stored), fileText(settingsFile()).constData());
}

void EndToEndTest::sizeTooLargeForTheScreenShowsTheLargestThatFits()
{
    constexpr int Chosen = 300;
    const auto beyondScreen = [](QSize size) {
        return size.width() > Screen.width() || size.height() > Screen.height();
    };
    QVERIFY(beyondScreen(styleClientSize(StyleAll, Chosen)));
    writeSettings(QStringLiteral("[Common]\r\nStyle=999\r\nSize=%1\r\n").arg(Chosen).toLatin1());
    const qulonglong window = startClock();
    QVERIFY(window);

    // The size whose panels the client holds below a menu bar.
    const auto shownSize = [&]() -> std::optional<int> {
        const QSize client = m_session->clientGeometry(window).size();
        for (const int percent : SizeSteps) {
            const QSize panels = styleClientSize(StyleAll, percent);
            const int menuBarHeight = client.height() - panels.height();
            if (client.width() == panels.width() && menuBarHeight >= 15 && menuBarHeight <= 40)
                return percent;
        }
        return std::nullopt;
    };
    std::optional<int> shown;
    QTRY_VERIFY_WITH_TIMEOUT((shown = shownSize()).has_value(), WindowTimeoutMs);
    QVERIFY2(*shown >= DesignSize && *shown < Chosen, qPrintable(QString::number(*shown)));
    const QRect frame = frameOf(window);
    QVERIFY2(Screen.contains(frame), qPrintable(describe(frame)));
    // The next size up would not fit, even with the frame's right and bottom edges left out.
    const int next = largerSize(*shown);
    QVERIFY2(beyondScreen(frame.size() + styleClientSize(StyleAll, next) - styleClientSize(StyleAll, *shown)),
             qPrintable(QStringLiteral("shown at %1 %, but %2 % would fit").arg(*shown).arg(next)));

    // The choice stays for a larger screen.
    closeClock(window);
    const QByteArray stored = fileText(settingsFile());
    QVERIFY2(stored.contains(QStringLiteral("Size=%1\r\n").arg(Chosen).toLatin1()), stored.constData());
}

void EndToEndTest::stayOnTopKeepsWindowAbove()
{
    // This session has no notification area.
    const auto chooseStayOnTop = [&](qulonglong window) {
        return m_session->chooseFromContextMenu(
            window, QStringLiteral("zentiq"),
            contextMenuKeyboardStops({"mnuContextTrayIcon", "mnuContextClickThrough"}),
            QStringLiteral("mnuContextStayOnTop"), WindowTimeoutMs);
    };

    qulonglong window = startClock();
    QVERIFY(window);
    QTRY_COMPARE_WITH_TIMEOUT(m_session->clientGeometry(window).width(), styleClientSize(StyleAll).width(),
                              WindowTimeoutMs);
    const QRect client = m_session->clientGeometry(window);
    QVERIFY(!m_session->keptAbove(window));

    QVERIFY(chooseStayOnTop(window));
    // The window is made anew, so it is looked up again by its caption.
    QTRY_VERIFY_WITH_TIMEOUT((window = m_session->findWindow(Caption)) && m_session->keptAbove(window),
                             WindowTimeoutMs);
    QTRY_COMPARE_WITH_TIMEOUT(m_session->clientGeometry(window), client, WindowTimeoutMs);
    QTRY_COMPARE_WITH_TIMEOUT(fileText(settingsFile()),
                              QByteArray("[Common]\r\nStyle=999\r\nStayOnTop=1\r\n"), WindowTimeoutMs);
    closeClock(window);

    // The next start keeps the window on top from the first moment.
    window = startClock();
    QVERIFY(window);
    QTRY_VERIFY_WITH_TIMEOUT(m_session->keptAbove(window), WindowTimeoutMs);
    QTRY_COMPARE_WITH_TIMEOUT(m_session->clientGeometry(window), client, WindowTimeoutMs);

    QVERIFY(chooseStayOnTop(window));
    QTRY_VERIFY_WITH_TIMEOUT((window = m_session->findWindow(Caption)) && !m_session->keptAbove(window),
                             WindowTimeoutMs);
    QTRY_COMPARE_WITH_TIMEOUT(m_session->clientGeometry(window), client, WindowTimeoutMs);
    QTRY_VERIFY_WITH_TIMEOUT(fileText(settingsFile()).contains("StayOnTop=0\r\n"), WindowTimeoutMs);
    closeClock(window);
}

void EndToEndTest::notificationIconShowsHidesAndQuits()
{
    const qulonglong panel = m_session->startNotificationArea(WindowTimeoutMs);
    QVERIFY2(panel, "trayer showed no notification area; scripts/install-deps installs it");

    writeSettings("[Common]\r\nStyle=3\r\nTrayIcon=1\r\n");
    qulonglong window = startClock();
    QVERIFY(window);
    QList<QRect> icons;
    QTRY_VERIFY_WITH_TIMEOUT(!(icons = m_session->embeddedWindows(panel)).isEmpty(), WindowTimeoutMs);
    const QPoint icon = icons.constFirst().center();
    // A second click within a few pixels of the first and soon after it would be a double click,
    // which does not toggle the window.
    const QPoint besideIcon = icon + QPoint(icons.constFirst().width() / 3, 0);

    // A click hides the window in front, the next brings it back.
    const auto shown = [&] { return m_session->findWindow(Caption) != 0; };
    QTRY_VERIFY_WITH_TIMEOUT(shown(), WindowTimeoutMs);
    m_session->run(QStringLiteral("xdotool"),
                   {QStringLiteral("windowactivate"), QStringLiteral("--sync"), QString::number(window)});
    m_session->click(icon);
    QTRY_VERIFY_WITH_TIMEOUT(!shown(), WindowTimeoutMs);
    m_session->click(besideIcon);
    QTRY_VERIFY_WITH_TIMEOUT(shown(), WindowTimeoutMs);

    // Its menu holds the window's commands, and Quit closes as the close button does.
    const QStringList stops = trayMenuKeyboardStops();
    QVERIFY(m_session->chooseFromMenu([&] { m_session->click(icon, 3); }, QStringLiteral("zentiq"), stops,
                                      QStringLiteral("mnuContextStayOnTop"), WindowTimeoutMs));
    QTRY_VERIFY_WITH_TIMEOUT((window = m_session->findWindow(Caption)) && m_session->keptAbove(window),
                             WindowTimeoutMs);
    // Right after the window is made anew for Stay on top, a right click on the icon can go
    // unanswered; another one a moment later opens the menu.
    QVERIFY(m_session->chooseFromMenu([&] { m_session->click(icon, 3); }, QStringLiteral("zentiq"), stops,
                                      QStringLiteral("mnuTrayQuit"), WindowTimeoutMs, 2000));
    QVERIFY(m_clock->waitForFinished(WindowTimeoutMs));
    QCOMPARE(m_clock->exitStatus(), QProcess::NormalExit);
    QCOMPARE(m_clock->exitCode(), 0);
    const QByteArray stored = fileText(settingsFile());
    QVERIFY2(stored.contains("StayOnTop=1\r\n") && stored.contains("Top=") && stored.contains("Left="),
             stored.constData());
}

void EndToEndTest::withoutNotificationAreaTheWindowShows()
{
    writeSettings("[Common]\r\nStyle=3\r\nTrayIcon=1\r\n");
    const qulonglong window = startClock();
    QVERIFY(window);
    QTRY_COMPARE_WITH_TIMEOUT(m_session->clientGeometry(window).width(), 168, WindowTimeoutMs);
    closeClock(window);
    // The choice stays stored for a desktop that has a notification area.
    QVERIFY(fileText(settingsFile()).contains("TrayIcon=1\r\n"));
}

std::optional<bool> EndToEndTest::trayCommandTaken(qulonglong window)
{
    const QString windowClass = QStringLiteral("zentiq");
    const auto shown = [&] { return m_session->visibleWindows(windowClass); };
    const int before = shown();
    const QByteArray stored = fileText(settingsFile());
    m_session->run(QStringLiteral("xdotool"),
                   {QStringLiteral("windowactivate"), QStringLiteral("--sync"), QString::number(window)});
    m_session->run(QStringLiteral("xdotool"), {QStringLiteral("key"), QStringLiteral("Menu")});
    if (!QTest::qWaitFor([&] { return shown() > before; }, WindowTimeoutMs))
        return std::nullopt;
    // The Menu key chooses no item; the first Down takes the first one.
    const QStringList stops = contextMenuKeyboardStops();
    QStringList keys{QStringLiteral("key")};
    for (qsizetype i = 0; i <= stops.indexOf(QStringLiteral("mnuContextTrayIcon")); ++i)
        keys << QStringLiteral("Down");
    m_session->run(QStringLiteral("xdotool"), keys << QStringLiteral("Return"));
    // Taken, the choice is stored (the icon's own window comes or goes too); passed over, the
    // submenu opens beside the menu.
    const auto storedChanged = [&] { return fileText(settingsFile()) != stored; };
    if (!QTest::qWaitFor([&] { return storedChanged() || shown() == before + 2; }, WindowTimeoutMs))
        return std::nullopt;
    if (storedChanged())
        return true;
    m_session->run(QStringLiteral("xdotool"),
                   {QStringLiteral("key"), QStringLiteral("Escape"), QStringLiteral("Escape")});
    if (!QTest::qWaitFor([&] { return shown() == before; }, WindowTimeoutMs))
        return std::nullopt;
    return false;
}

void EndToEndTest::trayCommandFollowsTheNotificationArea()
{
    // The order at login with "Start with the desktop": the clock first, the panel after it, and
    // the icon off.
    qulonglong window = startClock();
    QVERIFY(window);
    QTRY_COMPARE_WITH_TIMEOUT(m_session->clientGeometry(window).width(), styleClientSize(StyleAll).width(),
                              WindowTimeoutMs);
    const std::optional<bool> passedOver = false;
    QCOMPARE(trayCommandTaken(window), passedOver); // no notification area yet
    const qulonglong panel = m_session->startNotificationArea(WindowTimeoutMs);
    QVERIFY2(panel, "trayer showed no notification area; scripts/install-deps installs it");

    // Offered within a few seconds; taken, it shows the icon.
    QElapsedTimer waited;
    waited.start();
    std::optional<bool> offered;
    while ((offered = trayCommandTaken(window)) == passedOver)
        QVERIFY2(waited.elapsed() < 5000, "the command was not offered within 5 s of the notification area");
    QVERIFY2(offered, "the menus did not answer");
    qInfo("offered %lld ms after the notification area's panel showed", waited.elapsed());
    QTRY_VERIFY_WITH_TIMEOUT(!m_session->embeddedWindows(panel).isEmpty(), WindowTimeoutMs);
    QTRY_VERIFY_WITH_TIMEOUT(fileText(settingsFile()).contains("TrayIcon=1\r\n"), WindowTimeoutMs);

    // Off again, and then the area goes: not wanted, the command is withdrawn all the same.
    QCOMPARE(trayCommandTaken(window), std::optional<bool>(true));
    QTRY_VERIFY_WITH_TIMEOUT(m_session->embeddedWindows(panel).isEmpty(), WindowTimeoutMs);
    QVERIFY(m_session->stopNotificationArea(WindowTimeoutMs));
    QCOMPARE(trayCommandTaken(window), passedOver);
    QTRY_VERIFY_WITH_TIMEOUT(fileText(settingsFile()).contains("TrayIcon=0\r\n"), WindowTimeoutMs);
    closeClock(window);
}

void EndToEndTest::offScreenStoredPositionOpensOnScreen()
{
    // As left behind by a monitor that is no longer there.
    writeSettings("[Common]\r\nStyle=2\r\nTop=100000\r\nLeft=100000\r\n");
    const qulonglong window = startClock();
    QVERIFY(window);
    QTRY_COMPARE_WITH_TIMEOUT(m_session->clientGeometry(window).width(), 237, WindowTimeoutMs);
    const QRect frame = frameOf(window);
    QVERIFY2(Screen.contains(frame), qPrintable(describe(frame)));
    closeClock(window);
    // The place it was brought to is the one stored.
    QCOMPARE(fileText(settingsFile()), QStringLiteral("[Common]\r\nStyle=2\r\nTop=%1\r\nLeft=%2\r\n")
                                               .arg(frame.top())
                                               .arg(frame.left())
                                               .toLatin1() +
                                           SessionMonitor);
}

void EndToEndTest::styleChangedWhileHiddenComesBackOnScreen_data()
{
    QTest::addColumn<QByteArray>("settings");
    QTest::addColumn<QString>("command");
    QTest::addColumn<bool>("kept"); // the frame comes back exactly where it stood
    QTest::newRow("a larger style at the default place: where it was")
        << QByteArray("[Common]\r\nStyle=1\r\nTrayIcon=1\r\n") << "mnuContextStyle4" << true;
    QTest::newRow("all styles near the bottom right: on the screen")
        << QByteArray("[Common]\r\nStyle=1\r\nTrayIcon=1\r\nTop=800\r\nLeft=1000\r\n") << "mnuContextViewAll"
        << false;
}

void EndToEndTest::styleChangedWhileHiddenComesBackOnScreen()
{
    QFETCH(QByteArray, settings);
    QFETCH(QString, command);
    QFETCH(bool, kept);
    const qulonglong panel = m_session->startNotificationArea(WindowTimeoutMs);
    QVERIFY2(panel, "trayer showed no notification area; scripts/install-deps installs it");
    writeSettings(settings);
    qulonglong window = startClock();
    QVERIFY(window);
    QTRY_COMPARE_WITH_TIMEOUT(m_session->clientGeometry(window).width(), 237, WindowTimeoutMs);
    QList<QRect> icons;
    QTRY_VERIFY_WITH_TIMEOUT(!(icons = m_session->embeddedWindows(panel)).isEmpty(), WindowTimeoutMs);
    const QPoint icon = icons.constFirst().center();
    const QPoint besideIcon = icon + QPoint(icons.constFirst().width() / 3, 0); // no double click
    const QPoint before = m_session->frameTopLeft(window);

    const auto shown = [&] { return (window = m_session->findWindow(Caption)) != 0; };
    m_session->run(QStringLiteral("xdotool"),
                   {QStringLiteral("windowactivate"), QStringLiteral("--sync"), QString::number(window)});
    m_session->click(icon);
    QTRY_VERIFY_WITH_TIMEOUT(!shown(), WindowTimeoutMs);
    QVERIFY(m_session->chooseFromMenu([&] { m_session->click(icon, 3); }, QStringLiteral("zentiq"),
                                      trayMenuKeyboardStops(), command, WindowTimeoutMs, 2000));
    QTRY_VERIFY_WITH_TIMEOUT(fileText(settingsFile())
                                 .contains(command == QLatin1String("mnuContextStyle4")
                                               ? QByteArray("Style=4\r\n")
                                               : QByteArray("Style=999\r\n")),
                             WindowTimeoutMs);
    m_session->click(besideIcon);
    QTRY_VERIFY_WITH_TIMEOUT(shown(), WindowTimeoutMs);
    QTRY_VERIFY_WITH_TIMEOUT(m_session->clientGeometry(window).width() > 237, WindowTimeoutMs);

    const QRect frame = frameOf(window);
    QVERIFY2(Screen.contains(frame), qPrintable(describe(frame)));
    if (kept)
        QCOMPARE(frame.topLeft(), before);
    closeClock(window);
    const QByteArray stored = fileText(settingsFile());
    QVERIFY2(stored.contains(
                 QStringLiteral("Top=%1\r\nLeft=%2\r\n").arg(frame.top()).arg(frame.left()).toLatin1()),
             stored.constData());
}

void EndToEndTest::placeIsKeptWithoutAClose_data()
{
    QTest::addColumn<int>("signal");
    QTest::newRow("killed once the move has ended") << int(SIGKILL);
    QTest::newRow("terminated right after the move") << int(SIGTERM);
    QTest::newRow("hung up right after the move") << int(SIGHUP);
}

void EndToEndTest::placeIsKeptWithoutAClose()
{
    QFETCH(int, signal);
    writeSettings("[Common]\r\nStyle=2\r\nTop=100\r\nLeft=100\r\n");
    const qulonglong window = startClock();
    QVERIFY(window);
    QTRY_COMPARE_WITH_TIMEOUT(m_session->clientGeometry(window).width(), 237, WindowTimeoutMs);
    QTRY_COMPARE_WITH_TIMEOUT(m_session->frameTopLeft(window), QPoint(100, 100), WindowTimeoutMs);

    // Moved by the window manager, as a drag does.
    m_session->run(QStringLiteral("wmctrl"),
                   {QStringLiteral("-i"), QStringLiteral("-r"), QString::number(window), QStringLiteral("-e"),
                    QStringLiteral("0,400,300,-1,-1")});
    QPoint moved;
    QTRY_VERIFY_WITH_TIMEOUT((moved = m_session->frameTopLeft(window)) != QPoint(100, 100), WindowTimeoutMs);
    const QByteArray expected = QStringLiteral("[Common]\r\nStyle=2\r\nTop=%1\r\nLeft=%2\r\n")
                                    .arg(moved.y())
                                    .arg(moved.x())
                                    .toLatin1() +
                                SessionMonitor;
    if (signal == SIGKILL)
        QTRY_COMPARE_WITH_TIMEOUT(fileText(settingsFile()), expected, WindowTimeoutMs);

    QVERIFY(::kill(pid_t(m_clock->processId()), signal) == 0);
    QVERIFY(m_clock->waitForFinished(WindowTimeoutMs));
    if (signal != SIGKILL) {
        QCOMPARE(m_clock->exitStatus(), QProcess::NormalExit);
        QCOMPARE(m_clock->exitCode(), 0);
    }
    QCOMPARE(fileText(settingsFile()), expected);
}

void EndToEndTest::placeFollowsItsMonitor_data()
{
    QTest::addColumn<QString>("change"); // to the monitors once the clock stands on RIGHT
    QTest::addColumn<QString>("monitorAfter");
    QTest::addColumn<QRect>("areaAfter"); // where that monitor lies then

    const QRect left(0, 0, 1280, 1024);
    const QRect right(1280, 0, 1280, 1024);
    // clang-format off
    QTest::newRow("the place on the second monitor restored") << "none" << "RIGHT" << right;
    QTest::newRow("the monitors swapped: it follows the name") << "swapped" << "RIGHT" << left;
    QTest::newRow("the monitor gone at start: on the primary, whole") << "gone" << "LEFT" << left;
    QTest::newRow("the monitor removed while running: onto the primary") << "removed" << "LEFT" << left;
    // clang-format on
}

void EndToEndTest::placeFollowsItsMonitor()
{
    QFETCH(QString, change);
    QFETCH(QString, monitorAfter);
    QFETCH(QRect, areaAfter);

    // One X screen split into two monitors, which Qt shows the clock as two screens of those
    // names: the names it stores say so.
    m_session.reset();
    m_session = std::make_unique<XSession>(QSize(2560, 1024));
    QVERIFY2(m_session->isReady(), qPrintable(m_session->failure()));
    QVERIFY2(m_session->setMonitor(QStringLiteral("LEFT"), QRect(0, 0, 1280, 1024), true) &&
                 m_session->setMonitor(QStringLiteral("RIGHT"), QRect(1280, 0, 1280, 1024)),
             "xrandr did not split the screen into monitors; it comes with x11-xserver-utils");
    const auto monitorKeys = [](const QString &name, const QRect &area) {
        return QStringLiteral(
                   "Screen=%1\r\nScreenLeft=%2\r\nScreenTop=%3\r\nScreenWidth=%4\r\nScreenHeight=%5\r\n")
            .arg(name)
            .arg(area.x())
            .arg(area.y())
            .arg(area.width())
            .arg(area.height())
            .toLatin1();
    };

    // Moved by the window manager onto RIGHT, the place is stored with that monitor.
    writeSettings("[Common]\r\nStyle=2\r\nTop=100\r\nLeft=100\r\n");
    qulonglong window = startClock();
    QVERIFY(window);
    QTRY_COMPARE_WITH_TIMEOUT(m_session->clientGeometry(window).width(), 237, WindowTimeoutMs);
    QTRY_COMPARE_WITH_TIMEOUT(m_session->frameTopLeft(window), QPoint(100, 100), WindowTimeoutMs);
    m_session->run(QStringLiteral("wmctrl"),
                   {QStringLiteral("-i"), QStringLiteral("-r"), QString::number(window), QStringLiteral("-e"),
                    QStringLiteral("0,1480,300,-1,-1")});
    QPoint moved;
    QTRY_VERIFY_WITH_TIMEOUT((moved = m_session->frameTopLeft(window)) != QPoint(100, 100), WindowTimeoutMs);
    const QRect onRight(1280, 0, 1280, 1024);
    QVERIFY2(onRight.contains(frameOf(window)), qPrintable(describe(frameOf(window))));
    QTRY_VERIFY2_WITH_TIMEOUT(
        fileText(settingsFile()).contains(monitorKeys(QStringLiteral("RIGHT"), onRight)),
        fileText(settingsFile()).constData(), WindowTimeoutMs);

    // Both monitors are as large, so the place relative to the one is the same offset on the other.
    const QPoint expected = moved - onRight.topLeft() + areaAfter.topLeft();
    if (change == QLatin1String("removed")) {
        QVERIFY(m_session->removeMonitor(QStringLiteral("RIGHT")));
        QTRY_COMPARE_WITH_TIMEOUT(m_session->frameTopLeft(window), expected, WindowTimeoutMs);
    } else {
        closeClock(window);
        if (change == QLatin1String("swapped")) {
            QVERIFY(m_session->setMonitor(QStringLiteral("RIGHT"), QRect(0, 0, 1280, 1024)));
            QVERIFY(m_session->setMonitor(QStringLiteral("LEFT"), QRect(1280, 0, 1280, 1024), true));
        } else if (change == QLatin1String("gone")) {
            QVERIFY(m_session->removeMonitor(QStringLiteral("RIGHT")));
        }
        window = startClock();
        QVERIFY(window);
        QTRY_COMPARE_WITH_TIMEOUT(m_session->clientGeometry(window).width(), 237, WindowTimeoutMs);
        QTRY_COMPARE_WITH_TIMEOUT(m_session->frameTopLeft(window), expected, WindowTimeoutMs);
    }
    const QRect frame = frameOf(window);
    QVERIFY2(areaAfter.contains(frame), qPrintable(describe(frame)));
    closeClock(window);
    const QByteArray stored = fileText(settingsFile());
    QVERIFY2(stored.endsWith(
                 QStringLiteral("Top=%1\r\nLeft=%2\r\n").arg(expected.y()).arg(expected.x()).toLatin1() +
                 monitorKeys(monitorAfter, areaAfter)),
             stored.constData());
}

void EndToEndTest::readOnlySettingsStillShowTheClock_data()
{
    QTest::addColumn<bool>("folderReadOnly"); // else the file is read-only and not the user's

    QTest::newRow("settings folder read-only (555)") << true;
    QTest::newRow("settings file root's, read-only (444)") << false;
}

void EndToEndTest::readOnlySettingsStillShowTheClock()
{
    QFETCH(bool, folderReadOnly);

    // For root no permission bites: the clock runs as an ordinary user, with a home of its own and
    // its program in a folder that user may enter, whoever may enter the checkout.
    std::optional<OtherUser> user;
    if (::geteuid() == 0) {
        user = unprivilegedUser();
        QVERIFY2(user, "no unprivileged user \"nobody\" to run the clock as");
    }
    const SharedTemporaryDir shared;
    QVERIFY2(shared.isValid(), qPrintable(shared.failure()));
    const QString program = shared.filePath(QStringLiteral("zentiq"));
    QVERIFY(QFile::copy(clockProgram(), program));
    const auto everyone = QFile::ReadOwner | QFile::ExeOwner | QFile::ReadGroup | QFile::ExeGroup |
                          QFile::ReadOther | QFile::ExeOther;
    QVERIFY(QFile::setPermissions(program, everyone | QFile::WriteOwner));
    const QString home = shared.filePath(QStringLiteral("home"));
    const QString config = home + QStringLiteral("/.config");
    const QString folder = config + QStringLiteral("/zentiq");
    const QString runtime = shared.filePath(QStringLiteral("runtime"));
    QVERIFY(QDir().mkpath(folder));
    QVERIFY(QDir().mkpath(runtime));
    QVERIFY(QFile::setPermissions(runtime, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    const QString file = folder + QStringLiteral("/INIFILE.INI");
    const QByteArray stored("[Common]\r\nStyle=2\r\n");
    {
        QFile settings(file);
        QVERIFY(settings.open(QIODevice::WriteOnly) && settings.write(stored) == stored.size());
    }
    if (user)
        QVERIFY(giveTree(home, *user) && giveTree(runtime, *user));
    if (folderReadOnly) {
        QVERIFY(QFile::setPermissions(folder, everyone));
    } else {
        if (user)
            QCOMPARE(::chown(QFile::encodeName(file).constData(), 0, 0), 0);
        QVERIFY(QFile::setPermissions(file, QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther));
    }
    // The folder must be writable again to be removed.
    const auto reopen = qScopeGuard([&] { QFile::setPermissions(folder, everyone | QFile::WriteOwner); });

    QStringList command;
    if (user)
        command << QStringLiteral("setpriv") << QStringLiteral("--reuid=%1").arg(user->uid)
                << QStringLiteral("--regid=%1").arg(user->gid) << QStringLiteral("--clear-groups")
                << QStringLiteral("--");
    command << program;
    QProcessEnvironment env = m_session->environment();
    env.insert(QStringLiteral("HOME"), home);
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), config);
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime);
    QVERIFY(launch(command, env, home));

    // The one message comes before the window; answering it lets the clock show.
    const qulonglong message = m_session->waitForWindow(QStringLiteral("Zentiq"), WindowTimeoutMs);
    QVERIFY2(message,
             qPrintable(QStringLiteral("no message about the settings file; the clock %1, windows:\n%2")
                            .arg(m_clock->state() == QProcess::Running ? QStringLiteral("runs")
                                 : m_clock->exitStatus() == QProcess::CrashExit
                                     ? QStringLiteral("crashed")
                                     : QStringLiteral("ended with %1").arg(m_clock->exitCode()))
                            .arg(m_session->run(QStringLiteral("wmctrl"), {QStringLiteral("-l")}))));
    m_session->run(QStringLiteral("wmctrl"),
                   {QStringLiteral("-i"), QStringLiteral("-c"), QString::number(message)});
    const qulonglong window = m_session->waitForWindow(Caption, WindowTimeoutMs);
    QVERIFY(window);
    QTRY_COMPARE_WITH_TIMEOUT(m_session->clientGeometry(window).width(), 237, WindowTimeoutMs);
    const int menuBarHeight = m_session->clientGeometry(window).height() - 120;
    QVERIFY2(menuBarHeight >= 15 && menuBarHeight <= 40, qPrintable(QString::number(menuBarHeight)));
    QCOMPARE(m_session->findWindow(QStringLiteral("Zentiq")), 0ull);
    // Wholly on the screen, title bar included, at the place a writable file gives: the default.
    const QRect frame = frameOf(window);
    QVERIFY2(Screen.contains(frame), qPrintable(describe(frame)));
    QCOMPARE(frame.topLeft(), QPoint(1, 1));

    closeClock(window); // its failing write stays silent: no second message holds the close up
    QCOMPARE(fileText(file), stored);
}

int EndToEndTest::answerMessagesUntil(const std::function<bool()> &condition)
{
    int messages = 0;
    QElapsedTimer waited;
    waited.start();
    while (!condition() && waited.elapsed() < WindowTimeoutMs) {
        if (const qulonglong box = m_session->findWindow(QStringLiteral("Zentiq"))) {
            m_session->run(QStringLiteral("wmctrl"),
                           {QStringLiteral("-i"), QStringLiteral("-c"), QString::number(box)});
            ++messages;
        }
        QTest::qWait(50);
    }
    return messages;
}

void EndToEndTest::namedPipeNeitherWaitedOnNorReplaced()
{
    QVERIFY(QDir(m_config->path()).mkpath(QStringLiteral("zentiq")));
    QCOMPARE(::mkfifo(QFile::encodeName(settingsFile()).constData(), 0644), 0);
    QVERIFY(launchClock());

    qulonglong window = 0;
    const int messages = answerMessagesUntil([&] { return (window = m_session->findWindow(Caption)) != 0; });
    QVERIFY2(window, "the clock did not show");
    QCOMPARE(messages, 1); // one fault, one message
    QVERIFY(isNamedPipe(settingsFile()));

    m_session->run(QStringLiteral("wmctrl"),
                   {QStringLiteral("-i"), QStringLiteral("-c"), QString::number(window)});
    answerMessagesUntil([&] { return m_clock->state() == QProcess::NotRunning; });
    QVERIFY2(m_clock->state() == QProcess::NotRunning, "the clock did not end");
    QCOMPARE(m_clock->exitStatus(), QProcess::NormalExit);
    QVERIFY(isNamedPipe(settingsFile()));
    QCOMPARE(QDir(m_config->filePath(QStringLiteral("zentiq")))
                 .entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot),
             QStringList{QStringLiteral("INIFILE.INI")});
}

void EndToEndTest::noDisplayGivesOneLine_data()
{
    QTest::addColumn<QString>("display"); // empty: not set
    QTest::addColumn<QString>("reason");

    // A display number that no server on this machine listens on.
    int unused = 500;
    while (QFile::exists(QStringLiteral("/tmp/.X11-unix/X%1").arg(unused)))
        ++unused;
    const QString display = QStringLiteral(":%1").arg(unused);
    QTest::newRow("no display at all") << QString() << QStringLiteral("DISPLAY is not set");
    QTest::newRow("display that cannot be reached")
        << display << QStringLiteral("the X display \"%1\" cannot be reached").arg(display);
}

void EndToEndTest::noDisplayGivesOneLine()
{
    QFETCH(QString, display);
    QFETCH(QString, reason);

    QProcessEnvironment env = environmentInLocale();
    for (const char *name :
         {"DISPLAY", "WAYLAND_DISPLAY", "WAYLAND_SOCKET", "QT_QPA_PLATFORM", "XDG_SESSION_TYPE"})
        env.remove(QLatin1String(name));
    if (!display.isEmpty())
        env.insert(QStringLiteral("DISPLAY"), display);
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), m_config->path());
    QProcess clock;
    clock.setProcessEnvironment(env);
    clock.start(clockProgram(), {});
    QVERIFY2(clock.waitForFinished(WindowTimeoutMs), "the clock did not end");
    QCOMPARE(clock.exitStatus(), QProcess::NormalExit);
    QCOMPARE(clock.exitCode(), 1);
    QCOMPARE(clock.readAllStandardOutput(), QByteArray());
    const QString expected =
        QStringLiteral("zentiq: no display found (%1); run it from a desktop session, or with "
                       "DISPLAY set to a running X display\n")
            .arg(reason);
    QCOMPARE(QString::fromLocal8Bit(clock.readAllStandardError()), expected);
    QVERIFY(!QFile::exists(settingsFile()));
}

void EndToEndTest::startsInTheUsersLanguage_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("languages");   // LANGUAGE, the desktop's list of languages; empty: not set
    QTest::addColumn<QString>("translation"); // the translation file it speaks; empty: English

    QTest::newRow("German") << "de_DE.UTF-8" << QString() << "de";
    QTest::newRow("French") << "fr_FR.UTF-8" << QString() << "fr";
    QTest::newRow("Russian") << "ru_RU.UTF-8" << QString() << "ru";
    QTest::newRow("Japanese") << "ja_JP.UTF-8" << QString() << "ja";
    QTest::newRow("Swiss German") << "de_CH.UTF-8" << QString() << "de";
    QTest::newRow("Portuguese of Portugal reads Brazil's") << "pt_PT.UTF-8" << QString() << "pt_BR";
    QTest::newRow("Chinese of Singapore reads simplified") << "zh_SG.UTF-8" << QString() << "zh_CN";
    QTest::newRow("traditional Chinese reads English") << "zh_TW.UTF-8" << QString() << QString();
    QTest::newRow("English") << "en_US.UTF-8" << QString() << QString();
    QTest::newRow("an unknown language") << "xx_YY.UTF-8" << QString() << QString();
    QTest::newRow("LANGUAGE comes first") << "de_DE.UTF-8"
                                          << "fr:de"
                                          << "fr";
    QTest::newRow("the first language spoken in LANGUAGE") << "en_US.UTF-8"
                                                           << "sv:es"
                                                           << "es";
    QTest::newRow("English in LANGUAGE before a spoken one") << "de_DE.UTF-8"
                                                             << "en_GB:de" << QString();
}

void EndToEndTest::startsInTheUsersLanguage()
{
    QFETCH(QString, locale);
    QFETCH(QString, languages);
    QFETCH(QString, translation);
    const QString caption = translatedText(translation, Caption);
    QVERIFY2(!caption.isEmpty(), qPrintable(translation));

    QProcessEnvironment env = m_session->environment(locale);
    if (!languages.isEmpty())
        env.insert(QStringLiteral("LANGUAGE"), languages);
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), m_config->path());
    QVERIFY(launch({clockProgram()}, env));
    const qulonglong window = m_session->waitForWindow(caption, WindowTimeoutMs);
    QVERIFY2(window, qPrintable(QStringLiteral("no window captioned \"%1\"").arg(caption)));
    closeClock(window);
}

void EndToEndTest::runWithoutADisplayTakesAScreenshot_data()
{
    QTest::addColumn<QString>("locale");
    QTest::newRow("English") << "C.UTF-8";
    QTest::newRow("German") << "de_DE.UTF-8";
    QTest::newRow("Japanese") << "ja_JP.UTF-8";
}

// "make run" on a machine without a display starts the clock on a virtual X server of its own
// and photographs its window, whatever language the window speaks.
void EndToEndTest::runWithoutADisplayTakesAScreenshot()
{
    QFETCH(QString, locale);
    // The screenshot goes beside the program: a link to it in a folder of the test's own.
    const QTemporaryDir folder;
    const QString program = folder.filePath(QStringLiteral("zentiq"));
    QVERIFY(QFile::link(QFileInfo(clockProgram()).absoluteFilePath(), program));
    QProcessEnvironment env = environmentWithoutDisplay(locale);
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), m_config->path());
    QVERIFY(
        launch({QStringLiteral("sh"), QStringLiteral(ZENTIQ_SOURCE_DIR "/scripts/run-clock"), program}, env));
    const auto stopScript = qScopeGuard([this] {
        m_clock->terminate(); // its trap stops the clock and its X server
        if (!m_clock->waitForFinished(10000))
            qWarning("run-clock did not stop");
    });

    const QString screenshot = folder.filePath(QStringLiteral("screenshot.png"));
    QString output;
    QTRY_VERIFY2_WITH_TIMEOUT((output += QString::fromLocal8Bit(m_clock->readAllStandardOutput()))
                                      .contains(QStringLiteral("Screenshot of its window: ") + screenshot) ||
                                  m_clock->state() == QProcess::NotRunning,
                              qPrintable(output), 2 * WindowTimeoutMs);
    QVERIFY2(m_clock->state() == QProcess::Running, qPrintable(output));
    const QImage image(screenshot);
    QVERIFY2(!image.isNull(), qPrintable(screenshot));
    // The window with its frame, at least the narrowest style's panel.
    QVERIFY2(image.width() >= 160 && image.height() >= 120,
             qPrintable(QStringLiteral("%1x%2").arg(image.width()).arg(image.height())));
}

int main(int argc, char *argv[])
{
    // The test lays out panels of its own to find their lamps but shows nothing: they are drawn
    // offscreen, whatever display it runs on. The programs it starts get the session's display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    EndToEndTest test;
    return QTest::qExec(&test, argc, argv);
}
#include "e2e_test.moc"
