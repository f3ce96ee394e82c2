// The main window's parts, each without the window: the settings use and its one message, the
// window's place, and "Stay on top".

#include "app/deskcommands.h"
#include "app/digitaleuhrform.h"
#include "app/storedsettings.h"
#include "app/windowplace.h"
#include "app/windowsettings.h"
#include "styles/notations.h"
#include "tests/support/freestylecode.h"
#include "tests/support/testsupport.h"

#include <QAction>
#include <QDir>
#include <QGuiApplication>
#include <QMainWindow>
#include <QScreen>

#include <limits>

namespace {

// A folder where the settings file should be, so that every use of the file fails.
bool blockSettingsFile()
{
    // Opening a folder as a file fails for reading and writing alike. The parent folders are made
    // too, and true comes back if the folder is there already.
    return QDir().mkpath(settingsPath());
}

} // namespace

// Builds the window's helpers around plain widgets, with lambdas collecting what they report or
// call, so that a failure points at one part and not at the whole window. Tests that touch the
// settings file first set up a temporary configuration folder.
class WindowPartsTest : public QObject
{
    Q_OBJECT

private slots:
    void settingsRead_data();
    void settingsRead();
    void storedStyleCodes_data();
    void storedStyleCodes();
    void failingFileIsReportedOnce();
    void placeOffEveryScreenGivesWay();
    void placeIsStoredWhereThePlatformTellsIt();
    void menuBarAndIconCommandsReachTheirHandlers();
    void stayOnTopIsApplied();
};

void WindowPartsTest::settingsRead_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<qint32>("style");
    QTest::addColumn<QPoint>("position");
    QTest::addColumn<bool>("stayOnTop");
    QTest::newRow("no file: the defaults") << QByteArray() << StyleAll << QPoint(1, 1) << false;
    QTest::newRow("stored values") << QByteArray(
                                          "[Common]\r\nStyle=4\r\nTop=-20\r\nLeft=300\r\nStayOnTop=1\r\n")
                                   << qint32(4) << QPoint(300, -20) << true;
    // Each key falls back by itself: the unknown style becomes StyleAll and the missing Left
    // becomes 1, while Top=5 is still used, which gives (1, 5).
    QTest::newRow("a code no command sets")
        << QByteArray("[Common]\r\nStyle=1000\r\nTop=5\r\n") << StyleAll << QPoint(1, 5) << false;
}

void WindowPartsTest::settingsRead()
{
    QFETCH(QByteArray, file);
    const TemporaryConfigHome config;
    // An empty text leaves the file unmade. Together with the last check this shows that a missing
    // file counts as normal and is not reported.
    if (!file.isEmpty())
        QVERIFY(writeSettingsText(file));
    QStringList reported;
    WindowSettings settings([&](const QString &message) { reported << message; });
    const StoredValues stored = settings.read();
    QTEST(stored[StoredSettings::Style], "style");
    // Left is x and Top is y, so Top=-20 with Left=300 must give (300, -20). Negative values are
    // valid, as a monitor may lie above or left of the primary one.
    QTEST(QPoint(stored[StoredSettings::Left], stored[StoredSettings::Top]), "position");
    QTEST(stored[StoredSettings::StayOnTop], "stayOnTop");
    QVERIFY(reported.isEmpty());
}

void WindowPartsTest::storedStyleCodes_data()
{
    QTest::addColumn<qint32>("stored");
    QTest::addColumn<qint32>("used");
    // 1 to 5, the hidden 6 and 999, and any code a command has beside them.
    for (const StyleCommand &command : StyleCommands)
        QTest::addRow("%d: %s", command.code, command.name) << command.code << command.code;
    // Taken from the command table, so this row moves on by itself when a new style takes the code
    // that was free.
    const qint32 firstFree = firstFreeStyleCode(StyleCommands);
    QTest::addRow("%d, the first free code, reads as all styles", firstFree) << firstFree << StyleAll;
    QTest::newRow("0 reads as all styles") << 0 << StyleAll;
    QTest::newRow("998 reads as all styles") << 998 << StyleAll;
    QTest::newRow("1000 reads as all styles") << 1000 << StyleAll;
    QTest::newRow("negative reads as all styles") << -1 << StyleAll;
    QTest::newRow("smallest reads as all styles") << std::numeric_limits<qint32>::min() << StyleAll;
}

void WindowPartsTest::storedStyleCodes()
{
    QFETCH(qint32, stored);
    QFETCH(qint32, used);
    // Parsed from memory, with no file involved: a code in the table comes back unchanged, any
    // other as StyleAll. A stored 998 gives StyleAll, for instance.
    const StoredValues values(IniDocument::parse("[Common]\r\nStyle=" + QByteArray::number(stored) + "\r\n"));
    QCOMPARE(values[StoredSettings::Style], used);
}

