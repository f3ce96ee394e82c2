// The Windows program, zentiq.exe, run under Wine on a private X server with a window manager
// and driven from outside, beside the Linux program at the same faked time. The test command
// (scripts/test-windows) gives the program in ZENTIQ_WINDOWS_PROGRAM and the prepared Wine
// prefix in WINEPREFIX, with one wineserver running for it.
#include "app/digitaleuhrform.h"
#include "layout/resizeplan.h"
#include "styles/lamp.h"
#include "styles/notations.h"
#include "tests/e2e/xsession.h"
#include "tests/translations/catalogue.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

#include <pwd.h>
#include <unistd.h>

namespace {

const QString Caption = QStringLiteral("The time in binary notation ...");
constexpr int WindowTimeoutMs = 30000;
const QByteArray FixedTime = "2026-12-15 12:34:56";
// Wine names the X class of a program's windows after its file.
const QString WindowClass = QStringLiteral("zentiq.exe");
// The context menu's arrow-key stops: in the Windows style of Wine's menus the arrow keys stop on
// disabled items too ("On all workspaces", and "Let clicks pass through" without the icon).
QStringList windowsMenuStops()
{
    return contextMenuKeyboardStops();
}

QString windowsProgram()
{
    return qEnvironmentVariable("ZENTIQ_WINDOWS_PROGRAM");
}

// The program's settings file inside the prefix: %LOCALAPPDATA%\zentiq\INIFILE.INI, where
// Wine names the user's folder after the Linux account.
QString windowsSettingsFile()
{
    const passwd *account = getpwuid(getuid());
    return qEnvironmentVariable("WINEPREFIX") +
           QStringLiteral("/drive_c/users/%1/AppData/Local/zentiq/INIFILE.INI")
               .arg(QString::fromLocal8Bit(account ? account->pw_name : ""));
}

QByteArray fileText(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

// The centre of every lamp of the panels that the style shows at the size, in the coordinates of
// the area below the menu bar, as the program itself lays them out.
QList<QPoint> lampCentres(qint32 style, int percent)
{
    QWidget client;
    std::array<StylePanel *, PanelCount> panels{};
    std::array<QSize, PanelCount> sizes;
    for (const PanelType &type : PanelTypes) {
        StylePanel *panel = type.create(&client);
        panel->setSizePercent(percent);
        panels[type.number - 1] = panel;
        sizes[type.number - 1] = panel->size();
    }
    const StyleLayout layout = layoutForStyle(findStyleCommand(StyleCommands, style), sizes);
    QList<QPoint> centres;
    for (int i = 0; i < PanelCount; ++i) {
        if (!layout.panels[i].visible)
            continue;
        const QPoint panelAt = *layout.panels[i].topLeft;
        for (const QWidget *lamp : panels[i]->findChildren<QWidget *>()) {
            if (dynamic_cast<const LampButton *>(lamp) || dynamic_cast<const LampPicture *>(lamp))
                centres << panelAt + lamp->mapTo(panels[i], lamp->rect().center());
        }
    }
    return centres;
}

} // namespace

class WineEndToEndTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void showsStoredStyleAndStoresPositionOnClose();
    void lampsShowTheTimeAsOnLinux_data();
    void lampsShowTheTimeAsOnLinux();
    void styleCommandResizesTheWindow();
    void versionReadFromItsOwnResource();
    void startsFromTheUnpackedZipAlone();
    void stayOnTopMakesTheWindowTopmost();
    void startWithDesktopSetsTheRunValue();
    void notificationIconIsRegisteredAndToggled();
    void secondStartShowsTheFirst();
    void startsInTheUsersLanguage_data();
    void startsInTheUsersLanguage();
    void framelessAndSeeThroughFromOutside_data();
    void framelessAndSeeThroughFromOutside();

private:
    std::unique_ptr<QProcess> start(const QStringList &command, const QByteArray &fakeTime = {},
                                    const QList<std::pair<QString, QString>> &variables = {});
    // The client area once it has kept the same place and size for a second.
    QRect settledClient(qulonglong window) const;
    void writeWindowsSettings(const QByteArray &text);

