/*
 * Checks the placement functions for window frames with plain rectangles, so no real monitor is
 * needed. Each test slot runs once per row of the slot with the same name plus _data, and fetches
 * its columns by name and type. The rows follow a frame through its whole path: it is kept on the
 * screens, its corner is recorded with the monitor's name and geometry, that record is checked
 * against the present monitors, and the record is turned back into a position. Laptop and External
 * are the shared layout, and rows that need another one build changed copies. A last table covers
 * which platforms report window positions.
 */
#include "layout/screenplacement.h"

#include <QTest>

class ScreenPlacementTest : public QObject
{
    Q_OBJECT

private slots:
    void framePosition_data();
    void framePosition();
    void placeOfAFrame_data();
    void placeOfAFrame();
    void monitorInItsPlace_data();
    void monitorInItsPlace();
    void backToItsMonitor_data();
    void backToItsMonitor();
    void platformReportsPosition_data();
    void platformReportsPosition();
};

using Areas = QList<QRect>;
using Screens = QList<ScreenInfo>;

namespace {

// Two monitors side by side, the primary with a panel along its bottom.
const ScreenInfo Laptop{"eDP-1", QRect(0, 0, 1920, 1080), QRect(0, 0, 1920, 1040), true};
// Begins where Laptop ends, at x 1920, and reaches to 3200. It has no panel, so both rectangles
// are equal.
const ScreenInfo External{"HDMI-1", QRect(1920, 0, 1280, 1024), QRect(1920, 0, 1280, 1024), false};

// Gives a copy of the screen with its geometry at the new corner and its panel kept: Laptop moved
// to (1280, 0) has the available area (1280, 0, 1920, 1040), still 40 pixels short at the bottom.
ScreenInfo movedTo(ScreenInfo screen, QPoint corner)
{
    // Must come before the geometry moves, as the distance is measured from its old corner. In the
    // other order it would be zero and the available area would stay behind.
    screen.available.translate(corner - screen.geometry.topLeft());
    screen.geometry.moveTopLeft(corner);
    return screen;
}

} // namespace

void ScreenPlacementTest::framePosition_data()
{
    QTest::addColumn<QRect>("frame");
    QTest::addColumn<Areas>("areas");
    QTest::addColumn<QPoint>("expected");

    const QRect screen(0, 0, 1280, 1024);
    const QRect leftScreen(-1920, 0, 1920, 1080);
    const QSize window(680, 631);
    QTest::newRow("on screen, kept") << QRect(QPoint(300, 200), window) << Areas{screen} << QPoint(300, 200);
    QTest::newRow("filling the screen exactly, kept")
        << QRect(QPoint(0, 0), QSize(1280, 1024)) << Areas{screen} << QPoint(0, 0);
    QTest::newRow("on a screen left of the primary, negative place kept")
        << QRect(QPoint(-1500, 100), window) << Areas{leftScreen, screen} << QPoint(-1500, 100);
    // The frame would end at 1000 + 680 = 1680, past 1280, so x goes back to 600 while y stays.
    QTest::newRow("half off the right edge: back onto the screen")
        << QRect(QPoint(1000, 100), window) << Areas{screen} << QPoint(1280 - 680, 100);
    QTest::newRow("near the bottom right: wholly on the screen")
        << QRect(QPoint(1300, 780), window) << Areas{screen} << QPoint(1280 - 680, 1024 - 631);
    QTest::newRow("unplugged monitor far right: onto the screen, wholly")
        << QRect(QPoint(100000, 100000), window) << Areas{screen} << QPoint(1280 - 680, 1024 - 631);
    QTest::newRow("far left and above: top-left corner")
        << QRect(QPoint(-100000, -100000), window) << Areas{screen} << QPoint(0, 0);
    QTest::newRow("title bar cut at the top")
        << QRect(QPoint(50, -5), window) << Areas{screen} << QPoint(50, 0);
    // Of the 680 columns, 200 lie left of x 0 and 480 right of it, so the right screen takes the
    // frame and x becomes 0.
    QTest::newRow("across two screens: onto the one it covers most")
        << QRect(QPoint(-200, 10), window) << Areas{leftScreen, screen} << QPoint(0, 10);
    // Here 500 columns lie on the left screen, which ends at x 0, so the frame is pushed left to 0
    // - 680.
    QTest::newRow("across two screens, mostly on the left one")
        << QRect(QPoint(-500, 10), window) << Areas{leftScreen, screen} << QPoint(-680, 10);
    // The nearer screen stands second in the list, so taking the first one would fail this row.
    QTest::newRow("nearest of two screens")
        << QRect(QPoint(-5000, 10), window) << Areas{screen, leftScreen} << QPoint(-1920, 10);
    // A width of 1500 exceeds 1280 but fits into 1920, so the frame leaves the screen it overlaps
    // and ends flush with the left screen's right edge at x 0.
    QTest::newRow("fits only on the larger screen")
        << QRect(QPoint(0, 0), QSize(1500, 700)) << Areas{screen, leftScreen} << QPoint(-1500, 0);
    QTest::newRow("below a panel-reserved area")
        << QRect(QPoint(10, 5), window) << Areas{QRect(0, 30, 1280, 994)} << QPoint(10, 30);
    // A frame that fits on no screen can't be made wholly visible, so its place is judged by the
    // title bar's left end alone.
    QTest::newRow("larger than the screen, title bar's left end on it: kept")
        << QRect(QPoint(100, 50), QSize(2000, 1500)) << Areas{screen} << QPoint(100, 50);
    QTest::newRow("larger than the screen, title bar's left end off it: top-left on it")
        << QRect(QPoint(5000, 5000), QSize(2000, 1500)) << Areas{screen} << QPoint(0, 0);
    // The axes are treated apart: the width of 1400 can't fit, so x becomes 0, while the height of
    // 300 can, so y is only pulled from 900 to 724.
    QTest::newRow("wider than the screen only, left end off it: as far in as it goes")
        << QRect(QPoint(-3000, 900), QSize(1400, 300)) << Areas{screen} << QPoint(0, 1024 - 300);
    // 1263 is 1280 - 17: a strip this narrow doesn't count as having the left end on the screen.
    QTest::newRow("larger than the screen, left end 17 pixels on it")
        << QRect(QPoint(1263, 300), QSize(2000, 1500)) << Areas{screen} << QPoint(0, 0);
    QTest::newRow("no screens known: kept") << QRect(QPoint(-9, -9), window) << Areas{} << QPoint(-9, -9);
}