void WindowPartsTest::failingFileIsReportedOnce()
{
    const TemporaryConfigHome config;
    // Has to come before the first read, which is the use that raises the one message.
    QVERIFY(blockSettingsFile());
    QStringList reported;
    WindowSettings settings([&](const QString &message) { reported << message; });
    // A failed read still hands back usable values, so the clock can start with its defaults.
    QCOMPARE(settings.read()[StoredSettings::Style], StyleAll);
    QCOMPARE(reported.size(), 1);
    QVERIFY2(reported.constFirst().contains(QStringLiteral("default style and place")),
             qPrintable(reported.constFirst()));

    // Four more uses of the blocked file, through different calls. They may fail, but must do so
    // quietly: the count below stays at 1. The last one also shows that the caller learns of the
    // failure from the return value.
    settings.writeStyle(3);
    settings.writePlace({QPoint(5, 5), {}, {}});
    settings.write(StoredSettings::StayOnTop, true);
    QVERIFY(!settings.runSettingsStep([] { IniFile(settingsPath()).write(StoredSettings::Style, 1); },
                                      QString()));
    QCOMPARE(reported.size(), 1);
}

void WindowPartsTest::placeOffEveryScreenGivesWay()
{
    QWidget window;
    WindowPlace place(window, [] { return true; });
    // The second and third values, monitor name and area, are empty, so the corner counts as it
    // stands.
    place.restore({QPoint(100000, 100000), {}, {}});
    // The size has to be set before keepOnScreens(), since whether a frame fits depends on its
    // size as well as its corner. The widget is not shown, so it has no frame margins and its own
    // 200 by 100 is what must fit.
    window.resize(200, 100);
    place.keepOnScreens();
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    QVERIFY2(screen.contains(QRect(window.pos(), QSize(200, 100))),
             qPrintable(QStringLiteral("at %1,%2").arg(window.x()).arg(window.y())));

    // A place on the screen is kept as it is.
    place.restore({QPoint(40, 30), {}, {}});
    place.keepOnScreens();
    QCOMPARE(window.pos(), QPoint(40, 30));
}

void WindowPartsTest::placeIsStoredWhereThePlatformTellsIt()
{
    QWidget window;
    bool known = true;
    // The lambda holds a reference to known, so changing the variable later changes the answer
    // that the same WindowPlace gets.
    WindowPlace place(window, [&] { return known; });
    place.restore({QPoint(70, 80), {}, {}});
    const std::optional<FramePlace> stored = place.placeToStore();
    QVERIFY(stored);
    QCOMPARE(stored->corner, QPoint(70, 80));
    known = false;
    // With the position unknown there is no value at all, so a caller cannot overwrite a good
    // stored place with a made-up one.
    QVERIFY(!place.placeToStore());
}

void WindowPartsTest::menuBarAndIconCommandsReachTheirHandlers()
{
    // The rows' own commands: clockmenus_test.
    ClockWindowFixture fixture;
    // The menus are built on this separate window. Looking the actions up here, and not in the
    // fixture's window, makes sure that a trigger reaches the handlers below.
    QMainWindow window;
    QList<qint32> chosen;
    QStringList done;
    // No settings error is expected here. QFAIL leaves just the lambda, but the test is marked as
    // failed all the same.
    WindowSettings settings([](const QString &message) { QFAIL(qPrintable(message)); });
    const ClockMenus menus(window, fixture.window(), settings, StyleCommands, {},
                           ClockMenus::Handlers([&](qint32 code) { chosen << code; },
                                                [&] { done << QStringLiteral("about"); },
                                                [&] { done << QStringLiteral("quit"); }));

    // Every command of the table, from the Style menu and from the context menu.
    for (const QString &prefix : {QStringLiteral("mnu"), QStringLiteral("mnuContext")}) {
        // Emptied for each prefix, so that the Style menu and the context menu are compared
        // separately and one cannot make up for a gap in the other.
        chosen.clear();
        QList<qint32> expected;
        for (const StyleCommand &command : StyleCommands) {
            REQUIRE_CHILD(action, QAction, &window, prefix + QLatin1String(command.name));
            action->trigger();
            expected << command.code;
        }
        // Comparing the lists in order catches a command wired to the wrong code as well as one
        // that fires twice or not at all.
        QCOMPARE(chosen, expected);
    }
    for (const char *name : {"mnuAbout", "mnuTrayQuit"}) {
        REQUIRE_CHILD(action, QAction, &window, QLatin1String(name));
        action->trigger();
    }
    QCOMPARE(done, QStringList({"about", "quit"}));
}

void WindowPartsTest::stayOnTopIsApplied()
{
    QWidget window;
    QStringList reported;
    WindowPlace place(window, [] { return true; });
    DeskCommands desk(window, place, [&](const QString &message) { reported << message; });
    // Applied without showing the widget, so this covers the flag alone. How a visible window
    // survives the change is the matter of stayontop_test.
    desk.applyStayOnTop(true);
    QVERIFY(window.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    desk.applyStayOnTop(false);
    QVERIFY(!window.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    QVERIFY(reported.isEmpty());
}

QTEST_MAIN(WindowPartsTest)
#include "windowparts_test.moc"