    std::unique_ptr<XSession> m_session;
    std::vector<std::unique_ptr<QProcess>> m_programs;
};

void WineEndToEndTest::initTestCase()
{
    QVERIFY2(!windowsProgram().isEmpty() && QFile::exists(windowsProgram()),
             "ZENTIQ_WINDOWS_PROGRAM names no program: run this test through scripts/test-windows");
    QVERIFY2(qEnvironmentVariableIsSet("WINEPREFIX"), "WINEPREFIX is not set: run scripts/test-windows");
}

void WineEndToEndTest::init()
{
    m_session = std::make_unique<XSession>();
    QVERIFY2(m_session->isReady(), qPrintable(m_session->failure()));
    QFile::remove(windowsSettingsFile());
}

void WineEndToEndTest::cleanup()
{
    for (const auto &program : m_programs) {
        if (program->state() != QProcess::NotRunning) {
            program->kill();
            program->waitForFinished(5000);
        }
    }
    m_programs.clear();
    m_session.reset();
}

std::unique_ptr<QProcess> WineEndToEndTest::start(const QStringList &command, const QByteArray &fakeTime,
                                                  const QList<std::pair<QString, QString>> &variables)
{
    auto program = std::make_unique<QProcess>();
    QProcessEnvironment env = m_session->environment();
    for (const auto &[name, value] : variables)
        env.insert(name, value);
    if (!fakeTime.isEmpty()) {
        // A time without "@" stands still; the monotonic clock stays real so timers run.
        env.insert(QStringLiteral("LD_PRELOAD"), QStringLiteral(ZENTIQ_LIBFAKETIME));
        env.insert(QStringLiteral("FAKETIME"), QString::fromLatin1(fakeTime));
        env.insert(QStringLiteral("FAKETIME_DONT_FAKE_MONOTONIC"), QStringLiteral("1"));
        // File times stay real, or Wine would find its prefix changed at every start.
        env.insert(QStringLiteral("NO_FAKE_STAT"), QStringLiteral("1"));
    }
    program->setProcessEnvironment(env);
    program->setProcessChannelMode(QProcess::ForwardedErrorChannel);
    program->start(command.first(), command.mid(1));
    return program;
}

QRect WineEndToEndTest::settledClient(qulonglong window) const
{
    QRect client = m_session->clientGeometry(window);
    QElapsedTimer unchanged, waited;
    unchanged.start();
    waited.start();
    while (unchanged.elapsed() < 1000 && waited.elapsed() < WindowTimeoutMs) {
        QTest::qWait(100);
        const QRect now = m_session->clientGeometry(window);
        if (now != client) {
            client = now;
            unchanged.restart();
        }
    }
    return client;
}

void WineEndToEndTest::writeWindowsSettings(const QByteArray &text)
{
    const QString path = windowsSettingsFile();
    QVERIFY(QDir().mkpath(QFileInfo(path).path()));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(text), text.size());
}

void WineEndToEndTest::showsStoredStyleAndStoresPositionOnClose()
{
    writeWindowsSettings("[Common]\r\nStyle=3\r\n");
    m_programs.push_back(start({QStringLiteral("wine"), windowsProgram()}));
    const qulonglong window = m_session->waitForWindow(Caption, WindowTimeoutMs);
    QVERIFY2(window, "zentiq.exe showed no window with the caption");
    // Style 3 alone: its panel is 168 wide.
    QTRY_COMPARE_WITH_TIMEOUT(m_session->clientGeometry(window).width(), 168, WindowTimeoutMs);

    m_session->run(QStringLiteral("wmctrl"),
                   {QStringLiteral("-i"), QStringLiteral("-c"), QString::number(window)});
    QVERIFY(m_programs.back()->waitForFinished(WindowTimeoutMs));
    QCOMPARE(m_programs.back()->exitCode(), 0);
    const QByteArray stored = fileText(windowsSettingsFile());
    QVERIFY2(stored.startsWith("[Common]\r\nStyle=3\r\n"), stored.constData());
    // The place, and the monitor it lies on as Windows names it.
    QVERIFY2(QRegularExpression(QStringLiteral("\r\nTop=-?\\d+\r\nLeft=-?\\d+\r\nScreen=[^\r\n]+\r\n"
                                               "ScreenLeft=-?\\d+\r\nScreenTop=-?\\d+\r\n"
                                               "ScreenWidth=\\d+\r\nScreenHeight=\\d+\r\n$"))
                 .match(QString::fromLatin1(stored))
                 .hasMatch(),
             stored.constData());
}

