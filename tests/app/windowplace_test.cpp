// The window's place on the desk: the frame keeps to the screens at start, after every style
// change, visible or hidden, and when a screen goes; the place is stored as it stands, with the
// monitor it stands on, shortly after a move as well as at close; the window comes back to that
// monitor wherever it lies, and goes to the primary one when it has gone.

#include "app/digitaleuhrform.h"
#include "app/settings/settingsfile.h"
#include "app/storedsettings.h"
#include "app/windowsettings.h"
#include "layout/screenplacement.h"
#include "tests/support/testsupport.h"

#include <QAction>

namespace {

using Areas = QList<QRect>;
using Screens = QList<ScreenInfo>;

// These areas replace the real monitors, so the expected numbers hold on any machine. The left one
// ends at x = -1, right where the primary begins, which brings negative corners into play.
const QRect Primary(0, 0, 1600, 1000);
const QRect LeftOfPrimary(-1280, 0, 1280, 1024);
const QRect Small(0, 0, 640, 480); // smaller than "View all styles"

// Two monitors side by side as the platform names them.
const ScreenInfo Main{"DP-1", Primary, Primary, true};
// Its left edge, 1600, is where the first monitor's 1600 pixels end. Both rectangles of a monitor
// are equal here, as if no panel took any room, so whole-monitor and usable area give the same
// results.
const ScreenInfo Second{"HDMI-1", QRect(1600, 0, 1280, 1024), QRect(1600, 0, 1280, 1024), false};

// Works on a copy, so the shared constants stay as they are. Both rectangles must move together,
// or the usable area would lie outside its own monitor.
ScreenInfo movedTo(ScreenInfo screen, QPoint corner)
{
    screen.geometry.moveTopLeft(corner);
    screen.available.moveTopLeft(corner);
    return screen;
}

// Mind the order: Top takes y and comes first, Left takes x. The monitor's keys go at the end and
// so fall into the same [Common] section; left out, they make a file that knows the corner but no
// monitor.
QByteArray storedPlace(qint32 style, QPoint corner, const QByteArray &monitor = {})
{
    return QStringLiteral("[Common]\r\nStyle=%1\r\nTop=%2\r\nLeft=%3\r\n")
               .arg(style)
               .arg(corner.y())
               .arg(corner.x())
               .toLatin1() +
           monitor;
}

// The keys that name the second monitor where it stands at first.
const QByteArray OnSecond = "Screen=HDMI-1\r\nScreenLeft=1600\r\nScreenTop=0\r\nScreenWidth=1280\r\n"
                            "ScreenHeight=1024\r\n";

// As text, a failed comparison prints corner, monitor and area at once. A place without a monitor
// reads 100,100 on "" (0,0 0x0), because a null QRect has no width or height.
QString describe(const FramePlace &place)
{
    return QStringLiteral("%1,%2 on \"%3\" (%4,%5 %6x%7)")
        .arg(place.corner.x())
        .arg(place.corner.y())
        .arg(place.screen)
        .arg(place.screenGeometry.x())
        .arg(place.screenGeometry.y())
        .arg(place.screenGeometry.width())
        .arg(place.screenGeometry.height());
}

// Reads the file anew on each call, so the polling checks see a store that happens later.
QString placeInSettings()
{
    return describe(WindowSettings::placeIn(StoredValues(IniFile(settingsPath()).document())));
}

// Why the frame breaks the rule; empty when it keeps to it.
QString breachOfRule(const QRect &frame, const Areas &areas)
{
    // The frame must lie whole within one area. One that straddles two monitors breaks the rule,
    // even if no part of it is out of sight.
    for (const QRect &area : areas) {
        if (area.contains(frame))
            return {};
    }
    // The exception below is for a frame too large for every screen. If it would fit on any one of
    // them, being partly off is a breach.
    const bool fitsSomewhere = std::any_of(areas.begin(), areas.end(), [&](const QRect &area) {
        return frame.width() <= area.width() && frame.height() <= area.height();
    });
    // A line one pixel high along the frame's top, from its left end. While it lies on a screen,
    // the title bar can still be gripped and the window dragged.
    const QRect grip(frame.topLeft(), QSize(GrippableTitleWidth, 1));
    if (!fitsSomewhere &&
        std::any_of(areas.begin(), areas.end(), [&](const QRect &area) { return area.contains(grip); }))
        return {};
    return QStringLiteral("frame at %1,%2 sized %3x%4 is off the screens")
        .arg(frame.x())
        .arg(frame.y())
        .arg(frame.width())
        .arg(frame.height());
}

void chooseStyle(QWidget &window, qint32 style)
{
    const QString name =
        style == StyleAll ? QStringLiteral("mnuViewAll") : QStringLiteral("mnuStyle%1").arg(style);
    // Does nothing when there is no such action. The test's later look at currentStyle() is what
    // notices that.
    if (auto *action = namedChild<QAction>(&window, name))
        action->trigger();
}

} // namespace

