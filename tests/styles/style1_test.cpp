// Style 1 as the main window's tick draws it: which lamps are lit and which digits are printed
// for a time, how the panel looks before its first drawing, and the pixels a lamp renders.

#include "app/digitaleuhrform.h"
#include "tests/styles/paneltesting.h"

#include <QLabel>
#include <QTest>

namespace {

// The two digits that end a name are the decimal place (1 for tens, 2 for ones) and the lamp's
// binary weight, so rbtMinute28 is the 8 in the ones of the minutes. A place has only the weights
// its highest digit needs: tens of hours stops at 2, tens of minutes and seconds at 4.
const QStringList Lamps = {
    QStringLiteral("rbtHour12"),   QStringLiteral("rbtHour11"),   QStringLiteral("rbtHour28"),
    QStringLiteral("rbtHour24"),   QStringLiteral("rbtHour22"),   QStringLiteral("rbtHour21"),
    QStringLiteral("rbtMinute14"), QStringLiteral("rbtMinute12"), QStringLiteral("rbtMinute11"),
    QStringLiteral("rbtMinute28"), QStringLiteral("rbtMinute24"), QStringLiteral("rbtMinute22"),
    QStringLiteral("rbtMinute21"), QStringLiteral("rbtSecond14"), QStringLiteral("rbtSecond12"),
    QStringLiteral("rbtSecond11"), QStringLiteral("rbtSecond28"), QStringLiteral("rbtSecond24"),
    QStringLiteral("rbtSecond22"), QStringLiteral("rbtSecond21"),
};

// The order matters: captionTexts keeps it, and the digits column of drawnTime_data is compared
// with it position by position.
const QStringList DigitCaptions = {QStringLiteral("lblHour1"),   QStringLiteral("lblHour2"),
                                   QStringLiteral("lblMinute1"), QStringLiteral("lblMinute2"),
                                   QStringLiteral("lblSecond1"), QStringLiteral("lblSecond2")};

// The colons and the weights beside the rows, which no drawing touches.
const QStringList FixedCaptions = {QStringLiteral("lblDeli1"),    QStringLiteral("lblDeli2"),
                                   QStringLiteral("lblSys1Pot8"), QStringLiteral("lblSys1Pot4"),
                                   QStringLiteral("lblSys1Pot2"), QStringLiteral("lblSys1Pot1")};
// Paired by position with FixedCaptions, so the two lists must change together.
const QStringList FixedTexts = {QStringLiteral(":"), QStringLiteral(":"), QStringLiteral("8"),
                                QStringLiteral("4"), QStringLiteral("2"), QStringLiteral("1")};

// A label that is not found puts a marker with its name in the list instead of being dereferenced.
// The result thus keeps the length and order of the names, and a failed comparison tells which
// label is missing.
QStringList captionTexts(const QObject *panel, const QStringList &names)
{
    QStringList texts;
    for (const QString &name : names) {
        const auto *label = panel->findChild<QLabel *>(name);
        texts << (label ? label->text() : QStringLiteral("<no label %1>").arg(name));
    }
    return texts;
}

QStringList noPictures(const QStringList &lamps)
{
    return expectedPictures(lamps, {}, QString(), QString());
}

} // namespace

// Qt Test runs the private slots: a slot ending in _data fills the rows, and its namesake runs
// once for each row. Each run builds its own ClockWindowFixture, so no drawn time carries over
// into the next one.
class Style1Test : public QObject
{
    Q_OBJECT

private slots:
    void beforeFirstDrawing();
    void drawnTime_data();
    void drawnTime();
    void lampPixels_data();
    void lampPixels();
};

void Style1Test::beforeFirstDrawing()
{
    ClockWindowFixture fixture;
    REQUIRE_CHILD(panel, QWidget, &fixture.window(), QStringLiteral("pnlSystem1Client"));

    const QStringList zeros(DigitCaptions.size(), QStringLiteral("0"));
    QCOMPARE(captionTexts(panel, DigitCaptions), zeros);
    QCOMPARE(shownPictures(panel, Lamps), noPictures(Lamps));

    // A fresh window counts 00:00:00 as drawn already, so a tick in that second draws nothing.
    fixture.clock().set(0, 0, 0);
    // Calling the timer's slot directly runs the tick at once, without waiting for real time to
    // pass.
    fixture.window().timTimerTimer();
    QCOMPARE(captionTexts(panel, DigitCaptions), zeros);
    QCOMPARE(shownPictures(panel, Lamps), noPictures(Lamps));
    QCOMPARE(captionTexts(panel, FixedCaptions), FixedTexts);
}