void WineEndToEndTest::lampsShowTheTimeAsOnLinux_data()
{
    QTest::addColumn<qint32>("style");
    QTest::addColumn<int>("percent");
    QTest::newRow("style 1") << qint32(1) << 100;
    QTest::newRow("all styles") << StyleAll << 100;
    QTest::newRow("style 1 at 200 %") << qint32(1) << 200;
}

void WineEndToEndTest::lampsShowTheTimeAsOnLinux()
{
    QFETCH(qint32, style);
    QFETCH(int, percent);
    const int panelsHeight = styleClientSize(style, percent).height();
    const QByteArray settings =
        QStringLiteral("[Common]\r\nStyle=%1\r\nSize=%2\r\n").arg(style).arg(percent).toLatin1();
    const QList<QPoint> centres = lampCentres(style, percent);
    QVERIFY(centres.size() >= 20);
    const auto lampColours = [&](const QImage &pixels) {
        QList<QRgb> colours;
        for (const QPoint &centre : centres)
            colours << (pixels.valid(centre) ? pixels.pixel(centre) : 0);
        return colours;
    };

    // The Linux program first, alone on the screen; the frozen clock reads 12:34:56 for both.
    QTemporaryDir linuxConfig;
    QVERIFY(QDir(linuxConfig.path()).mkpath(QStringLiteral("zentiq")));
    QFile linuxSettings(linuxConfig.filePath(QStringLiteral("zentiq/INIFILE.INI")));
    QVERIFY(linuxSettings.open(QIODevice::WriteOnly) && linuxSettings.write(settings) == settings.size());
    linuxSettings.close();
    m_programs.push_back(start({QStringLiteral(ZENTIQ_EXECUTABLE)}, FixedTime,
                               {{QStringLiteral("XDG_CONFIG_HOME"), linuxConfig.path()}}));
    const qulonglong onLinux = m_session->waitForWindow(Caption, WindowTimeoutMs);
    QVERIFY2(onLinux, "the Linux program showed no window with the caption");
    // Drawn once two pictures in a row agree and show lit and unlit lamps.
    QImage linuxPixels;
    QList<QRgb> linuxLamps;
    QElapsedTimer waited;
    waited.start();
    for (QList<QRgb> previous; waited.elapsed() < WindowTimeoutMs; previous = linuxLamps) {
        linuxPixels = m_session->panelArea(onLinux, panelsHeight, WindowTimeoutMs);
        linuxLamps = lampColours(linuxPixels);
        if (linuxLamps == previous && QSet<QRgb>(linuxLamps.begin(), linuxLamps.end()).size() >= 2)
            break;
    }
    QVERIFY2(QSet<QRgb>(linuxLamps.begin(), linuxLamps.end()).size() >= 2, "the Linux program lit no lamp");
    m_session->run(QStringLiteral("wmctrl"),
                   {QStringLiteral("-i"), QStringLiteral("-c"), QString::number(onLinux)});
    QVERIFY(m_programs.back()->waitForFinished(WindowTimeoutMs));

    writeWindowsSettings(settings);
    m_programs.push_back(start({QStringLiteral("wine"), windowsProgram()}, FixedTime));
    const qulonglong windows = m_session->waitForWindow(Caption, WindowTimeoutMs);
    QVERIFY2(windows, "zentiq.exe showed no window with the caption");
    QImage windowsPixels;
    waited.restart();
    do
        windowsPixels = m_session->panelArea(windows, panelsHeight, WindowTimeoutMs);
    while (lampColours(windowsPixels) != linuxLamps && waited.elapsed() < WindowTimeoutMs);
    if (lampColours(windowsPixels) != linuxLamps) {
        const QString stem = QDir::temp().filePath(QStringLiteral("wine_e2e_%1_%2_").arg(style).arg(percent));
        windowsPixels.save(stem + QStringLiteral("windows.png"));
        linuxPixels.save(stem + QStringLiteral("linux.png"));
        QFAIL(qPrintable(
            QStringLiteral("the lamps differ from the Linux program's; both pictures: %1*.png").arg(stem)));
    }
}

