// Lit lamps in a colour the user picks: the panels of styles 1, 2 and 4 recolour their lit lamps
// and nothing else, at once and at both resolutions; the recoloured lamps keep their shading and
// highlight, stay distinguishable from the unlit ones and read as lit, as the notification icon's
// do, and an invalid colour gives the design back.

#include "app/digitaleuhrform.h"
#include "assets/pictures.h"
#include "styles/lampcolour.h"
#include "styles/panel.h"
#include "styles/trayicon.h"
#include "tests/styles/paneltesting.h"

#include <QFileInfo>
#include <QSet>
#include <QTest>
#include <QTime>

#include <algorithm>
#include <cmath>

namespace {

const QColor Green(0x00, 0xc0, 0x00);

QImage grabbed(QWidget *widget)
{
    QImage image = widget->grab().toImage().convertToFormat(QImage::Format_ARGB32);
    image.setDevicePixelRatio(1.0);
    return image;
}

QImage designPicture(const QString &resourcePath)
{
    return readPicture(resourcePath).convertToFormat(QImage::Format_ARGB32);
}

QList<LampButton *> lampsOf(const QWidget *panel)
{
    QList<LampButton *> lamps;
    for (QToolButton *button : panel->findChildren<QToolButton *>()) {
        if (auto *lamp = dynamic_cast<LampButton *>(button))
            lamps << lamp;
    }
    return lamps;
}

QString at(QPoint pixel)
{
    return QStringLiteral("(%1,%2)").arg(pixel.x()).arg(pixel.y());
}

// The pixels within the area where after differs from before.
QList<QPoint> changedPixels(const QImage &before, const QImage &after, const QRect &area)
{
    QList<QPoint> changed;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            if (before.pixel(x, y) != after.pixel(x, y))
                changed << QPoint(x, y);
        }
    }
    return changed;
}

int hueApart(int hue, int other)
{
    const int apart = std::abs(hue - other);
    return std::min(apart, 360 - apart);
}

int chroma(QRgb pixel)
{
    return std::max({qRed(pixel), qGreen(pixel), qBlue(pixel)}) -
           std::min({qRed(pixel), qGreen(pixel), qBlue(pixel)});
}

// Not grey, nor a lamp's edge blended with a grey ring or a dark background.
bool clearlyColoured(QRgb pixel)
{
    return chroma(pixel) >= 32;
}

// Checks that a recoloured lamp shows the colour's hue: enough pixels changed to be a lamp, and
// every one of them that is clearly coloured lies within 30 degrees of the colour's hue. "" when
// it does, else what is wrong.
QString offHue(const QImage &after, const QList<QPoint> &changed, const QColor &colour)
{
    constexpr int SmallestLamp = 16;
    if (changed.size() < SmallestLamp)
        return QStringLiteral("only %1 pixels changed").arg(changed.size());
    for (const QPoint &pixel : changed) {
        const QColor shown = after.pixelColor(pixel);
        if (clearlyColoured(shown.rgb()) && hueApart(shown.hsvHue(), colour.hsvHue()) > 30)
            return QStringLiteral("pixel %1 shows %2").arg(at(pixel), shown.name());
    }
    return {};
}

// "" when the images agree outside the area, else the first pixel that differs.
QString differenceOutside(const QImage &before, const QImage &after, const QRegion &area)
{
    if (before.size() != after.size())
        return QStringLiteral("the sizes differ");
    for (int y = 0; y < before.height(); ++y) {
        for (int x = 0; x < before.width(); ++x) {
            if (!area.contains(QPoint(x, y)) && before.pixel(x, y) != after.pixel(x, y))
                return QStringLiteral("pixel %1 changed from %2 to %3")
                    .arg(at({x, y}), QColor(before.pixel(x, y)).name(), QColor(after.pixel(x, y)).name());
        }
    }
    return {};
}