// Starts the clock with a prepared settings file and made-up monitors, then compares the frame and
// the stored place with worked-out numbers. The fixture's screens must be set before the window is
// shown, since showing it is what puts it into place.
class WindowPlaceTest : public QObject
{
    Q_OBJECT

private slots:
    void frameKeepsToTheScreens_data();
    void frameKeepsToTheScreens();
    void aMoveIsStoredOnceItEnds();
    void theMonitorIsStoredWithThePlace_data();
    void theMonitorIsStoredWithThePlace();
    void startsOnItsMonitor_data();
    void startsOnItsMonitor();
    void followsItsMonitorWhileRunning_data();
    void followsItsMonitorWhileRunning();
};

void WindowPlaceTest::frameKeepsToTheScreens_data()
{
    QTest::addColumn<Areas>("screens");
    QTest::addColumn<qint32>("style");
    QTest::addColumn<QPoint>("place");
    QTest::addColumn<QString>("event");
    // 0 means that the row changes no style, which works because no style has that code.
    QTest::addColumn<qint32>("newStyle");
    QTest::addColumn<Areas>("screensAfter");
    QTest::addColumn<bool>("kept"); // the frame's corner stays where it stood before the event

    const Areas primary{Primary};
    const Areas two{LeftOfPrimary, Primary};
    // clang-format off
    QTest::newRow("start: all styles near the bottom right, pulled in")
        << primary << StyleAll << QPoint(1300, 780) << "start" << 0 << Areas() << false;
    QTest::newRow("start: all styles with 99 pixels showing, pulled in")
        << primary << StyleAll << QPoint(1500, 500) << "start" << 0 << Areas() << false;
    QTest::newRow("start: style 1 in the middle, kept")
        << primary << 1 << QPoint(700, 400) << "start" << 0 << Areas() << true;
    // Too large for 640 by 480 whatever its place, so a frame at (10, 10) is left alone: its title
    // bar can be reached there.
    QTest::newRow("start: larger than the screen, title bar's left end on it, kept")
        << Areas{Small} << StyleAll << QPoint(10, 10) << "start" << 0 << Areas() << true;
    // Just as large, but (900, 700) lies beyond 640 by 480. The title bar is out of reach, so the
    // frame has to move.
    QTest::newRow("start: larger than the screen, off it, pulled in")
        << Areas{Small} << StyleAll << QPoint(900, 700) << "start" << 0 << Areas() << false;
    QTest::newRow("hidden change to a larger style that fits where it stands, kept")
        << primary << 1 << QPoint(100, 100) << "hidden" << StyleAll << Areas() << true;
    QTest::newRow("hidden change to a larger style near the bottom right, pulled in")
        << primary << 1 << QPoint(1300, 700) << "hidden" << StyleAll << Areas() << false;
    QTest::newRow("hidden change to a smaller style, kept")
        << primary << StyleAll << QPoint(100, 100) << "hidden" << 1 << Areas() << true;
    QTest::newRow("visible change to a larger style near the bottom right, pulled in")
        << primary << 1 << QPoint(1300, 700) << "visible" << StyleAll << Areas() << false;
    QTest::newRow("visible change to a smaller style, kept")
        << primary << StyleAll << QPoint(200, 150) << "visible" << 4 << Areas() << true;
    // x = -1000 lies on the left monitor, which covers -1280 to -1. With that one gone, the frame
    // is on no screen and must come over to the primary.
    QTest::newRow("its screen removed: onto the other one")
        << two << 1 << QPoint(-1000, 100) << "screens" << 0 << primary << false;
    QTest::newRow("another screen removed, kept")
        << two << 1 << QPoint(100, 100) << "screens" << 0 << primary << true;
    // The corner itself is still inside 1280 by 720, but just 280 by 320 pixels remain right of
    // and below it. That is too little for style 4, so the corner alone cannot decide.
    QTest::newRow("its screen shrinks below it: onto the rest")
        << primary << 4 << QPoint(1000, 400) << "screens" << 0 << Areas{QRect(0, 0, 1280, 720)} << false;
    // clang-format on
}