void WineEndToEndTest::styleCommandResizesTheWindow()
{
    m_programs.push_back(start({QStringLiteral("wine"), windowsProgram()}));
    const qulonglong window = m_session->waitForWindow(Caption, WindowTimeoutMs);
    QVERIFY2(window, "zentiq.exe showed no window with the caption");
    QTRY_COMPARE_WITH_TIMEOUT(m_session->clientGeometry(window).width(), styleClientSize(StyleAll).width(),
                              WindowTimeoutMs);

    // F10 opens the Style menu on its first command, "Style #1"; Return chooses it.
    const int before = m_session->visibleWindows(WindowClass);
    m_session->run(QStringLiteral("xdotool"),
                   {QStringLiteral("windowactivate"), QStringLiteral("--sync"), QString::number(window)});
    m_session->run(QStringLiteral("xdotool"), {QStringLiteral("key"), QStringLiteral("F10")});
    QTRY_VERIFY_WITH_TIMEOUT(m_session->visibleWindows(WindowClass) > before,
                             WindowTimeoutMs); // the menu is open
    m_session->run(QStringLiteral("xdotool"), {QStringLiteral("key"), QStringLiteral("Return")});
    QTRY_COMPARE_WITH_TIMEOUT(fileText(windowsSettingsFile()), QByteArray("[Common]\r\nStyle=1\r\n"),
                              WindowTimeoutMs);
    // The animation passes through many sizes, so only the one it comes to rest at counts.
    QCOMPARE(settledClient(window).width(), 237);
}

void WineEndToEndTest::versionReadFromItsOwnResource()
{
    // Wine gives a program started from Linux no console and no standard handles that Windows
    // would report, so the answer comes in a message box, as from Explorer.
    m_programs.push_back(start({QStringLiteral("wine"), windowsProgram(), QStringLiteral("--version")}));
    const qulonglong box = m_session->waitForWindow(QStringLiteral("Zentiq"), WindowTimeoutMs);
    QVERIFY2(box, "--version showed no message box");
    m_session->run(QStringLiteral("xdotool"),
                   {QStringLiteral("windowactivate"), QStringLiteral("--sync"), QString::number(box)});
    m_session->run(QStringLiteral("xdotool"), {QStringLiteral("key"), QStringLiteral("Return")});
    QVERIFY(m_programs.back()->waitForFinished(WindowTimeoutMs));
    QCOMPARE(m_programs.back()->exitCode(), 0);
    QCOMPARE(m_session->findWindow(Caption), 0ull); // it answered and ended; no clock

    // Qt's switch for console programs: the answer goes to standard output, read from the resource.
    m_programs.push_back(
        start({QStringLiteral("wine"), windowsProgram(), QStringLiteral("--version")}, {},
              {{QStringLiteral("WINEQT_COMMAND_LINE_PARSER_NO_GUI_MESSAGE_BOXES"), QStringLiteral("1")}}));
    QVERIFY(m_programs.back()->waitForFinished(WindowTimeoutMs));
    QCOMPARE(m_programs.back()->exitCode(), 0);
    QCOMPARE(m_programs.back()->readAllStandardOutput().trimmed(), QByteArray("Zentiq " ZENTIQ_FILE_VERSION));
}