void Style1Test::drawnTime_data()
{
    QTest::addColumn<int>("hour");
    QTest::addColumn<int>("minute");
    QTest::addColumn<int>("second");
    QTest::addColumn<QStringList>("lit");
    QTest::addColumn<QStringList>("digits");

    // The same time as in beforeFirstDrawing, but here drawnTime expects imgLEDOff on every lamp:
    // a midnight that was drawn differs from a panel that was never drawn.
    QTest::newRow("00:00:00 all lamps dark")
        << 0 << 0 << 0 << QStringList() << QStringList{"0", "0", "0", "0", "0", "0"};
    // Each digit is the sum of its lit weights: 2 is the 2 alone, 3 is 2+1, 5 is 4+1 and 9 is 8+1.
    QTest::newRow("23:59:59 highest digits")
        << 23 << 59 << 59 << QStringList{"rbtHour12",   "rbtHour22",   "rbtHour21",   "rbtMinute14",
                                         "rbtMinute11", "rbtMinute28", "rbtMinute21", "rbtSecond14",
                                         "rbtSecond11", "rbtSecond28", "rbtSecond21"}
        << QStringList{"2", "3", "5", "9", "5", "9"};
    QTest::newRow("10:20:30 every ones digit dark")
        << 10 << 20 << 30 << QStringList{"rbtHour11", "rbtMinute12", "rbtSecond12", "rbtSecond11"}
        << QStringList{"1", "0", "2", "0", "3", "0"};
    // The ones cover 9 as 8+1, 8 as the 8 alone and 7 as 4+2+1, while the zeros in the tens light
    // nothing.
    QTest::newRow("09:08:07 every tens digit dark")
        << 9 << 8 << 7
        << QStringList{"rbtHour28", "rbtHour21", "rbtMinute28", "rbtSecond24", "rbtSecond22", "rbtSecond21"}
        << QStringList{"0", "9", "0", "8", "0", "7"};
}

void Style1Test::drawnTime()
{
    QFETCH(int, hour);
    QFETCH(int, minute);
    QFETCH(int, second);
    QFETCH(QStringList, lit);
    QFETCH(QStringList, digits);

    ClockWindowFixture fixture;
    REQUIRE_CHILD(panel, QWidget, &fixture.window(), QStringLiteral("pnlSystem1Client"));
    fixture.tickAt(hour, minute, second);

    // All lamps are compared, not just those in the lit column, so a lamp lit by mistake fails as
    // well as one left dark.
    QCOMPARE(shownPictures(panel, Lamps),
             expectedPictures(Lamps, lit, QStringLiteral("imgLEDOn"), QStringLiteral("imgLEDOff")));
    QCOMPARE(captionTexts(panel, DigitCaptions), digits);
    QCOMPARE(captionTexts(panel, FixedCaptions), FixedTexts);
}

void Style1Test::lampPixels_data()
{
    QTest::addColumn<QString>("lamp");
    QTest::addColumn<QString>("picture");

    // Drawn at 10:20:30.
    QTest::newRow("lit lamp, hour tens weight 1")
        << QStringLiteral("rbtHour11") << QStringLiteral("imgLEDOn");
    QTest::newRow("dark lamp, hour ones weight 8")
        << QStringLiteral("rbtHour28") << QStringLiteral("imgLEDOff");
}

// Grabs the button before and after the tick, finds the picture in the second grab, then checks
// that the first grab shows through wherever the picture is transparent. The rows use 10:20:30
// because the 1 of its hours lights rbtHour11 and the 0 leaves rbtHour28 dark.
void Style1Test::lampPixels()
{
    QFETCH(QString, lamp);
    QFETCH(QString, picture);

    ClockWindowFixture fixture;
    REQUIRE_CHILD(panel, QWidget, &fixture.window(), QStringLiteral("pnlSystem1Client"));
    REQUIRE_CHILD(button, LampButton, panel, lamp);
    const QImage face = grabLamp(button); // no glyph yet: the bare button face

    fixture.tickAt(10, 20, 30);
    // Settles which picture the lamp holds before any pixels are compared, so a wrong picture is
    // not reported as a rendering error.
    QCOMPARE(shownPicture(panel, lamp), picture);

    const QImage source = heldPicture(panel, picture);
    // With equal sizes here and a placement of (0,0) below, one x and y mean the same spot in the
    // picture and in the grabs, which the pixel loop relies on.
    QCOMPARE(source.size(), button->size());
    const QImage shown = grabLamp(button);
    QCOMPARE(shown.size(), button->size());

    QPoint placement;
    const QString mismatch = pictureMismatch(shown, source, &placement);
    QVERIFY2(mismatch.isEmpty(), qPrintable(mismatch));
    QCOMPARE(placement, QPoint(0, 0));

    // Where the picture has its transparent colour (the corners outside the disc) the button
    // face shows through; a lost mask would show the picture's own corner colour there.
    const QRgb corner = transparentColour(source);
    // Counts the transparent pixels that can prove anything: where the bare face already has the
    // corner colour, a kept mask and a lost one look alike.
    int telling = 0;
    for (int y = 0; y < source.height(); ++y) {
        for (int x = 0; x < source.width(); ++x) {
            if (source.pixel(x, y) != corner)
                continue;
            telling += face.pixel(x, y) != corner ? 1 : 0;
            QVERIFY2(shown.pixel(x, y) == face.pixel(x, y),
                     qPrintable(QStringLiteral("transparent pixel (%1,%2) shows #%3 instead of the face #%4")
                                    .arg(x)
                                    .arg(y)
                                    .arg(shown.pixel(x, y), 8, 16, QLatin1Char('0'))
                                    .arg(face.pixel(x, y), 8, 16, QLatin1Char('0'))));
        }
    }
    QVERIFY2(telling > 0, "the bare face has the picture's corner colour everywhere; a lost mask would pass");
}

// Supplies main with the application object that widgets need. The moc file is included because
// the Q_OBJECT class is defined in this source file.
QTEST_MAIN(Style1Test)
#include "style1_test.moc"