void WindowPlaceTest::frameKeepsToTheScreens()
{
    QFETCH(Areas, screens);
    QFETCH(qint32, style);
    QFETCH(QPoint, place);
    QFETCH(QString, event);
    QFETCH(qint32, newStyle);
    QFETCH(Areas, screensAfter);
    QFETCH(bool, kept);

    ClockWindowFixture fixture(storedPlace(style, place));
    TfrmDigitaleUhrForm &window = fixture.window();
    fixture.setScreenAreas(screens);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // At start the window may have been pulled in already by the time it is visible, so the stored
    // place is the one to compare with. For other events it is where the window came to stand.
    const QPoint before = event == QLatin1String("start") ? place : window.pos();
    QVERIFY2(breachOfRule(window.frameGeometry(), screens).isEmpty(),
             qPrintable(breachOfRule(window.frameGeometry(), screens)));

    Areas areasAfter = screens;
    if (event == QLatin1String("hidden")) {
        // The style changes while the window is hidden, so the place must be right for the new
        // size when it shows again.
        window.hide();
        chooseStyle(window, newStyle);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
    } else if (event == QLatin1String("visible")) {
        chooseStyle(window, newStyle);
        // The frame is measured below, so the change has to be over first; a size from halfway
        // through would prove nothing.
        QVERIFY(styleChangeEnds(window));
    } else if (event == QLatin1String("screens")) {
        areasAfter = screensAfter;
        fixture.setScreenAreas(screensAfter);
        // The monitors are the fixture's, so no signal comes from the platform when they change.
        // The window is told by a direct call, after the new areas are set.
        window.screensChanged();
    }
    if (newStyle != 0)
        QCOMPARE(window.currentStyle(), newStyle);

    const QRect frame = window.frameGeometry();
    QVERIFY2(breachOfRule(frame, areasAfter).isEmpty(), qPrintable(breachOfRule(frame, areasAfter)));
    // Works both ways: a kept row fails if the window moved, and a pulled-in row fails if it did
    // not.
    QCOMPARE(frame.topLeft() == before, kept);

    // The frame was taken before closing. The file must now hold that corner, even when it differs
    // from the place first stored.
    window.close();
    const IniFile file(settingsPath());
    QCOMPARE(QPoint(file.read(StoredSettings::Left), file.read(StoredSettings::Top)), frame.topLeft());
}

void WindowPlaceTest::aMoveIsStoredOnceItEnds()
{
    ClockWindowFixture fixture(storedPlace(1, QPoint(100, 100)));
    TfrmDigitaleUhrForm &window = fixture.window();
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    const auto stored = [] {
        const IniFile file(settingsPath());
        return QPoint(file.read(StoredSettings::Left), file.read(StoredSettings::Top));
    };

    // Dragged through several places: none is written while it moves, the last once it rests.
    for (const QPoint at : {QPoint(150, 120), QPoint(200, 140), QPoint(260, 170)})
        window.move(at);
    // The event loop has not been entered since the moves, so a delayed store cannot have run yet.
    // A store made straight from a move would show up here.
    QCOMPARE(stored(), QPoint(100, 100));
    QTRY_COMPARE_WITH_TIMEOUT(stored(), QPoint(260, 170), 5000);
    QCOMPARE(fixture.reportedErrors(), QStringList());
}