void WineEndToEndTest::startsFromTheUnpackedZipAlone()
{
    const QString zip = qEnvironmentVariable("ZENTIQ_WINDOWS_ZIP");
    QVERIFY2(QFile::exists(zip),
             "ZENTIQ_WINDOWS_ZIP names no zip: run this test through scripts/test-windows");
    QTemporaryDir folder;
    QProcess unzip;
    unzip.setWorkingDirectory(folder.path());
    unzip.start(QStringLiteral("cmake"),
                {QStringLiteral("-E"), QStringLiteral("tar"), QStringLiteral("xf"), zip});
    QVERIFY(unzip.waitForFinished(WindowTimeoutMs) && unzip.exitCode() == 0);
    const QString top = QFileInfo(zip).completeBaseName();
    const QString program = folder.filePath(top + QStringLiteral("/zentiq.exe"));
    QCOMPARE(QDir(folder.filePath(top)).entryList(QDir::Files),
             (QStringList{QStringLiteral("LICENSE.txt"), QStringLiteral("README.txt"),
                          QStringLiteral("zentiq.exe")}));
    QVERIFY(QFile::exists(folder.filePath(top + QStringLiteral("/qt-licenses/LICENSES/LGPL-3.0-only.txt"))));

    // Its resources as Windows tools list them: the icon group the window uses, and the version.
    QProcess resources;
    resources.start(QStringLiteral("wrestool"), {QStringLiteral("-l"), program});
    QVERIFY(resources.waitForFinished(WindowTimeoutMs));
    const QByteArray listed = resources.readAllStandardOutput();
    QVERIFY2(listed.contains("--type=14 --name='IDI_ICON1'") && listed.contains("type=version"),
             listed.constData());

    // Nothing beside it but the files above: no DLL of Qt or of the compiler's runtime.
    m_programs.push_back(start({QStringLiteral("wine"), program}));
    const qulonglong window = m_session->waitForWindow(Caption, WindowTimeoutMs);
    QVERIFY2(window, "zentiq.exe from the zip showed no window with the caption");
    QTRY_COMPARE_WITH_TIMEOUT(m_session->clientGeometry(window).width(), styleClientSize(StyleAll).width(),
                              WindowTimeoutMs);
}

void WineEndToEndTest::stayOnTopMakesTheWindowTopmost()
{
    m_programs.push_back(start({QStringLiteral("wine"), windowsProgram()}));
    qulonglong window = m_session->waitForWindow(Caption, WindowTimeoutMs);
    QVERIFY2(window, "zentiq.exe showed no window with the caption");
    QTRY_COMPARE_WITH_TIMEOUT(m_session->clientGeometry(window).width(), styleClientSize(StyleAll).width(),
                              WindowTimeoutMs);
    const QRect client = m_session->clientGeometry(window);
    QVERIFY(!m_session->keptAbove(window));

    // Wine shows a topmost window to the window manager as kept above.
    QVERIFY(m_session->chooseFromContextMenu(window, WindowClass, windowsMenuStops(),
                                             QStringLiteral("mnuContextStayOnTop"), WindowTimeoutMs));
    QTRY_VERIFY_WITH_TIMEOUT((window = m_session->waitForWindow(Caption, WindowTimeoutMs)) &&
                                 m_session->keptAbove(window),
                             WindowTimeoutMs);
    QTRY_COMPARE_WITH_TIMEOUT(m_session->clientGeometry(window), client, WindowTimeoutMs);
    QTRY_VERIFY_WITH_TIMEOUT(fileText(windowsSettingsFile()).contains("StayOnTop=1\r\n"), WindowTimeoutMs);
}