void ScreenPlacementTest::framePosition()
{
    QFETCH(QRect, frame);
    QFETCH(Areas, areas);
    QFETCH(QPoint, expected);

    // The rows about title bars rest on the 24 given here, so changing it can change what they
    // expect.
    QCOMPARE(framePositionOnScreens(frame, 24, areas), expected);
}

void ScreenPlacementTest::placeOfAFrame_data()
{
    QTest::addColumn<QRect>("frame");
    QTest::addColumn<Screens>("screens");
    QTest::addColumn<QString>("screen");
    QTest::addColumn<QRect>("screenGeometry");

    const QSize window(680, 631);
    const ScreenInfo unnamed{"", QRect(0, 0, 800, 600), QRect(0, 0, 800, 600), true};
    // clang-format off
    QTest::newRow("on the primary")
        << QRect(QPoint(100, 100), window) << Screens{Laptop, External} << "eDP-1" << Laptop.geometry;
    QTest::newRow("on the other")
        << QRect(QPoint(2000, 100), window) << Screens{Laptop, External} << "HDMI-1" << External.geometry;
    // The frame covers x 1700 to 2379: 220 columns on Laptop and 460 on External.
    QTest::newRow("across both, mostly on the other")
        << QRect(QPoint(1700, 100), window) << Screens{Laptop, External} << "HDMI-1" << External.geometry;
    // The frame begins at y 1045, below the available area's end at 1040 but inside the full
    // height of 1080. The screen is thus found though its available area isn't touched.
    QTest::newRow("over the primary's panel, still on it")
        << QRect(QPoint(100, 1045), QSize(200, 30)) << Screens{Laptop, External} << "eDP-1" << Laptop.geometry;
    QTest::newRow("off both: the nearest")
        << QRect(QPoint(5000, 100), window) << Screens{Laptop, External} << "HDMI-1" << External.geometry;
    // The frame overlaps this screen, yet the expected geometry is null: without a name the
    // monitor couldn't be found again later.
    QTest::newRow("on a screen the platform names not: none")
        << QRect(QPoint(10, 10), window) << Screens{unnamed} << "" << QRect();
    QTest::newRow("no screens known: none") << QRect(QPoint(10, 10), window) << Screens{} << "" << QRect();
    // clang-format on
}

void ScreenPlacementTest::placeOfAFrame()
{
    QFETCH(QRect, frame);
    QFETCH(Screens, screens);
    QFETCH(QString, screen);
    QFETCH(QRect, screenGeometry);

    const FramePlace place = framePlaceOn(frame, screens);
    // The corner is recorded as it stands, even off all screens as in the row at x 5000. Moving it
    // onto a screen is left to framePositionForPlace.
    QCOMPARE(place.corner, frame.topLeft());
    QCOMPARE(place.screen, screen);
    QCOMPARE(place.screenGeometry, screenGeometry);
}

