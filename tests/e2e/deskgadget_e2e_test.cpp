// The clock kept on the desk as an ornament, on a private X server with openbox, read and driven
// from outside: without a frame, see-through, below other windows, letting clicks through and on
// every workspace.
#include "app/digitaleuhrform.h"
#include "styles/notations.h"
#include "tests/e2e/xsession.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>

#include <memory>
#include <optional>

namespace {

const QString Caption = QStringLiteral("The time in binary notation ...");
const QString WindowClass = QStringLiteral("zentiq");
constexpr int WindowTimeoutMs = 20000;
// EWMH's "on every workspace".
constexpr quint32 AllWorkspaces = 0xFFFFFFFF;
// EWMH's opacity of a window that hides what lies beneath it.
constexpr quint32 Opaque = 0xFFFFFFFF;
// Without a notification area, neither the icon's command nor letting clicks pass is offered.
const QStringList WithoutIcon{QStringLiteral("mnuContextTrayIcon"), QStringLiteral("mnuContextClickThrough")};

QByteArray fileText(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QByteArray storedCorner(QPoint corner)
{
    return QStringLiteral("\r\nTop=%1\r\nLeft=%2\r\n").arg(corner.y()).arg(corner.x()).toLatin1();
}

} // namespace

class DeskGadgetEndToEndTest : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void framelessWindowIsItsPanels_data();
    void framelessWindowIsItsPanels();
    void framelessWindowMovesByADrag();
    void framelessKeysOpenTheMenus();
    void opacityIsHandedToTheWindowManager_data();
    void opacityIsHandedToTheWindowManager();
    void keptBelowUntilStayOnTopIsChosen();
    void clicksPassThroughWhileTheIconShows_data();
    void clicksPassThroughWhileTheIconShows();
    void onAllWorkspacesUntilChosenOff();

private:
    // Starts the clock with the settings and waits until its window is mapped; returns its id.
    qulonglong startClock(const QByteArray &settings);
    QString settingsFile() const { return m_config->filePath(QStringLiteral("zentiq/INIFILE.INI")); }
    // The windows of the clock's class that are mapped beside the given one: its open menus.
    QList<qulonglong> menusBeside(qulonglong window) const;
    // Whether the window asks the window manager for the keyboard focus (WM_HINTS).
    bool acceptsFocus(qulonglong window) const;

    std::unique_ptr<XSession> m_session;
    std::unique_ptr<QTemporaryDir> m_config;
    std::unique_ptr<QProcess> m_clock;
};

void DeskGadgetEndToEndTest::init()
{
    m_session = std::make_unique<XSession>();
    QVERIFY2(m_session->isReady(), qPrintable(m_session->failure()));
    m_config = std::make_unique<QTemporaryDir>();
}

void DeskGadgetEndToEndTest::cleanup()
{
    if (m_clock && m_clock->state() != QProcess::NotRunning) {
        m_clock->kill();
        m_clock->waitForFinished(5000);
    }
    m_clock.reset();
    m_session.reset();
}

qulonglong DeskGadgetEndToEndTest::startClock(const QByteArray &settings)
{
    if (!QDir(m_config->path()).mkpath(QStringLiteral("zentiq")))
        return 0;
    QFile file(settingsFile());
    if (!file.open(QIODevice::WriteOnly) || file.write(settings) != settings.size())
        return 0;
    file.close();
    QProcessEnvironment env = m_session->environment();
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), m_config->path());
    m_clock = std::make_unique<QProcess>();
    m_clock->setProcessEnvironment(env);
    m_clock->setProcessChannelMode(QProcess::ForwardedErrorChannel);
    m_clock->start(QStringLiteral(ZENTIQ_EXECUTABLE), {});
    if (!m_clock->waitForStarted(5000))
        return 0;
    return m_session->waitForWindow(Caption, WindowTimeoutMs);
}

QList<qulonglong> DeskGadgetEndToEndTest::menusBeside(qulonglong window) const
{
    QList<qulonglong> menus = m_session->windowsOfClass(WindowClass);
    menus.removeAll(window);
    return menus;
}

bool DeskGadgetEndToEndTest::acceptsFocus(qulonglong window) const
{
    return !m_session
                ->run(QStringLiteral("xprop"),
                      {QStringLiteral("-id"), QString::number(window), QStringLiteral("WM_HINTS")})
                .contains(QStringLiteral("accepts input or input focus: False"));
}