void WineEndToEndTest::notificationIconIsRegisteredAndToggled()
{
    // Wine hands a program's notification icon to the X desktop's notification area, where it
    // can be seen embedded from outside.
    const qulonglong panel = m_session->startNotificationArea(WindowTimeoutMs);
    QVERIFY2(panel, "trayer showed no notification area; scripts/install-deps installs it");
    writeWindowsSettings("[Common]\r\nStyle=3\r\nTrayIcon=1\r\n");
    m_programs.push_back(start({QStringLiteral("wine"), windowsProgram()}));
    const qulonglong window = m_session->waitForWindow(Caption, WindowTimeoutMs);
    QVERIFY2(window, "zentiq.exe showed no window with the caption");
    QTRY_VERIFY_WITH_TIMEOUT(!m_session->embeddedWindows(panel).isEmpty(), WindowTimeoutMs);
    QTRY_COMPARE_WITH_TIMEOUT(m_session->clientGeometry(window).width(), 168, WindowTimeoutMs);

    QVERIFY(m_session->chooseFromContextMenu(window, WindowClass, windowsMenuStops(),
                                             QStringLiteral("mnuContextTrayIcon"), WindowTimeoutMs));
    QTRY_VERIFY_WITH_TIMEOUT(m_session->embeddedWindows(panel).isEmpty(), WindowTimeoutMs);
    QTRY_VERIFY_WITH_TIMEOUT(fileText(windowsSettingsFile()).contains("TrayIcon=0\r\n"), WindowTimeoutMs);
}

void WineEndToEndTest::secondStartShowsTheFirst()
{
    writeWindowsSettings("[Common]\r\nStyle=3\r\n");
    m_programs.push_back(start({QStringLiteral("wine"), windowsProgram()}));
    const qulonglong window = m_session->waitForWindow(Caption, WindowTimeoutMs);
    QVERIFY2(window, "zentiq.exe showed no window with the caption");
    QTRY_COMPARE_WITH_TIMEOUT(m_session->clientGeometry(window).width(), 168, WindowTimeoutMs);
    m_session->run(QStringLiteral("xdotool"),
                   {QStringLiteral("windowminimize"), QStringLiteral("--sync"), QString::number(window)});
    QTRY_COMPARE_WITH_TIMEOUT(m_session->findWindow(Caption), 0ull, WindowTimeoutMs);

    // The second start finds the first through Windows' own objects, brings it back and ends.
    m_programs.push_back(start({QStringLiteral("wine"), windowsProgram()}));
    QProcess &second = *m_programs.back();
    QVERIFY(second.waitForFinished(WindowTimeoutMs));
    QCOMPARE(second.exitStatus(), QProcess::NormalExit);
    QCOMPARE(second.exitCode(), 0);
    QTRY_VERIFY_WITH_TIMEOUT(m_session->findWindow(Caption) == window && m_session->frontWindow() == window,
                             WindowTimeoutMs);
    QCOMPARE(m_session->findWindows(Caption), QList<qulonglong>{window});
    QCOMPARE(m_programs.front()->state(), QProcess::Running);
}

void WineEndToEndTest::startWithDesktopSetsTheRunValue()
{
    // The value as Windows' own registry tool reads it back; empty when there is none.
    const auto runValue = [] {
        QProcess query;
        query.start(QStringLiteral("wine"),
                    {QStringLiteral("reg"), QStringLiteral("query"),
                     QStringLiteral(R"(HKCU\Software\Microsoft\Windows\CurrentVersion\Run)"),
                     QStringLiteral("/v"), QStringLiteral("Zentiq")});
        query.waitForFinished(WindowTimeoutMs);
        return query.exitCode() == 0 ? QString::fromLocal8Bit(query.readAllStandardOutput()) : QString();
    };
    QVERIFY(runValue().isEmpty());
    m_programs.push_back(start({QStringLiteral("wine"), windowsProgram()}));
    const qulonglong window = m_session->waitForWindow(Caption, WindowTimeoutMs);
    QVERIFY2(window, "zentiq.exe showed no window with the caption");
    // Wine names the window before the program has laid it out; a key pressed before that is lost.
    QTRY_COMPARE_WITH_TIMEOUT(m_session->clientGeometry(window).width(), styleClientSize(StyleAll).width(),
                              WindowTimeoutMs);

    const auto chooseStartWithDesktop = [&] {
        return m_session->chooseFromContextMenu(window, WindowClass, windowsMenuStops(),
                                                QStringLiteral("mnuContextStartWithDesktop"),
                                                WindowTimeoutMs);
    };
    QVERIFY(chooseStartWithDesktop());
    QTRY_VERIFY_WITH_TIMEOUT(runValue().contains(QStringLiteral("zentiq.exe\"")), WindowTimeoutMs);
    QVERIFY(chooseStartWithDesktop());
    QTRY_VERIFY_WITH_TIMEOUT(runValue().isEmpty(), WindowTimeoutMs);
}