void ScreenPlacementTest::monitorInItsPlace_data()
{
    QTest::addColumn<FramePlace>("place");
    QTest::addColumn<Screens>("screens");
    QTest::addColumn<bool>("inPlace");

    const FramePlace onExternal{QPoint(2100, 200), "HDMI-1", External.geometry};
    ScreenInfo panelGrown = External;
    // Changes the available area only. The row that uses it shows that a panel's growth doesn't
    // count as a move of the monitor.
    panelGrown.available.setTop(48);
    // clang-format off
    QTest::newRow("where it stood") << onExternal << Screens{Laptop, External} << true;
    QTest::newRow("its panel grown") << onExternal << Screens{Laptop, panelGrown} << true;
    QTest::newRow("moved") << onExternal << Screens{Laptop, movedTo(External, {-1280, 0})} << false;
    // The top-left corner is the same as before, so only comparing the size as well tells this
    // monitor from the recorded one.
    QTest::newRow("at another resolution")
        << onExternal << Screens{Laptop, {"HDMI-1", QRect(1920, 0, 1024, 768), QRect(1920, 0, 1024, 768), false}}
        << false;
    QTest::newRow("gone") << onExternal << Screens{Laptop} << false;
    QTest::newRow("no screens") << onExternal << Screens{} << false;
    // With no name, or in the next row no geometry, there is nothing to compare, and the answer is
    // true even though only Laptop is connected.
    QTest::newRow("no monitor named") << FramePlace{QPoint(2100, 200), "", External.geometry} << Screens{Laptop}
                                      << true;
    QTest::newRow("no geometry") << FramePlace{QPoint(2100, 200), "HDMI-1", QRect()} << Screens{Laptop} << true;
    // clang-format on
}

void ScreenPlacementTest::monitorInItsPlace()
{
    QFETCH(FramePlace, place);
    QFETCH(Screens, screens);
    QFETCH(bool, inPlace);

    QCOMPARE(monitorInPlace(place, screens), inPlace);
}