void DeskGadgetEndToEndTest::framelessWindowIsItsPanels_data()
{
    QTest::addColumn<qint32>("style");
    QTest::addColumn<int>("percent");
    QTest::newRow("style 1") << qint32(1) << 100;
    QTest::newRow("style 3 at 150 %") << qint32(3) << 150;
    QTest::newRow("all styles") << StyleAll << 100;
}

void DeskGadgetEndToEndTest::framelessWindowIsItsPanels()
{
    QFETCH(qint32, style);
    QFETCH(int, percent);
    const qulonglong window = startClock(QStringLiteral("[Common]\r\nStyle=%1\r\nSize=%2\r\nFrameless=1\r\n")
                                             .arg(style)
                                             .arg(percent)
                                             .toLatin1());
    QVERIFY2(window, "no window with the caption appeared");
    // No menu bar: the client is the panels alone.
    QTRY_COMPARE_WITH_TIMEOUT(m_session->clientGeometry(window).size(), styleClientSize(style, percent),
                              WindowTimeoutMs);
    // No title bar or border from the window manager either.
    QTRY_COMPARE_WITH_TIMEOUT(m_session->cardinals(window, QStringLiteral("_NET_FRAME_EXTENTS")),
                              (QList<quint32>{0, 0, 0, 0}), WindowTimeoutMs);
    const qulonglong frame = m_session->topLevelWindow(window);
    QVERIFY(frame);
    QCOMPARE(m_session->clientGeometry(frame), m_session->clientGeometry(window));
}

void DeskGadgetEndToEndTest::framelessWindowMovesByADrag()
{
    const QPoint start(100, 100);
    const QSize panels = styleClientSize(1);
    const qulonglong window = startClock("[Common]\r\nStyle=1\r\nFrameless=1\r\nTop=100\r\nLeft=100\r\n");
    QVERIFY2(window, "no window with the caption appeared");
    QTRY_COMPARE_WITH_TIMEOUT(m_session->clientGeometry(window), QRect(start, panels), WindowTimeoutMs);
    const auto corner = [&] { return m_session->clientGeometry(window).topLeft(); };
    const auto pointerTo = [&](QPoint at) {
        m_session->run(QStringLiteral("xdotool"),
                       {QStringLiteral("mousemove"), QString::number(at.x()), QString::number(at.y())});
    };

    // Pressed on a panel and dragged in steps, each past the drag distance, as a hand does. The
    // window manager takes the pointer once the move starts; the button is let go only after some
    // steps more, or the move would wait for the next press.
    const QPoint pressed = start + QPoint(panels.width() / 2, panels.height() / 2);
    const QPoint step(12, 8);
    constexpr int StepsAfterTheStart = 5;
    pointerTo(pressed);
    m_session->run(QStringLiteral("xdotool"), {QStringLiteral("mousedown"), QStringLiteral("1")});
    int steps = 0;
    QElapsedTimer waited;
    waited.start();
    while (corner() == start && waited.elapsed() < WindowTimeoutMs && steps < 60)
        pointerTo(pressed + ++steps * step);
    QVERIFY2(corner() != start, "the window did not move with the pointer");
    steps += StepsAfterTheStart;
    pointerTo(pressed + steps * step);
    QTRY_VERIFY_WITH_TIMEOUT(corner().x() >= start.x() + StepsAfterTheStart * step.x(), WindowTimeoutMs);
    m_session->run(QStringLiteral("xdotool"), {QStringLiteral("mouseup"), QStringLiteral("1")});

    // It followed the pointer from where the move started, never farther than the pointer went.
    const QPoint moved = corner();
    const QPoint by = moved - start;
    QVERIFY2(by.x() > 0 && by.x() <= steps * step.x() && by.x() * step.y() == by.y() * step.x(),
             qPrintable(QStringLiteral("moved by %1,%2 with the pointer %3 steps of %4,%5 on")
                            .arg(by.x())
                            .arg(by.y())
                            .arg(steps)
                            .arg(step.x())
                            .arg(step.y())));
    // Its outer corner, the client's own without a frame, is stored once the move has ended.
    QCOMPARE(m_session->frameTopLeft(window), moved);
    QTRY_VERIFY2_WITH_TIMEOUT(fileText(settingsFile()).contains(storedCorner(moved)),
                              fileText(settingsFile()).constData(), WindowTimeoutMs);
    QCOMPARE(corner(), moved);
}