void WineEndToEndTest::startsInTheUsersLanguage_data()
{
    // Wine gives a Windows program the user's languages from the locale it runs in.
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("translation"); // the translation file it speaks; empty: English
    QTest::newRow("German") << "de_DE.UTF-8"
                            << "de";
    QTest::newRow("Japanese") << "ja_JP.UTF-8"
                              << "ja";
    QTest::newRow("Portuguese of Portugal reads Brazil's") << "pt_PT.UTF-8"
                                                           << "pt_BR";
    QTest::newRow("English") << "en_US.UTF-8" << QString();
}

void WineEndToEndTest::startsInTheUsersLanguage()
{
    QFETCH(QString, locale);
    QFETCH(QString, translation);
    const QString caption = translatedText(translation, Caption);
    QVERIFY2(!caption.isEmpty(), qPrintable(translation));
    m_programs.push_back(
        start({QStringLiteral("wine"), windowsProgram()}, {}, {{QStringLiteral("LANG"), locale}}));
    QVERIFY2(m_session->waitForWindow(caption, WindowTimeoutMs),
             qPrintable(QStringLiteral("no window captioned \"%1\"").arg(caption)));
}

void WineEndToEndTest::framelessAndSeeThroughFromOutside_data()
{
    QTest::addColumn<bool>("frameless");
    QTest::newRow("frameless") << true;
    QTest::newRow("in a frame") << false;
}

void WineEndToEndTest::framelessAndSeeThroughFromOutside()
{
    QFETCH(bool, frameless);
    writeWindowsSettings(QStringLiteral("[Common]\r\nStyle=1\r\nOpacity=80\r\nFrameless=%1\r\n")
                             .arg(int(frameless))
                             .toLatin1());
    m_programs.push_back(start({QStringLiteral("wine"), windowsProgram()}));
    const qulonglong window = m_session->waitForWindow(Caption, WindowTimeoutMs);
    QVERIFY2(window, "zentiq.exe showed no window with the caption");
    if (frameless) {
        // No menu bar, and no title bar or border from Wine or the window manager.
        QTRY_COMPARE_WITH_TIMEOUT(m_session->clientGeometry(window).size(), styleClientSize(1),
                                  WindowTimeoutMs);
        QTRY_COMPARE_WITH_TIMEOUT(m_session->cardinals(window, QStringLiteral("_NET_FRAME_EXTENTS")),
                                  (QList<quint32>{0, 0, 0, 0}), WindowTimeoutMs);
        // A frameless window is translucent where no panel lies, between those of all styles, so
        // each of its pixels has an opacity of its own: Wine gives it a visual with an alpha
        // channel and multiplies the window's opacity into that, and sets no
        // _NET_WM_WINDOW_OPACITY.
        static const QRegularExpression depth(QStringLiteral("Depth:\\s*(\\d+)"));
        QCOMPARE(depth
                     .match(m_session->run(QStringLiteral("xwininfo"),
                                           {QStringLiteral("-id"), QString::number(window)}))
                     .captured(1),
                 QStringLiteral("32"));
    } else {
        // Wine hands the opacity of a window in one piece to the window manager. Qt keeps it in
        // 256 steps.
        const auto shownPercent = [&] {
            const QList<quint32> opacity =
                m_session->cardinals(window, QStringLiteral("_NET_WM_WINDOW_OPACITY"));
            return opacity.size() == 1 ? 100.0 * opacity.constFirst() / 0xFFFFFFFFu : -1.0;
        };
        QTRY_VERIFY2_WITH_TIMEOUT(qAbs(shownPercent() - 80) <= 1, qPrintable(QString::number(shownPercent())),
                                  WindowTimeoutMs);
    }
}

QTEST_MAIN(WineEndToEndTest)
#include "wine_e2e_test.moc"