void WindowPlaceTest::theMonitorIsStoredWithThePlace_data()
{
    QTest::addColumn<bool>("closed"); // else stored once the move has ended

    QTest::newRow("at close") << true;
    QTest::newRow("after a move") << false;
}

void WindowPlaceTest::theMonitorIsStoredWithThePlace()
{
    QFETCH(bool, closed);
    ClockWindowFixture fixture(storedPlace(1, QPoint(100, 100)));
    TfrmDigitaleUhrForm &window = fixture.window();
    fixture.setScreens({Main, Second});
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // Showing the window alone stores nothing: the file still has its corner without a monitor,
    // although the monitors are known by now.
    QCOMPARE(placeInSettings(), describe({QPoint(100, 100), {}, {}}));

    // x = 1900 lies on the second monitor, which covers 1600 to 2879. Without the close, the
    // delayed store has to bring the new place into the file.
    window.move(1900, 200);
    if (closed)
        window.close();
    QTRY_COMPARE_WITH_TIMEOUT(placeInSettings(), describe({QPoint(1900, 200), "HDMI-1", Second.geometry}),
                              5000);
    QCOMPARE(fixture.reportedErrors(), QStringList());
}

void WindowPlaceTest::startsOnItsMonitor_data()
{
    QTest::addColumn<QByteArray>("monitor"); // the settings' keys of the monitor
    QTest::addColumn<Screens>("screens");
    QTest::addColumn<QPoint>("expected");

    // Its offset from that monitor's corner is (300, 200), from which the rows below are worked
    // out.
    const QPoint stored(1900, 200); // on the second monitor as it stood
    const Screens secondRaised{Main, movedTo(Second, {1600, -200})};
    // clang-format off
    QTest::newRow("its monitor where it was")
        << OnSecond << Screens{Main, Second} << stored;
    // The corner is now (1600, -200), and adding the offset (300, 200) gives (1900, 0).
    QTest::newRow("its monitor raised: the same offset from its corner")
        << OnSecond << secondRaised << QPoint(1900, 0);
    QTest::newRow("its monitor now left of the primary")
        << OnSecond << Screens{movedTo(Main, {1280, 0}), movedTo(Second, {0, 0})} << QPoint(300, 200);
    // The corner is now (0, -1024), and adding the offset gives (300, -824). A negative y is right
    // here and must not be pulled to 0.
    QTest::newRow("its monitor now above the primary")
        << OnSecond << Screens{Main, movedTo(Second, {0, -1024})} << QPoint(300, -824);
    // The offset is scaled to the primary's size: 300 * 1600 / 1280 = 375 across, and 200 * 1000 /
    // 1024 = 195.3, so 195 down.
    QTest::newRow("its monitor gone: the same place relative to the primary")
        << OnSecond << Screens{Main} << QPoint(375, 195);
    // The raised monitor makes the difference visible: following it would give (1900, 0), while
    // ignoring the incomplete keys leaves (1900, 200), which is still on a screen.
    QTest::newRow("a name without an area: as stored")
        << QByteArray("Screen=HDMI-1\r\n") << secondRaised << stored;
    QTest::newRow("an empty name: as stored")
        << QByteArray("Screen=\r\nScreenLeft=1600\r\nScreenTop=0\r\nScreenWidth=1280\r\nScreenHeight=1024\r\n")
        << secondRaised << stored;
    // One bad number is enough to drop the monitor as a whole. The corner from Left and Top is
    // still used.
    QTest::newRow("an area that is no number: as stored")
        << QByteArray("Screen=HDMI-1\r\nScreenLeft=x\r\nScreenTop=0\r\nScreenWidth=wide\r\nScreenHeight=1024\r\n")
        << secondRaised << stored;
    // clang-format on
}