void DeskGadgetEndToEndTest::framelessKeysOpenTheMenus()
{
    const qulonglong window = startClock("[Common]\r\nStyle=3\r\nFrameless=1\r\n");
    QVERIFY2(window, "no window with the caption appeared");
    QTRY_COMPARE_WITH_TIMEOUT(m_session->clientGeometry(window).size(), styleClientSize(3), WindowTimeoutMs);
    const QRect client = m_session->clientGeometry(window);
    m_session->run(QStringLiteral("xdotool"),
                   {QStringLiteral("windowactivate"), QStringLiteral("--sync"), QString::number(window)});
    const auto press = [&](const QString &key) {
        m_session->run(QStringLiteral("xdotool"), {QStringLiteral("key"), key});
    };
    // The place of the one menu that the key opened; none when no menu or more than one opened.
    const auto openedBy = [&](const QString &key) {
        press(key);
        QList<qulonglong> menus;
        if (!QTest::qWaitFor([&] { return !(menus = menusBeside(window)).isEmpty(); }, WindowTimeoutMs))
            return QRect();
        return menus.size() == 1 ? m_session->clientGeometry(menus.constFirst()) : QRect();
    };

    // F10 opens the Style menu at the window's corner, where the menu bar would be.
    const QRect styleMenu = openedBy(QStringLiteral("F10"));
    QVERIFY2(styleMenu.isValid(), "F10 opened no menu");
    QCOMPARE(styleMenu.topLeft(), client.topLeft());
    press(QStringLiteral("Escape"));
    QTRY_VERIFY_WITH_TIMEOUT(menusBeside(window).isEmpty(), WindowTimeoutMs);

    // The Menu key opens the context menu, which holds the style commands and the window's own.
    const QRect contextMenu = openedBy(QStringLiteral("Menu"));
    QVERIFY2(contextMenu.isValid(), "the Menu key opened no menu");
    QVERIFY2(contextMenu.height() > styleMenu.height(),
             qPrintable(QStringLiteral("context menu %1 high, Style menu %2")
                            .arg(contextMenu.height())
                            .arg(styleMenu.height())));
    press(QStringLiteral("Escape"));
    QTRY_VERIFY_WITH_TIMEOUT(menusBeside(window).isEmpty(), WindowTimeoutMs);

    // The Style menu opens on its first command, Style #1.
    QVERIFY(openedBy(QStringLiteral("F10")).isValid());
    press(QStringLiteral("Return"));
    QTRY_COMPARE_WITH_TIMEOUT(m_session->clientGeometry(window).size(), styleClientSize(1), WindowTimeoutMs);
    QTRY_VERIFY_WITH_TIMEOUT(fileText(settingsFile()).contains("Style=1\r\n"), WindowTimeoutMs);
}

void DeskGadgetEndToEndTest::opacityIsHandedToTheWindowManager_data()
{
    QTest::addColumn<QByteArray>("settings");
    QTest::addColumn<int>("percent");
    QTest::newRow("80 % in a frame") << QByteArray("[Common]\r\nStyle=1\r\nOpacity=80\r\n") << 80;
    QTest::newRow("50 % without a frame")
        << QByteArray("[Common]\r\nStyle=1\r\nOpacity=50\r\nFrameless=1\r\n") << 50;
}

void DeskGadgetEndToEndTest::opacityIsHandedToTheWindowManager()
{
    QFETCH(QByteArray, settings);
    QFETCH(int, percent);
    const qulonglong window = startClock(settings);
    QVERIFY2(window, "no window with the caption appeared");
    const QString property = QStringLiteral("_NET_WM_WINDOW_OPACITY");
    const auto percentOf = [](const QList<quint32> &values) {
        return values.size() == 1 ? 100.0 * values.constFirst() / Opaque : -1.0;
    };
    // Qt keeps a window's opacity in 256 steps.
    const auto near = [&](double shown) { return qAbs(shown - percent) <= 1.0; };
    // The program sets it on its window; openbox copies it to the frame it made, the window a
    // compositor blends.
    QTRY_VERIFY2_WITH_TIMEOUT(near(percentOf(m_session->cardinals(window, property))),
                              qPrintable(QString::number(percentOf(m_session->cardinals(window, property)))),
                              WindowTimeoutMs);
    const qulonglong frame = m_session->topLevelWindow(window);
    QVERIFY(frame && frame != window);
    QTRY_VERIFY2_WITH_TIMEOUT(near(percentOf(m_session->cardinals(frame, property))),
                              qPrintable(QString::number(percentOf(m_session->cardinals(frame, property)))),
                              WindowTimeoutMs);
}

