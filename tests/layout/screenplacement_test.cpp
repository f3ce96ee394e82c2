#include "layout/screenplacement.h"

#include <QTest>

class ScreenPlacementTest : public QObject
{
    Q_OBJECT

private slots:
    void framePosition_data();
    void framePosition();
    void platformReportsPosition_data();
    void platformReportsPosition();
};

using Areas = QList<QRect>;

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
    QTest::newRow("across two screens: onto the one it covers most")
        << QRect(QPoint(-200, 10), window) << Areas{leftScreen, screen} << QPoint(0, 10);
    QTest::newRow("across two screens, mostly on the left one")
        << QRect(QPoint(-500, 10), window) << Areas{leftScreen, screen} << QPoint(-680, 10);
    QTest::newRow("nearest of two screens")
        << QRect(QPoint(-5000, 10), window) << Areas{screen, leftScreen} << QPoint(-1920, 10);
    QTest::newRow("fits only on the larger screen")
        << QRect(QPoint(0, 0), QSize(1500, 700)) << Areas{screen, leftScreen} << QPoint(-1500, 0);
    QTest::newRow("below a panel-reserved area")
        << QRect(QPoint(10, 5), window) << Areas{QRect(0, 30, 1280, 994)} << QPoint(10, 30);
    QTest::newRow("larger than the screen, title bar's left end on it: kept")
        << QRect(QPoint(100, 50), QSize(2000, 1500)) << Areas{screen} << QPoint(100, 50);
    QTest::newRow("larger than the screen, title bar's left end off it: top-left on it")
        << QRect(QPoint(5000, 5000), QSize(2000, 1500)) << Areas{screen} << QPoint(0, 0);
    QTest::newRow("wider than the screen only, left end off it: as far in as it goes")
        << QRect(QPoint(-3000, 900), QSize(1400, 300)) << Areas{screen} << QPoint(0, 1024 - 300);
    QTest::newRow("larger than the screen, left end 17 pixels on it")
        << QRect(QPoint(1263, 300), QSize(2000, 1500)) << Areas{screen} << QPoint(0, 0);
    QTest::newRow("no screens known: kept") << QRect(QPoint(-9, -9), window) << Areas{} << QPoint(-9, -9);
}

void ScreenPlacementTest::framePosition()
{
    QFETCH(QRect, frame);
    QFETCH(Areas, areas);
    QFETCH(QPoint, expected);

    QCOMPARE(framePositionOnScreens(frame, 24, areas), expected);
}

void ScreenPlacementTest::platformReportsPosition_data()
{
    QTest::addColumn<QString>("platform");
    QTest::addColumn<bool>("reports");

    QTest::newRow("X11") << "xcb" << true;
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

QTEST_GUILESS_MAIN(ScreenPlacementTest)
#include "screenplacement_test.moc"
