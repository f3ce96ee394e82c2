// The main window's parts, each without the window: the settings use and its one message, the
// window's place, the menus built from the tables, and "Stay on top".

#include "app/clockmenus.h"
#include "app/deskcommands.h"
#include "app/storedsettings.h"
#include "app/windowplace.h"
#include "app/windowsettings.h"
#include "styles/notations.h"
#include "tests/support/testsupport.h"

#include <QAction>
#include <QDir>
#include <QGuiApplication>
#include <QMainWindow>
#include <QMenu>
#include <QScreen>

namespace {

// A folder where the settings file should be, so that every use of the file fails.
bool blockSettingsFile()
{
    return QDir().mkpath(settingsPath());
}

} // namespace

class WindowPartsTest : public QObject
{
    Q_OBJECT

private slots:
    void settingsRead_data();
    void settingsRead();
    void failingFileIsReportedOnce();
    void placeOffEveryScreenGivesWay();
    void placeIsStoredWhereThePlatformTellsIt();
    void menuCommandsReachTheirHandlers();
    void stayOnTopUnavailableSaysWhy();
    void stayOnTopIsStoredAndApplied();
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
    QTest::newRow("a code no command sets")
        << QByteArray("[Common]\r\nStyle=7\r\nTop=5\r\n") << StyleAll << QPoint(1, 5) << false;
}

void WindowPartsTest::settingsRead()
{
    QFETCH(QByteArray, file);
    const TemporaryConfigHome config;
    if (!file.isEmpty())
        QVERIFY(writeSettingsText(file));
    QStringList reported;
    WindowSettings settings([&](const QString &message) { reported << message; });
    const StoredWindowState state = settings.read(StyleCommands);
    QTEST(state.style, "style");
    QTEST(state.position, "position");
    QTEST(state.stayOnTop, "stayOnTop");
    QVERIFY(reported.isEmpty());
}

void WindowPartsTest::failingFileIsReportedOnce()
{
    const TemporaryConfigHome config;
    QVERIFY(blockSettingsFile());
    QStringList reported;
    WindowSettings settings([&](const QString &message) { reported << message; });
    const StoredWindowState state = settings.read(StyleCommands);
    QCOMPARE(state.style, StyleAll);
    QCOMPARE(reported.size(), 1);
    QVERIFY2(reported.constFirst().contains(QStringLiteral("default style and place")),
             qPrintable(reported.constFirst()));

    settings.writeStyle(3);
    settings.writePosition(QPoint(5, 5));
    settings.writeStayOnTop(true);
    QVERIFY(!settings.runSettingsStep([] { IniFile(settingsPath()).write(StoredSettings::Style, 1); },
                                      QString()));
    QCOMPARE(reported.size(), 1);
}

void WindowPartsTest::placeOffEveryScreenGivesWay()
{
    QWidget window;
    WindowPlace place(window, [] { return true; });
    place.restore(QPoint(100000, 100000));
    window.resize(200, 100);
    place.keepOnScreens();
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    QVERIFY2(screen.contains(QRect(window.pos(), QSize(200, 100))),
             qPrintable(QStringLiteral("at %1,%2").arg(window.x()).arg(window.y())));

    // A place on the screen is kept as it is.
    place.restore(QPoint(40, 30));
    place.keepOnScreens();
    QCOMPARE(window.pos(), QPoint(40, 30));
}

void WindowPartsTest::placeIsStoredWhereThePlatformTellsIt()
{
    QWidget window;
    bool known = true;
    WindowPlace place(window, [&] { return known; });
    place.restore(QPoint(70, 80));
    QCOMPARE(place.placeToStore(), std::optional<QPoint>(QPoint(70, 80)));
    known = false;
    QCOMPARE(place.placeToStore(), std::nullopt);
}

void WindowPartsTest::menuCommandsReachTheirHandlers()
{
    QMainWindow window;
    QList<qint32> chosen;
    QStringList done;
    MenuHandlers handlers;
    handlers.selectStyle = [&](qint32 code) { chosen << code; };
    handlers.setStayOnTop = [&](bool on) { done << QStringLiteral("stay on top %1").arg(on); };
    handlers.setStartWithDesktop = [&](bool on) { done << QStringLiteral("start with desktop %1").arg(on); };
    handlers.startsWithDesktop = [] { return false; };
    handlers.showHowToRead = [&] { done << QStringLiteral("how to read"); };
    handlers.showAbout = [&] { done << QStringLiteral("about"); };
    const ClockMenus menus(window, StyleCommands, handlers, true);

    // Every command of the table, from the Style menu and from the context menu.
    for (const QString &prefix : {QStringLiteral("mnu"), QStringLiteral("mnuContext")}) {
        chosen.clear();
        QList<qint32> expected;
        for (const StyleCommand &command : StyleCommands) {
            REQUIRE_CHILD(action, QAction, &window, prefix + QLatin1String(command.name));
            action->trigger();
            expected << command.code;
        }
        QCOMPARE(chosen, expected);
    }
    for (const char *name : {"mnuContextStayOnTop", "mnuContextStartWithDesktop", "mnuContextHowToRead",
                             "mnuContextAbout", "mnuAbout"}) {
        REQUIRE_CHILD(action, QAction, &window, QLatin1String(name));
        action->trigger();
    }
    QCOMPARE(done, QStringList({"stay on top 1", "start with desktop 1", "how to read", "about", "about"}));
    // The checkmark shows what the desktop does, not what was asked.
    QVERIFY(!window.findChild<QAction *>(QStringLiteral("mnuContextStartWithDesktop"))->isChecked());
}

void WindowPartsTest::stayOnTopUnavailableSaysWhy()
{
    QMainWindow window;
    MenuHandlers handlers;
    handlers.startsWithDesktop = [] { return false; };
    const ClockMenus menus(window, StyleCommands, handlers, false);
    QVERIFY(!menus.stayOnTopAction()->isEnabled());
    QVERIFY(menus.contextMenu()->toolTipsVisible());
    QVERIFY(menus.stayOnTopAction()->toolTip().contains(QStringLiteral("does not let")));
}

void WindowPartsTest::stayOnTopIsStoredAndApplied()
{
    const TemporaryConfigHome config;
    QWidget window;
    QStringList reported;
    const auto report = [&](const QString &message) { reported << message; };
    WindowSettings settings(report);
    WindowPlace place(window, [] { return true; });
    DeskCommands desk(window, settings, place, report);
    desk.setStayOnTop(true);
    QVERIFY(window.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    QCOMPARE(settingsText(), QByteArray("[Common]\r\nStayOnTop=1\r\n"));
    desk.setStayOnTop(false);
    QVERIFY(!window.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    QCOMPARE(settingsText(), QByteArray("[Common]\r\nStayOnTop=0\r\n"));
    QVERIFY(reported.isEmpty());
}

QTEST_MAIN(WindowPartsTest)
#include "windowparts_test.moc"