void DeskGadgetEndToEndTest::keptBelowUntilStayOnTopIsChosen()
{
    const QString below = QStringLiteral("_NET_WM_STATE_BELOW");
    qulonglong window = startClock("[Common]\r\nStyle=1\r\nStayBelow=1\r\n");
    QVERIFY2(window, "no window with the caption appeared");
    QTRY_VERIFY_WITH_TIMEOUT(m_session->windowStates(window).contains(below), WindowTimeoutMs);
    QVERIFY(!m_session->keptAbove(window));

    QVERIFY(m_session->chooseFromContextMenu(window, WindowClass, contextMenuKeyboardStops(WithoutIcon),
                                             QStringLiteral("mnuContextStayOnTop"), WindowTimeoutMs));
    // The window is made anew, so it is looked up again by its caption.
    QTRY_VERIFY_WITH_TIMEOUT((window = m_session->findWindow(Caption)) && m_session->keptAbove(window) &&
                                 !m_session->windowStates(window).contains(below),
                             WindowTimeoutMs);
    QTRY_VERIFY2_WITH_TIMEOUT(fileText(settingsFile()).contains("StayOnTop=1\r\n") &&
                                  fileText(settingsFile()).contains("StayBelow=0\r\n"),
                              fileText(settingsFile()).constData(), WindowTimeoutMs);
}

void DeskGadgetEndToEndTest::clicksPassThroughWhileTheIconShows_data()
{
    QTest::addColumn<bool>("stored"); // else chosen from the icon's menu once the clock shows
    QTest::newRow("stored") << true;
    QTest::newRow("chosen from the icon's menu") << false;
}

void DeskGadgetEndToEndTest::clicksPassThroughWhileTheIconShows()
{
    QFETCH(bool, stored);
    const qulonglong panel = m_session->startNotificationArea(WindowTimeoutMs);
    QVERIFY2(panel, "trayer showed no notification area; scripts/install-deps installs it");

    // Below the clock, xev's window: it prints each button pressed on it, and nothing else, as
    // it was told to, so a click that reached it can be read from its output.
    QProcess below;
    below.setProcessEnvironment(m_session->environment());
    below.start(QStringLiteral("xev"), {QStringLiteral("-geometry"), QStringLiteral("600x500+100+100"),
                                        QStringLiteral("-event"), QStringLiteral("button")});
    QVERIFY2(below.waitForStarted(5000), "xev did not start; scripts/install-deps installs it (x11-utils)");
    const auto endBelow = qScopeGuard([&] {
        below.kill();
        below.waitForFinished(5000);
    });
    const qulonglong xev = m_session->waitForWindow(QStringLiteral("Event Tester"), WindowTimeoutMs);
    QVERIFY2(xev, "xev showed no window");
    QByteArray pressedBelow;
    const auto clickedBelow = [&] {
        pressedBelow += below.readAllStandardOutput();
        return pressedBelow.contains("ButtonPress event");
    };

    qulonglong window = startClock(QStringLiteral("[Common]\r\nStyle=1\r\nTrayIcon=1\r\nClickThrough=%1\r\n"
                                                  "Top=200\r\nLeft=200\r\n")
                                       .arg(stored ? 1 : 0)
                                       .toLatin1());
    QVERIFY2(window, "no window with the caption appeared");
    QList<QRect> icons;
    QTRY_VERIFY_WITH_TIMEOUT(!(icons = m_session->embeddedWindows(panel)).isEmpty(), WindowTimeoutMs);
    const QPoint icon = icons.constFirst().center();
    const auto chooseClickThrough = [&] {
        return m_session->chooseFromMenu([&] { m_session->click(icon, 3); }, WindowClass,
                                         trayMenuKeyboardStops(), QStringLiteral("mnuContextClickThrough"),
                                         WindowTimeoutMs, 2000);
    };
    if (!stored) {
        QVERIFY(chooseClickThrough());
        QTRY_VERIFY_WITH_TIMEOUT(fileText(settingsFile()).contains("ClickThrough=1\r\n"), WindowTimeoutMs);
    }
    // The window takes neither clicks nor the focus; it may have been made anew for that.
    QTRY_VERIFY_WITH_TIMEOUT((window = m_session->findWindow(Caption)) && !acceptsFocus(window),
                             WindowTimeoutMs);
    QTRY_COMPARE_WITH_TIMEOUT(m_session->frontWindow(), window, WindowTimeoutMs);
    const QRect client = m_session->clientGeometry(window);
    QVERIFY(m_session->clientGeometry(xev).contains(client));

    // Neither the clock's window nor the frame openbox put around it takes the click.
    m_session->click(client.center());
    QTRY_VERIFY2_WITH_TIMEOUT(
        clickedBelow(), "the click at the clock's centre did not reach the window below", WindowTimeoutMs);

    // The icon's menu turns it off; the clock takes clicks again, a right click opens its menu.
    QVERIFY(chooseClickThrough());
    QTRY_VERIFY2_WITH_TIMEOUT(fileText(settingsFile()).contains("ClickThrough=0\r\n"),
                              fileText(settingsFile()).constData(), WindowTimeoutMs);
    QTRY_VERIFY_WITH_TIMEOUT((window = m_session->findWindow(Caption)) && acceptsFocus(window),
                             WindowTimeoutMs);
    // The click that passed raised xev, as a click does; the clock comes to the front again.
    m_session->run(QStringLiteral("xdotool"),
                   {QStringLiteral("windowactivate"), QStringLiteral("--sync"), QString::number(window)});
    QTRY_COMPARE_WITH_TIMEOUT(m_session->frontWindow(), window, WindowTimeoutMs);
    pressedBelow.clear();
    const int before = m_session->visibleWindows(WindowClass);
    m_session->click(m_session->clientGeometry(window).center(), 3);
    QTRY_VERIFY_WITH_TIMEOUT(m_session->visibleWindows(WindowClass) > before, WindowTimeoutMs);
    QVERIFY2(!clickedBelow(), pressedBelow.constData());
    m_session->run(QStringLiteral("xdotool"), {QStringLiteral("key"), QStringLiteral("Escape")});
}

