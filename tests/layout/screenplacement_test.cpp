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
    QTest::newRow("on a screen left of the primary, negative place kept")
        << QRect(QPoint(-1500, 100), window) << Areas{leftScreen, screen} << QPoint(-1500, 100);
    QTest::newRow("half off the right edge, title grippable, kept")
        << QRect(QPoint(1000, 100), window) << Areas{screen} << QPoint(1000, 100);
    QTest::newRow("unplugged monitor far right: onto the screen, wholly")
        << QRect(QPoint(100000, 100000), window) << Areas{screen} << QPoint(1280 - 680, 1024 - 631);
    QTest::newRow("far left and above: top-left corner")
        << QRect(QPoint(-100000, -100000), window) << Areas{screen} << QPoint(0, 0);
    QTest::newRow("only 17 pixels of the title showing")
        << QRect(QPoint(1263, 300), window) << Areas{screen} << QPoint(600, 300);
    QTest::newRow("title bar cut at the top")
        << QRect(QPoint(50, -5), window) << Areas{screen} << QPoint(50, 0);
    QTest::newRow("nearest of two screens")
        << QRect(QPoint(-5000, 10), window) << Areas{screen, leftScreen} << QPoint(-1920, 10);
    QTest::newRow("larger than the screen: top-left on it")
        << QRect(QPoint(5000, 5000), QSize(2000, 1500)) << Areas{screen} << QPoint(0, 0);
    QTest::newRow("below a panel-reserved area")
        << QRect(QPoint(10, 5), window) << Areas{QRect(0, 30, 1280, 994)} << QPoint(10, 30);
    QTest::newRow("no screens known: kept") << QRect(QPoint(-9, -9), window) << Areas{} << QPoint(-9, -9);
}

void ScreenPlacementTest::framePosition()
{
    QFETCH(QRect, frame);
    QFETCH(Areas, areas);
    QFETCH(QPoint, expected);

    QCOMPARE(reachableFramePosition(frame, 24, areas), expected);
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