double luminance(QRgb pixel)
{
    const auto linear = [](int channel) {
        const double value = channel / 255.0;
        return value <= 0.04045 ? value / 12.92 : std::pow((value + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(qRed(pixel)) + 0.7152 * linear(qGreen(pixel)) + 0.0722 * linear(qBlue(pixel));
}

// The unlit lamp's own colour: the mean of the unlit picture where the lit picture has its lamp.
QColor unlitColour(const QImage &on, const QImage &off)
{
    const QList<QPoint> lamp = changedPixels(on, recolouredLamp(on, Qt::blue), on.rect());
    int red = 0;
    int green = 0;
    int blue = 0;
    for (const QPoint &pixel : lamp) {
        red += qRed(off.pixel(pixel));
        green += qGreen(off.pixel(pixel));
        blue += qBlue(off.pixel(pixel));
    }
    const int count = std::max(1, int(lamp.size()));
    return QColor(red / count, green / count, blue / count);
}

struct LitPicture
{
    const char *tag;
    const char *on;
    const char *off;
    int hue;            // of the designed lamp
    bool paleHighlight; // the design's lightest lamp pixel, a highlight or glow, paler than its body
    // Lit lighter than unlit: lamps on a dark panel. Style 2's dot is darker than the pale unlit
    // tile; its lit tile, never recoloured, tells lit from unlit.
    bool lighterWhenLit;
    const char *panel;
    const char *litLamp; // a lamp of the panel that shows the picture at 13:05:14
};

const LitPicture LitPictures[] = {
    {"style 1 lamp", ":/style1/imgLEDOn.bmp", ":/style1/imgLEDOff.bmp", 0, true, true, "pnlSystem1Client",
     "rbtSecond24"},
    {"style 2 dot", ":/style2/imgOn.bmp", ":/style2/imgOff.bmp", 120, false, false, "pnlSystem2Client",
     "sbtSecond4"},
    {"style 4 lamp", ":/style4/imgSys4FlatLEDOn.bmp", ":/style4/imgSys4FlatLEDOff.bmp", 0, true, true,
     "pnlSystem4Client", "sbtSys4Minute4"},
    {"style 4 twelves lamp", ":/style4/imgSys4FlatTLEDOn.bmp", ":/style4/imgSys4FlatTLEDOff.bmp", 0, true,
     true, "pnlSystem4Client", "sbtSys4Second1"},
    {"style 4 ring lamp", ":/style4/imgSys4FlatSmallLEDOn.bmp", ":/style4/imgSys4FlatSmallLEDOff.bmp", 0,
     true, true, "pnlSystem4Client", "sbtSys4Second01"},
};

// The lightness by which a lit lamp leads its unlit one, taken the way its design lights it: above
// for lamps lit lighter, below for style 2's dot.
double leadAsDesigned(double lead, bool lighterWhenLit)
{
    return lighterWhenLit ? lead : -lead;
}

// A lit lamp as designed and as shown, and the unlit lamp, at one resolution.
struct LampShown
{
    QString resolution;
    QImage designedOn;
    QImage designedOff;
    QImage shownOn;
};

// One lamp of the notification icon with the plate around it: the 1 of the tens of hours, lit at
// 12:34 and dark at 00:00.
QImage iconLamp(int hour, int minute, const QColor &lit)
{
    constexpr int Pixels = 32;
    const QRect lamp = trayIconCellRect(0, 0, Pixels).marginsAdded(QMargins(1, 1, 1, 1));
    return drawTrayIcon(hour, minute, Pixels, lit).copy(lamp).convertToFormat(QImage::Format_ARGB32);
}

// Counts the paint events one widget receives.
class PaintWatch : public QObject
{
public:
    explicit PaintWatch(QWidget *widget) { widget->installEventFilter(this); }
    int painted() const { return m_painted; }

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        m_painted += event->type() == QEvent::Paint ? 1 : 0;
        return false;
    }

private:
    int m_painted = 0;
};

} // namespace

class LampColourTest : public QObject
{
    Q_OBJECT

private slots:
    void onlyLitLampsChange_data();
    void onlyLitLampsChange();
    void litLampsRepaintAtOnce();
    void sameColourDoesNoWork();
    void asDesigned();
    void doubleDensityGlyph_data();
    void doubleDensityGlyph();

    void onlyTheLampChanges_data();
    void onlyTheLampChanges();
    void distinguishableFromUnlit_data();
    void distinguishableFromUnlit();
    void litReadsAsLit_data();
    void litReadsAsLit();
    void shadingKept_data();
    void shadingKept();
};

void LampColourTest::onlyLitLampsChange_data()
{
    QTest::addColumn<QString>("panel");
    QTest::addColumn<QTime>("time");
    QTest::addColumn<QStringList>("litPictures");

    QTest::newRow("style 1 at 10:20:39")
        << "pnlSystem1Client" << QTime(10, 20, 39) << QStringList{"imgLEDOn"};
    QTest::newRow("style 2 at 12:34:56") << "pnlSystem2Client" << QTime(12, 34, 56) << QStringList{"imgOn"};
    // 14 seconds: one twelve and ring lamps 0 and 1; the PM mark is lit and keeps its design.
    QTest::newRow("style 4 at 13:05:14")
        << "pnlSystem4Client" << QTime(13, 5, 14)
        << QStringList{"imgSys4FlatLEDOn", "imgSys4FlatTLEDOn", "imgSys4FlatSmallLEDOn"};
    QTest::newRow("style 3 keeps its design") << "pnlSystem3Client" << QTime(13, 5, 14) << QStringList();
    QTest::newRow("style 5 keeps its design") << "pnlSystem5Client" << QTime(13, 5, 14) << QStringList();
}

void LampColourTest::onlyLitLampsChange()
{
    QFETCH(QString, panel);
    QFETCH(QTime, time);
    QFETCH(QStringList, litPictures);

    ClockWindowFixture fixture;
    REQUIRE_CHILD(shown, StylePanel, &fixture.window(), panel);
    fixture.tickAt(time.hour(), time.minute(), time.second());
    const QImage designed = grabbed(shown);
    shown->setLampColour(Green);
    const QImage coloured = grabbed(shown);

    QRegion lit;
    QSet<QString> seen;
    for (const LampButton *lamp : lampsOf(shown)) {
        const QString picture = shownPicture(shown, lamp->objectName());
        seen << picture;
        if (!litPictures.contains(picture))
            continue;
        lit += lamp->geometry();
        const QString wrong = offHue(coloured, changedPixels(designed, coloured, lamp->geometry()), Green);
        QVERIFY2(wrong.isEmpty(), qPrintable(lamp->objectName() + QStringLiteral(": ") + wrong));
    }
    for (const QString &picture : litPictures)
        QVERIFY2(seen.contains(picture), qPrintable(QStringLiteral("no lamp shows ") + picture));
    // Unlit lamps, words, digits, captions, background and frame alike.
    const QString moved = differenceOutside(designed, coloured, lit);
    QVERIFY2(moved.isEmpty(), qPrintable(moved));
}

void LampColourTest::litLampsRepaintAtOnce()
{
    ClockWindowFixture fixture;
    TfrmDigitaleUhrForm &window = fixture.window();
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    REQUIRE_CHILD(panel, StylePanel, &window, QStringLiteral("pnlSystem1Client"));
    REQUIRE_CHILD(lit, LampButton, panel, QStringLiteral("rbtSecond21"));
    REQUIRE_CHILD(unlit, LampButton, panel, QStringLiteral("rbtSecond22"));
    {
        // The tick's own repaints come first.
        const PaintWatch tickPaints(lit);
        fixture.tickAt(12, 34, 1);
        QTRY_VERIFY(tickPaints.painted() > 0);
    }
    QVERIFY(panel->isVisible());
    QCOMPARE(shownPicture(panel, lit->objectName()), QStringLiteral("imgLEDOn"));
    QCOMPARE(shownPicture(panel, unlit->objectName()), QStringLiteral("imgLEDOff"));
    const qint64 designed = lit->glyph().cacheKey();

    const PaintWatch litPaints(lit);
    const PaintWatch unlitPaints(unlit);
    panel->setLampColour(Green);
    QVERIFY(lit->glyph().cacheKey() != designed);
    QCOMPARE(shownPicture(panel, lit->objectName()), QStringLiteral("imgLEDOn"));
    QTRY_VERIFY(litPaints.painted() > 0);
    QCOMPARE(unlitPaints.painted(), 0);
}

void LampColourTest::sameColourDoesNoWork()
{
    ClockWindowFixture fixture;
    REQUIRE_CHILD(panel, StylePanel, &fixture.window(), QStringLiteral("pnlSystem4Client"));
    REQUIRE_CHILD(lamp, LampButton, panel, QStringLiteral("sbtSys4Hour1"));
    fixture.tickAt(13, 5, 14);

    panel->setLampColour(Green);
    const qint64 coloured = lamp->glyph().cacheKey();
    // A new glyph would carry a new cache key; the same colour given another way is no new colour.
    panel->setLampColour(Green);
    QCOMPARE(lamp->glyph().cacheKey(), coloured);
    panel->setLampColour(Green.toHsv());
    QCOMPARE(lamp->glyph().cacheKey(), coloured);
    panel->setLampColour(Qt::blue);
    QVERIFY(lamp->glyph().cacheKey() != coloured);
}

void LampColourTest::asDesigned()
{
    for (const LitPicture &picture : LitPictures) {
        const QImage design = designPicture(QLatin1String(picture.on));
        QCOMPARE(recolouredLamp(design, QColor()), design);
    }

    ClockWindowFixture fixture;
    for (const char *name : {"pnlSystem1Client", "pnlSystem2Client", "pnlSystem4Client"}) {
        REQUIRE_CHILD(panel, StylePanel, &fixture.window(), QLatin1String(name));
        fixture.tickAt(13, 5, 14);
        const QImage designed = grabbed(panel);
        panel->setLampColour(Green);
        QVERIFY2(grabbed(panel) != designed, name);
        panel->setLampColour(QColor());
        QVERIFY2(grabbed(panel) == designed, name);
    }
}

void LampColourTest::doubleDensityGlyph_data()
{
    QTest::addColumn<QString>("panel");
    QTest::addColumn<QString>("lamp");
    QTest::addColumn<QString>("picture"); // the design-size picture's resource

    for (const LitPicture &picture : LitPictures) {
        QTest::newRow(picture.tag) << QString::fromLatin1(picture.panel)
                                   << QString::fromLatin1(picture.litLamp) << QString::fromLatin1(picture.on);
    }
}

void LampColourTest::doubleDensityGlyph()
{
    QFETCH(QString, panel);
    QFETCH(QString, lamp);
    QFETCH(QString, picture);

    ClockWindowFixture fixture;
    REQUIRE_CHILD(shown, StylePanel, &fixture.window(), panel);
    REQUIRE_CHILD(button, LampButton, shown, lamp);
    fixture.tickAt(13, 5, 14);
    shown->setLampColour(Green);

    const QImage sharp = readPictureAtScale(picture, 2).convertToFormat(QImage::Format_ARGB32);
    QImage glyph = button->glyph().forSize(DesignSize, 2).toImage().convertToFormat(QImage::Format_ARGB32);
    QCOMPARE(glyph.devicePixelRatio(), 2.0);
    QCOMPARE(glyph.size(), sharp.size());
    // Where the picture has its transparent colour the glyph is transparent; elsewhere only the
    // lamp's pixels changed, to green.
    const QRgb transparent = transparentColour(sharp);
    for (int y = 0; y < glyph.height(); ++y) {
        for (int x = 0; x < glyph.width(); ++x) {
            if (sharp.pixel(x, y) == transparent && qAlpha(glyph.pixel(x, y)) == 0)
                glyph.setPixel(x, y, transparent);
        }
    }
    const QString wrong = offHue(glyph, changedPixels(sharp, glyph, sharp.rect()), Green);
    QVERIFY2(wrong.isEmpty(), qPrintable(wrong));
}

void LampColourTest::onlyTheLampChanges_data()
{
    QTest::addColumn<QString>("on");
    QTest::addColumn<int>("lampHue");

    for (const LitPicture &picture : LitPictures)
        QTest::newRow(picture.tag) << QString::fromLatin1(picture.on) << picture.hue;
}

void LampColourTest::onlyTheLampChanges()
{
    QFETCH(QString, on);
    QFETCH(int, lampHue);

    // Frames, rings, tiles and highlights: greys, or other hues than the lamp's.
    constexpr int LampHueReach = 45;
    constexpr int Grey = 3;
    const QImage design = designPicture(on);
    const QImage recoloured = recolouredLamp(design, Qt::blue);
    for (int y = 0; y < design.height(); ++y) {
        for (int x = 0; x < design.width(); ++x) {
            const QColor designed = design.pixelColor(x, y);
            const bool ofLamp = hueApart(designed.hsvHue(), lampHue) <= LampHueReach;
            const bool changed = recoloured.pixel(x, y) != designed.rgb();
            if (changed && (!ofLamp || chroma(designed.rgb()) <= Grey))
                QFAIL(qPrintable(QStringLiteral("%1 of %2 changed").arg(at({x, y}), designed.name())));
            if (!changed && ofLamp && clearlyColoured(designed.rgb()))
                QFAIL(qPrintable(QStringLiteral("%1 of the lamp kept %2").arg(at({x, y}), designed.name())));
        }
    }
}

void LampColourTest::distinguishableFromUnlit_data()
{
    QTest::addColumn<QString>("on");
    QTest::addColumn<QString>("off");
    QTest::addColumn<bool>("lighterWhenLit");
    QTest::addColumn<QColor>("colour");
    // The unlit lamp's own colour, too close to it by its nature.
    QTest::addColumn<bool>("unlitColour");

    for (const LitPicture &picture : LitPictures) {
        const QString on = QLatin1String(picture.on);
        const QString off = QLatin1String(picture.off);
        const auto row = [&](const char *colourTag, const QColor &colour, bool unlit = false) {
            QTest::addRow("%s, %s", picture.tag, colourTag)
                << on << off << picture.lighterWhenLit << colour << unlit;
        };
        row("black", Qt::black);
        row("white", Qt::white);
        row("its unlit colour", unlitColour(designPicture(on), designPicture(off)), true);
        row("mid grey", QColor(0x80, 0x80, 0x80));
        row("green", Green);
        row("navy", QColor(0x00, 0x00, 0x80));
        for (const MenuChoice<QColor> &choice : TfrmDigitaleUhrForm::LampColourChoices) {
            if (choice.value.isValid())
                row(qPrintable(QStringLiteral("menu's %1").arg(QLatin1String(choice.name))), choice.value);
        }
    }
}

// The colour shown for the chosen one: the chosen colour where it reads as lit and is
// distinguishable, else one that does and is, in the chosen colour's hue, moved in lightness just
// far enough; lighter where a lamp on a dark panel was too dark to read as lit.
void LampColourTest::distinguishableFromUnlit()
{
    QFETCH(QString, on);
    QFETCH(QString, off);
    QFETCH(bool, lighterWhenLit);
    QFETCH(QColor, colour);
    QFETCH(bool, unlitColour);

    const QImage lit = designPicture(on);
    const QImage unlit = designPicture(off);
    // The design itself reads as lit: the margin is no stricter than the design.
    QVERIFY(lampDistinction(lit, unlit, lit) >= DistinguishableDistance);
    QVERIFY(leadAsDesigned(litLightnessLead(lit, unlit, lit), lighterWhenLit) >= LitLightnessMargin);
    const QImage chosen = recolouredLamp(lit, colour);
    const double distinctAsChosen = lampDistinction(lit, unlit, chosen);
    const double leadAsChosen = leadAsDesigned(litLightnessLead(lit, unlit, chosen), lighterWhenLit);
    if (unlitColour)
        QVERIFY2(distinctAsChosen < DistinguishableDistance, qPrintable(QString::number(distinctAsChosen)));

    const QColor shown = distinguishableLampColour(lit, unlit, colour);
    const QImage drawn = recolouredLamp(lit, shown);
    const double distinction = lampDistinction(lit, unlit, drawn);
    const double lead = leadAsDesigned(litLightnessLead(lit, unlit, drawn), lighterWhenLit);
    const QString figures = QStringLiteral("%1 as %2: distinction %3, lightness lead %4")
                                .arg(colour.name(), shown.name())
                                .arg(distinction)
                                .arg(lead);
    QVERIFY2(distinction >= DistinguishableDistance, qPrintable(figures));
    QVERIFY2(lead >= LitLightnessMargin, qPrintable(figures));
    if (distinctAsChosen >= DistinguishableDistance && leadAsChosen >= LitLightnessMargin) {
        QCOMPARE(shown, colour);
        return;
    }
    // Only the lightness moves, and just far enough for the nearer of the two marks.
    QVERIFY2(std::min(distinction - DistinguishableDistance, lead - LitLightnessMargin) < 3,
             qPrintable(figures));
    if (leadAsChosen < LitLightnessMargin)
        QVERIFY2(lead > leadAsChosen, qPrintable(figures));
    constexpr int Grey = 2;      // of 255, rounding
    constexpr int Coloured = 64; // saturation enough to keep a hue through any lightness
    if (colour.hsvSaturation() <= Grey)
        QVERIFY2(shown.hsvSaturation() <= Grey, qPrintable(shown.name()));
    else if (colour.hsvSaturation() >= Coloured)
        QVERIFY2(hueApart(shown.hsvHue(), colour.hsvHue()) <= 10, qPrintable(shown.name()));
}

void LampColourTest::litReadsAsLit_data()
{
    QTest::addColumn<QString>("panel"); // empty for the notification icon
    QTest::addColumn<QString>("lamp");
    QTest::addColumn<QString>("on");
    QTest::addColumn<QString>("off");
    QTest::addColumn<bool>("lighterWhenLit");
    QTest::addColumn<QColor>("colour");

    // Black and near-black, a dark purple, dark and mid grey, pure blue, white.
    const QRgb colours[] = {0x000000, 0x101010, 0x200030, 0x505050, 0x808080, 0x0000ff, 0xffffff};
    for (const QRgb rgb : colours) {
        const QColor colour(rgb);
        for (const LitPicture &picture : LitPictures) {
            QTest::addRow("%s, %s", picture.tag, qPrintable(colour.name()))
                << QString::fromLatin1(picture.panel) << QString::fromLatin1(picture.litLamp)
                << QString::fromLatin1(picture.on) << QString::fromLatin1(picture.off)
                << picture.lighterWhenLit << colour;
        }
        QTest::addRow("notification icon, %s", qPrintable(colour.name()))
            << QString() << QString() << QString() << QString() << true << colour;
    }
}

// The lit lamps as the window and the notification icon draw them in the chosen colour read as lit:
// their lightness leads the unlit lamps' by the margin, on the side the design lights them, at
// both resolutions, and they are distinguishable.
void LampColourTest::litReadsAsLit()
{
    QFETCH(QString, panel);
    QFETCH(QString, lamp);
    QFETCH(QString, on);
    QFETCH(QString, off);
    QFETCH(bool, lighterWhenLit);
    QFETCH(QColor, colour);

    QList<LampShown> shown;
    ClockWindowFixture fixture;
    if (panel.isEmpty()) {
        shown.append({QStringLiteral("icon"), iconLamp(12, 34, DesignedTrayLit),
                      iconLamp(0, 0, DesignedTrayLit), iconLamp(12, 34, colour)});
    } else {
        REQUIRE_CHILD(clockPanel, StylePanel, &fixture.window(), panel);
        REQUIRE_CHILD(button, LampButton, clockPanel, lamp);
        fixture.tickAt(13, 5, 14);
        clockPanel->setLampColour(colour);
        QCOMPARE(shownPicture(clockPanel, lamp), QFileInfo(on).completeBaseName());
        const auto pixels = [](const QImage &image) {
            QImage argb = image.convertToFormat(QImage::Format_ARGB32);
            argb.setDevicePixelRatio(1.0);
            return argb;
        };
        for (const int scale : {1, 2}) {
            shown.append({QStringLiteral("scale %1").arg(scale), pixels(readPictureAtScale(on, scale)),
                          pixels(readPictureAtScale(off, scale)),
                          pixels(button->glyph().forSize(DesignSize, scale).toImage())});
        }
    }

    for (const LampShown &lampShown : shown) {
        const double lead = leadAsDesigned(
            litLightnessLead(lampShown.designedOn, lampShown.designedOff, lampShown.shownOn), lighterWhenLit);
        QVERIFY2(lead >= LitLightnessMargin,
                 qPrintable(QStringLiteral("%1: lightness lead %2").arg(lampShown.resolution).arg(lead)));
    }
    // At design size, where the shown colour is worked out.
    const LampShown &designSize = shown.first();
    const double distinction =
        lampDistinction(designSize.designedOn, designSize.designedOff, designSize.shownOn);
    QVERIFY2(distinction >= DistinguishableDistance, qPrintable(QString::number(distinction)));
}

void LampColourTest::shadingKept_data()
{
    QTest::addColumn<QString>("on");
    QTest::addColumn<QColor>("colour");
    QTest::addColumn<bool>("paleHighlight");

    for (const LitPicture &picture : LitPictures) {
        const QString on = QLatin1String(picture.on);
        const bool paleHighlight = picture.paleHighlight;
        QTest::addRow("%s, green", picture.tag) << on << Green << paleHighlight;
        QTest::addRow("%s, navy", picture.tag) << on << QColor(0x00, 0x00, 0x80) << paleHighlight;
        QTest::addRow("%s, gold", picture.tag) << on << QColor(0xff, 0xd7, 0x00) << paleHighlight;
        QTest::addRow("%s, brown", picture.tag) << on << QColor(0x80, 0x40, 0x10) << paleHighlight;
    }
}

void LampColourTest::shadingKept()
{
    QFETCH(QString, on);
    QFETCH(QColor, colour);
    QFETCH(bool, paleHighlight);

    const QImage design = designPicture(on);
    const QImage recoloured = recolouredLamp(design, colour);
    QList<QPoint> lamp = changedPixels(design, recoloured, design.rect());
    lamp.removeIf([&design](QPoint pixel) { return !clearlyColoured(design.pixel(pixel)); });
    QVERIFY(!lamp.isEmpty());

    // Of two lamp pixels the one designed clearly darker stays darker.
    QList<double> designed;
    QList<double> shown;
    for (const QPoint &pixel : lamp) {
        designed << luminance(design.pixel(pixel));
        shown << luminance(recoloured.pixel(pixel));
    }
    for (qsizetype p = 0; p < lamp.size(); ++p) {
        for (qsizetype q = 0; q < lamp.size(); ++q) {
            if (designed[p] < 0.8 * designed[q] && shown[p] > shown[q] + 0.002)
                QFAIL(qPrintable(QStringLiteral("%1 was darker than %2, and now is lighter")
                                     .arg(at(lamp[p]), at(lamp[q]))));
        }
    }
    // The highlight or glow, the lamp's lightest pixel, stays paler than its most colourful one.
    const auto byLuminance = [&design](QPoint p, QPoint q) {
        return luminance(design.pixel(p)) < luminance(design.pixel(q));
    };
    const auto byChroma = [&design](QPoint p, QPoint q) {
        return chroma(design.pixel(p)) < chroma(design.pixel(q));
    };
    const QPoint lightest = *std::max_element(lamp.begin(), lamp.end(), byLuminance);
    const QPoint mostColourful = *std::max_element(lamp.begin(), lamp.end(), byChroma);
    QCOMPARE(chroma(design.pixel(lightest)) < chroma(design.pixel(mostColourful)), paleHighlight);
    if (paleHighlight)
        QVERIFY2(chroma(recoloured.pixel(lightest)) < chroma(recoloured.pixel(mostColourful)),
                 qPrintable(QColor(recoloured.pixel(lightest)).name() + QLatin1Char(' ') +
                            QColor(recoloured.pixel(mostColourful)).name()));
}

QTEST_MAIN(LampColourTest)
#include "lampcolour_test.moc"