void WindowPlaceTest::startsOnItsMonitor()
{
    QFETCH(QByteArray, monitor);
    QFETCH(Screens, screens);
    QFETCH(QPoint, expected);

    ClockWindowFixture fixture(storedPlace(1, QPoint(1900, 200), monitor));
    TfrmDigitaleUhrForm &window = fixture.window();
    fixture.setScreens(screens);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    const QRect frame = window.frameGeometry();
    QCOMPARE(frame.topLeft(), expected);
    // The expected places must themselves keep to the screens, so a wrong number in a row shows up
    // here as well.
    const Areas areas = availableAreas(screens);
    QVERIFY2(breachOfRule(frame, areas).isEmpty(), qPrintable(breachOfRule(frame, areas)));
    QCOMPARE(fixture.reportedErrors(), QStringList());
}

void WindowPlaceTest::followsItsMonitorWhileRunning_data()
{
    QTest::addColumn<Screens>("screensAfter");
    QTest::addColumn<QPoint>("movedMeanwhile"); // by the window system as the screens change; null: not
    QTest::addColumn<QPoint>("expected");
    QTest::addColumn<QString>("monitorAfter");

    // clang-format off
    QTest::newRow("its monitor unplugged: to the primary, at the same relative place")
        << Screens{Main} << QPoint() << QPoint(375, 195) << "DP-1";
    // (1580, 200) is on the primary and would pass as a valid place. The result must still come
    // from the resting place (1900, 200), hence (375, 195) as in the row above.
    QTest::newRow("its monitor unplugged, the window system moved it meanwhile: as from where it rested")
        << Screens{Main} << QPoint(1580, 200) << QPoint(375, 195) << "DP-1";
    QTest::newRow("its monitor moved left of the other: along with it")
        << Screens{movedTo(Main, {1280, 0}), movedTo(Second, {0, 0})} << QPoint() << QPoint(300, 200) << "HDMI-1";
    // The remaining monitor is not marked as primary, yet the window stays on it, since its own
    // monitor has not changed.
    QTest::newRow("the other monitor unplugged: kept")
        << Screens{Second} << QPoint() << QPoint(1900, 200) << "HDMI-1";
    // clang-format on
}

void WindowPlaceTest::followsItsMonitorWhileRunning()
{
    QFETCH(Screens, screensAfter);
    QFETCH(QPoint, movedMeanwhile);
    QFETCH(QPoint, expected);
    QFETCH(QString, monitorAfter);

    ClockWindowFixture fixture(storedPlace(1, QPoint(100, 100)));
    TfrmDigitaleUhrForm &window = fixture.window();
    fixture.setScreens({Main, Second});
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // Moved onto the second monitor, where it comes to rest.
    window.move(1900, 200);
    // Waiting for the store makes sure that the window has come to rest on the second monitor
    // before the screens change; the expected places are reckoned from there.
    QTRY_COMPARE_WITH_TIMEOUT(placeInSettings(), describe({QPoint(1900, 200), "HDMI-1", Second.geometry}),
                              5000);

    // The order imitates a window system that is quicker than the program: the screens change, it
    // moves the window, and then the clock hears of it.
    fixture.setScreens(screensAfter);
    // A null QPoint is the same as (0, 0), so a row cannot ask for a move to that corner.
    if (!movedMeanwhile.isNull())
        window.move(movedMeanwhile);
    window.screensChanged();
    const QRect frame = window.frameGeometry();
    QCOMPARE(frame.topLeft(), expected);
    const Areas areas = availableAreas(screensAfter);
    QVERIFY2(breachOfRule(frame, areas).isEmpty(), qPrintable(breachOfRule(frame, areas)));

    window.close();
    const auto after = std::find_if(screensAfter.begin(), screensAfter.end(),
                                    [&](const ScreenInfo &screen) { return screen.name == monitorAfter; });
    // Has to be checked before the iterator is used below; a mistyped monitor name in a row would
    // otherwise read past the end of the list.
    QVERIFY(after != screensAfter.end());
    // The monitor's area is stored as it is after the change, so the next start reckons from
    // there: for the monitor moved left, 0,0 1280x1024 instead of 1600,0.
    QCOMPARE(placeInSettings(), describe({expected, monitorAfter, after->geometry}));
}

QTEST_MAIN(WindowPlaceTest)
#include "windowplace_test.moc"