void ScreenPlacementTest::backToItsMonitor_data()
{
    QTest::addColumn<FramePlace>("place");
    QTest::addColumn<QSize>("frameSize");
    QTest::addColumn<Screens>("screens");
    QTest::addColumn<QPoint>("expected");

    const QSize window(680, 631);
    const QSize small(200, 150);
    const QRect external = External.geometry;
    const FramePlace onExternal{QPoint(2100, 200), "HDMI-1", external};
    const Screens both{Laptop, External};
    const Screens laptopOnly{Laptop};
    const ScreenInfo other{"DP-2", QRect(-1280, 0, 1280, 1024), QRect(-1280, 0, 1280, 1024), false};
    ScreenInfo notPrimary = Laptop;
    notPrimary.primary = false;
    // clang-format off
    QTest::newRow("its monitor where it was: kept")
        << onExternal << window << both << QPoint(2100, 200);
    // The corner's offset on the recorded area is 2100 - 1920 = 180 and 200. Added to the
    // monitor's new corner (0, 0) it gives (180, 200).
    QTest::newRow("its monitor moved left of the primary: same offset on it")
        << onExternal << window << Screens{movedTo(Laptop, {1280, 0}), movedTo(External, {0, 0})}
        << QPoint(180, 200);
    // The same layout with the list reversed: the monitor has to be found by name, not by its
    // index.
    QTest::newRow("the monitors swapped in the list as well")
        << onExternal << window << Screens{movedTo(External, {0, 0}), movedTo(Laptop, {1280, 0})}
        << QPoint(180, 200);
    QTest::newRow("its monitor moved above the primary")
        << onExternal << window << Screens{Laptop, movedTo(External, {300, -1024})} << QPoint(480, -824);
    // The offset of 900 plus the width of 680 exceeds 1024, and 300 + 631 exceeds 768, so both
    // axes are pulled in, to (2264, 137).
    QTest::newRow("its monitor at a lower resolution: whole on it")
        << FramePlace{QPoint(2820, 300), "HDMI-1", external} << window
        << Screens{Laptop, {"HDMI-1", QRect(1920, 0, 1024, 768), QRect(1920, 0, 1024, 768), false}}
        << QPoint(1920 + 1024 - 680, 768 - 631);
    // The offset (640, 512) is half of 1280 by 1024, so the result is half of the primary's 1920
    // by 1080. The full geometry is the scale; the available height of 1040 would give 520.
    QTest::newRow("its monitor gone: the same place relative to the primary")
        << FramePlace{QPoint(1920 + 640, 512), "HDMI-1", external} << small << laptopOnly << QPoint(960, 540);
    // Scaling gives x 1100 * 1920 / 1280 = 1650 and y near 949. The frame is then fitted into the
    // available area, whose bottom is 1040 and not 1080.
    QTest::newRow("gone, from near its far corner: whole on the primary")
        << FramePlace{QPoint(1920 + 1100, 900), "HDMI-1", external} << window << laptopOnly
        << QPoint(1920 - 680, 1040 - 631);
    QTest::newRow("gone, the primary not first among the screens")
        << FramePlace{QPoint(1920 + 640, 512), "HDMI-1", external} << small << Screens{other, Laptop}
        << QPoint(960, 540);
    // Half of the first screen's 1280 by 1024, counted from its corner (-1280, 0), is (-640, 512).
    QTest::newRow("gone, no primary known: the first screen")
        << FramePlace{QPoint(1920 + 640, 512), "HDMI-1", external} << small << Screens{other, notPrimary}
        << QPoint(-640, 512);
    // The offset (180, 200) scales to 270 and 210.94, and the expected 211 shows that the result
    // is rounded, not cut off.
    QTest::newRow("a name no monitor has: as gone")
        << FramePlace{QPoint(2100, 200), "no such monitor", external} << window << both << QPoint(270, 211);
    QTest::newRow("no name: the corner kept to the screens")
        << FramePlace{QPoint(2100, 200), "", external} << window << Screens{Laptop} << QPoint(1920 - 680, 200);
    // Without the recorded area there is no offset to carry over. The corner already lies on
    // Laptop, now at x 1280 to 3199, and the frame fits there, so it stays.
    QTest::newRow("a name without its area: the corner kept to the screens")
        << FramePlace{QPoint(2100, 200), "HDMI-1", QRect()} << window
        << Screens{movedTo(Laptop, {1280, 0}), movedTo(External, {0, 0})} << QPoint(2100, 200);
    // A width of 1500 doesn't fit External's 1280, so the frame goes to Laptop, flush with its
    // right edge: 1920 - 1500 = 420.
    QTest::newRow("larger than its monitor: onto one it fits on")
        << FramePlace{QPoint(1930, 10), "HDMI-1", external} << QSize(1500, 900) << both << QPoint(420, 10);
    QTest::newRow("larger than every screen: its title bar's left end on its monitor")
        << FramePlace{QPoint(2000, 10), "HDMI-1", external} << QSize(2000, 1100) << both << QPoint(2000, 10);
    // Subtracting this area's corner from this corner leaves the range of a 32-bit int on both
    // axes, so the row holds only if the offset is computed in a wider type. The smallest int is
    // written as a difference because 2147483648 is no int literal.
    QTest::newRow("corner and area at the ends of the range: whole on its monitor")
        << FramePlace{QPoint(2147483647, -2147483647 - 1), "HDMI-1", QRect(-16777215, 16777214, 1, 1)} << window
        << both << QPoint(1920 + 1280 - 680, 0);
    QTest::newRow("no screens known: the corner")
        << onExternal << window << Screens{} << QPoint(2100, 200);
    // clang-format on
}

void ScreenPlacementTest::backToItsMonitor()
{
    QFETCH(FramePlace, place);
    QFETCH(QSize, frameSize);
    QFETCH(Screens, screens);
    QFETCH(QPoint, expected);

    QCOMPARE(framePositionForPlace(place, frameSize, 24, screens), expected);
}

void ScreenPlacementTest::platformReportsPosition_data()
{
    QTest::addColumn<QString>("platform");
    QTest::addColumn<bool>("reports");

    QTest::newRow("X11") << "xcb" << true;
    // Wayland doesn't tell a client where its windows stand, so a position read there is not worth
    // keeping.
    QTest::newRow("Wayland") << "wayland" << false;
    QTest::newRow("Wayland with EGL") << "wayland-egl" << false;
    QTest::newRow("offscreen") << "offscreen" << true;
    QTest::newRow("Windows") << "windows" << true;
}

void ScreenPlacementTest::platformReportsPosition()
{
    QFETCH(QString, platform);
    QFETCH(bool, reports);

    QCOMPARE(platformReportsWindowPosition(platform), reports);
}

// No GUI application is created, so the test runs without a display; the rectangles and points are
// QtCore types.
QTEST_GUILESS_MAIN(ScreenPlacementTest)
#include "screenplacement_test.moc"