void DeskGadgetEndToEndTest::onAllWorkspacesUntilChosenOff()
{
    const auto workspaceOf = [&](qulonglong window) {
        const QList<quint32> values = m_session->cardinals(window, QStringLiteral("_NET_WM_DESKTOP"));
        return values.size() == 1 ? std::optional(values.constFirst()) : std::nullopt;
    };
    const auto switchTo = [&](quint32 workspace) {
        m_session->run(QStringLiteral("wmctrl"), {QStringLiteral("-s"), QString::number(workspace)});
    };
    const auto shown = [&] { return m_session->findWindow(Caption) != 0; };
    const qulonglong window = startClock("[Common]\r\nStyle=1\r\nAllWorkspaces=1\r\n");
    QVERIFY2(window, "no window with the caption appeared");
    QTRY_COMPARE_WITH_TIMEOUT(workspaceOf(window), std::optional(AllWorkspaces), WindowTimeoutMs);

    // It stays on the screen on another workspace.
    switchTo(2);
    QTRY_COMPARE_WITH_TIMEOUT(m_session->cardinals(XSession::Root, QStringLiteral("_NET_CURRENT_DESKTOP")),
                              QList<quint32>{2}, WindowTimeoutMs);
    QVERIFY(shown());

    // Chosen off, it stays on the one it is seen on, and leaves the screen on the others.
    QVERIFY(m_session->chooseFromContextMenu(window, WindowClass, contextMenuKeyboardStops(WithoutIcon),
                                             QStringLiteral("mnuContextAllWorkspaces"), WindowTimeoutMs));
    QTRY_COMPARE_WITH_TIMEOUT(workspaceOf(window), std::optional<quint32>(2), WindowTimeoutMs);
    QTRY_VERIFY2_WITH_TIMEOUT(fileText(settingsFile()).contains("AllWorkspaces=0\r\n"),
                              fileText(settingsFile()).constData(), WindowTimeoutMs);
    switchTo(0);
    QTRY_VERIFY_WITH_TIMEOUT(!shown(), WindowTimeoutMs);
    switchTo(2);
    QTRY_VERIFY_WITH_TIMEOUT(shown(), WindowTimeoutMs);
}

int main(int argc, char *argv[])
{
    // The test computes the panels' sizes with panels of its own but shows nothing: they are laid
    // out offscreen, whatever display it runs on. The programs it starts get the session's display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    DeskGadgetEndToEndTest test;
    return QTest::qExec(&test, argc, argv);
}
#include "deskgadget_e2e_test.moc"
