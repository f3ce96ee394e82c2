// The notification-area icon: which lamps a time lights, that the drawn pixels show them at every
// size the icon offers, crisp and apart, and that the icon stands out whatever the panel, its lit
// lamps drawn as given or lighter in their own hue. That they read as lit, as the window's do,
// lampcolour_test holds.

#include "styles/trayicon.h"

#include "styles/lampcolour.h"

#include <QPainter>
#include <QSet>
#include <QTest>
#include <QTime>

#include <algorithm>
#include <cmath>

namespace {

constexpr int Columns = 4;
constexpr int LampsPerColumn[Columns] = {2, 4, 3, 4};

// WCAG's smallest contrast for parts of a picture that must be made out.
constexpr double ReadableContrast = 3.0;
// Unlit lamps against the plate: dim, yet two greys this far apart are easily told apart.
constexpr double UnlitContrast = 1.4;

double linearChannel(double channel)
{
    return channel <= 0.04045 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
}

double relativeLuminance(QRgb colour)
{
    return 0.2126 * linearChannel(qRed(colour) / 255.0) + 0.7152 * linearChannel(qGreen(colour) / 255.0) +
           0.0722 * linearChannel(qBlue(colour) / 255.0);
}

double contrastRatio(QRgb one, QRgb other)
{
    const double first = relativeLuminance(one);
    const double second = relativeLuminance(other);
    return (std::max(first, second) + 0.05) / (std::min(first, second) + 0.05);
}

// A flat lamp as lampcolour.h measures lamps: a picture of one pixel.
QImage lampPixel(QRgb colour)
{
    QImage pixel(1, 1, QImage::Format_ARGB32);
    pixel.fill(colour);
    return pixel;
}

// How far the CIELAB lightness of a lit colour lies above that of another.
double lightnessLead(QRgb lit, QRgb other)
{
    return litLightnessLead(lampPixel(DesignedTrayLit.rgb()), lampPixel(other), lampPixel(lit));
}

QString colourName(QRgb colour)
{
    return QColor::fromRgba(colour).name(QColor::HexArgb);
}

// Each column's lamps from the top, as a reader sees them: "01 0010 011 0100" is 12:34.
QString patternText(const TrayIconCells &cells)
{
    QStringList columns;
    for (int column = 0; column < Columns; ++column) {
        QString text;
        for (int row = LampsPerColumn[column] - 1; row >= 0; --row)
            text.append(cells[column][row] ? QLatin1Char('1') : QLatin1Char('0'));
        columns.append(text);
    }
    return columns.join(QLatin1Char(' '));
}

QImage onPanel(const QImage &icon, const QColor &panel)
{
    QImage composed(icon.size(), QImage::Format_RGB32);
    composed.fill(panel);
    QPainter painter(&composed);
    painter.drawImage(0, 0, icon);
    return composed;
}

// The pixels alone, whatever format and device pixel ratio they came in.
QImage comparable(const QImage &image)
{
    QImage pixels = image.convertToFormat(QImage::Format_ARGB32);
    pixels.setDevicePixelRatio(1);
    return pixels;
}

} // namespace

class TrayIconTest : public QObject
{
    Q_OBJECT

private slots:
    void cells_data();
    void cells();
    void drawnCells_data();
    void drawnCells();
    void cellsApartOnWholePixels_data();
    void cellsApartOnWholePixels();
    void everySizeDrawnAtItsSize_data();
    void everySizeDrawnAtItsSize();
    void doubleDensityForms_data();
    void doubleDensityForms();
    void edgeStandsOutFromPanel_data();
    void edgeStandsOutFromPanel();
    void litStandsOutFromUnlit_data();
    void litStandsOutFromUnlit();
};

void TrayIconTest::cells_data()
{
    QTest::addColumn<QTime>("time");
    QTest::addColumn<QString>("pattern");

    QTest::newRow("00:00 all dark") << QTime(0, 0) << QStringLiteral("00 0000 000 0000");
    QTest::newRow("09:59 highest ones") << QTime(9, 59) << QStringLiteral("00 1001 101 1001");
    QTest::newRow("12:34 every weight once") << QTime(12, 34) << QStringLiteral("01 0010 011 0100");
    QTest::newRow("17:48") << QTime(17, 48) << QStringLiteral("01 0111 100 1000");
    QTest::newRow("23:59 last minute") << QTime(23, 59) << QStringLiteral("10 0011 101 1001");
}

void TrayIconTest::cells()
{
    QFETCH(QTime, time);
    QFETCH(QString, pattern);

    QCOMPARE(patternText(trayIconCells(time.hour(), time.minute())), pattern);
}

void TrayIconTest::drawnCells_data()
{
    QTest::addColumn<QTime>("time");
    QTest::addColumn<int>("pixels");
    QTest::addColumn<QColor>("lit");
    QTest::addColumn<QString>("pattern");

    const struct
    {
        QTime time;
        const char *pattern;
    } times[] = {{QTime(0, 0), "00 0000 000 0000"},
                 {QTime(9, 59), "00 1001 101 1001"},
                 {QTime(12, 34), "01 0010 011 0100"},
                 {QTime(23, 59), "10 0011 101 1001"}};
    for (const auto &[time, pattern] : times) {
        for (const int pixels : {16, 32}) {
            QTest::addRow("%s at %d px", qPrintable(time.toString(u"hh:mm")), pixels)
                << time << pixels << QColor(DesignedTrayLit) << QString::fromLatin1(pattern);
        }
    }
    QTest::newRow("12:34 green at 22 px")
        << QTime(12, 34) << 22 << QColor(0x00, 0xc0, 0x00) << QStringLiteral("01 0010 011 0100");
}

// A lamp reads as lit where its centre holds the lit colour; every other lamp shows one unlit colour.
void TrayIconTest::drawnCells()
{
    QFETCH(QTime, time);
    QFETCH(int, pixels);
    QFETCH(QColor, lit);
    QFETCH(QString, pattern);

    const QImage icon = drawTrayIcon(time.hour(), time.minute(), pixels, lit);
    QCOMPARE(icon.size(), QSize(pixels, pixels));
    TrayIconCells drawn{};
    QSet<QRgb> unlitColours;
    for (int column = 0; column < Columns; ++column) {
        for (int row = 0; row < LampsPerColumn[column]; ++row) {
            const QRgb centre = icon.pixel(trayIconCellRect(column, row, pixels).center());
            drawn[column][row] = centre == lit.rgba();
            if (!drawn[column][row])
                unlitColours.insert(centre);
        }
    }
    QCOMPARE(patternText(drawn), pattern);
    QVERIFY2(unlitColours.size() <= 1, "unlit lamps differ in colour");
}

void TrayIconTest::cellsApartOnWholePixels_data()
{
    QTest::addColumn<int>("pixels");
    for (const int pixels : TrayIconPixelSizes)
        QTest::addRow("%d px", pixels) << pixels;
}

// Each lamp fills its rectangle in one colour to the edge, and the pixel beyond each of its sides
// is the plate, the same everywhere: no smoothing, no lamps touching, none on the rim. Where a column
// has no lamp the plate shows too.
void TrayIconTest::cellsApartOnWholePixels()
{
    QFETCH(int, pixels);

    const QImage icon = drawTrayIcon(12, 34, pixels, DesignedTrayLit);
    const QRect whole(0, 0, pixels, pixels);
    QSet<QRgb> cellColours;
    QSet<QRgb> besideColours;
    for (int column = 0; column < Columns; ++column) {
        for (int row = 0; row < LampsPerColumn[column]; ++row) {
            const QRect cell = trayIconCellRect(column, row, pixels);
            QVERIFY(whole.contains(cell.marginsAdded(QMargins(1, 1, 1, 1))));
            const QRgb colour = icon.pixel(cell.topLeft());
            for (int y = cell.top(); y <= cell.bottom(); ++y) {
                for (int x = cell.left(); x <= cell.right(); ++x)
                    QCOMPARE(colourName(icon.pixel(x, y)), colourName(colour));
            }
            cellColours.insert(colour);
            const QPoint centre = cell.center();
            for (const QPoint beside :
                 {QPoint(cell.left() - 1, centre.y()), QPoint(cell.right() + 1, centre.y()),
                  QPoint(centre.x(), cell.top() - 1), QPoint(centre.x(), cell.bottom() + 1)})
                besideColours.insert(icon.pixel(beside));
        }
    }
    QCOMPARE(cellColours.size(), 2); // lit and unlit
    QCOMPARE(besideColours.size(), 1);
    const QRgb plate = *besideColours.cbegin();
    QVERIFY(!cellColours.contains(plate));
    const QRgb unlit = icon.pixel(trayIconCellRect(0, 1, pixels).center()); // the dark 2 of tens of hours
    QVERIFY(contrastRatio(unlit, plate) >= UnlitContrast);

    // Tens of hours has no rows 2 and 3, tens of minutes no row 3.
    for (const auto &[column, row] : {std::pair(0, 2), std::pair(0, 3), std::pair(2, 3)}) {
        QVERIFY(trayIconCellRect(column, row, pixels).isEmpty());
        const QPoint where(trayIconCellRect(column, 0, pixels).center().x(),
                           trayIconCellRect(1, row, pixels).center().y());
        QCOMPARE(colourName(icon.pixel(where)), colourName(plate));
    }
}

void TrayIconTest::everySizeDrawnAtItsSize_data()
{
    QTest::addColumn<int>("pixels");
    QTest::addColumn<int>("otherPixels"); // its single or double-density form

    const int forms[][2] = {{16, 32}, {20, 40}, {22, 44}, {24, 48}, {32, 64}, {48, 96}};
    for (const auto &[single, twice] : forms) {
        QTest::addRow("%d px", single) << single << twice;
        QTest::addRow("%d px", twice) << twice << single;
    }
}

// The icon holds each size as drawn for it, not the other form of it scaled.
void TrayIconTest::everySizeDrawnAtItsSize()
{
    QFETCH(int, pixels);
    QFETCH(int, otherPixels);

    const QIcon icon = trayIcon(12, 34, DesignedTrayLit);
    const QSize size(pixels, pixels);
    QVERIFY(icon.availableSizes().contains(size));
    const QImage shown = comparable(icon.pixmap(size, 1.0).toImage());
    QCOMPARE(shown.size(), size);
    QCOMPARE(shown, comparable(drawTrayIcon(12, 34, pixels, DesignedTrayLit)));

    const QImage other = comparable(drawTrayIcon(12, 34, otherPixels, DesignedTrayLit));
    for (const Qt::TransformationMode mode : {Qt::FastTransformation, Qt::SmoothTransformation})
        QVERIFY(shown != other.scaled(size, Qt::IgnoreAspectRatio, mode));
}

void TrayIconTest::doubleDensityForms_data()
{
    QTest::addColumn<int>("pixels");
    for (const int pixels : {16, 20, 22, 24, 32, 48})
        QTest::addRow("%d px", pixels) << pixels;
}

// A screen of twice the density asking for a size gets the picture drawn at twice the pixels.
void TrayIconTest::doubleDensityForms()
{
    QFETCH(int, pixels);

    const QPixmap pixmap = trayIcon(12, 34, DesignedTrayLit).pixmap(QSize(pixels, pixels), 2.0);
    QCOMPARE(pixmap.size(), QSize(2 * pixels, 2 * pixels));
    QCOMPARE(comparable(pixmap.toImage()), comparable(drawTrayIcon(12, 34, 2 * pixels, DesignedTrayLit)));
}

void TrayIconTest::edgeStandsOutFromPanel_data()
{
    QTest::addColumn<int>("pixels");
    QTest::addColumn<QColor>("panel");

    for (const int pixels : TrayIconPixelSizes) {
        QTest::addRow("%d px on white", pixels) << pixels << QColor(Qt::white);
        QTest::addRow("%d px on black", pixels) << pixels << QColor(Qt::black);
    }
}

// At the middle of each side, the icon's outer band (a sixteenth of it, at least 2 px) holds a
// colour that contrasts with the panel, so the outline shows even with every lamp dark.
void TrayIconTest::edgeStandsOutFromPanel()
{
    QFETCH(int, pixels);
    QFETCH(QColor, panel);

    const QImage shown = onPanel(drawTrayIcon(0, 0, pixels, DesignedTrayLit), panel);
    const int band = std::max(2, pixels / 16);
    const int middle = pixels / 2;
    const int last = pixels - 1;
    const struct
    {
        const char *side;
        QPoint outside;
        QPoint inward;
    } sides[] = {{"left", {0, middle}, {1, 0}},
                 {"right", {last, middle}, {-1, 0}},
                 {"top", {middle, 0}, {0, 1}},
                 {"bottom", {middle, last}, {0, -1}}};
    for (const auto &[side, outside, inward] : sides) {
        double best = 1;
        for (int depth = 0; depth < band; ++depth)
            best = std::max(best, contrastRatio(shown.pixel(outside + depth * inward), panel.rgb()));
        QVERIFY2(best >= ReadableContrast,
                 qPrintable(QStringLiteral("%1 edge: %2").arg(QLatin1String(side)).arg(best)));
    }
}

void TrayIconTest::litStandsOutFromUnlit_data()
{
    QTest::addColumn<QColor>("lit");
    QTest::addColumn<bool>("drawnAsGiven");

    QTest::newRow("designed red") << QColor(DesignedTrayLit) << true;
    QTest::newRow("green") << QColor(0x00, 0xc0, 0x00) << true;
    QTest::newRow("white") << QColor(Qt::white) << true;
    QTest::newRow("grey") << QColor(0x80, 0x80, 0x80) << true;
    QTest::newRow("half-transparent red drawn opaque") << QColor(0xff, 0x30, 0x30, 0x80) << true;
    QTest::newRow("black") << QColor(Qt::black) << false;
    QTest::newRow("dark grey") << QColor(0x40, 0x40, 0x40) << false;
    QTest::newRow("near-black blue-grey") << QColor(0x1a, 0x1a, 0x1e) << false;
    QTest::newRow("navy") << QColor(0x00, 0x00, 0x80) << false;
}

// A lit colour that would not read as lit beside unlit lamps is drawn lighter, in its own hue; one
// that reads is drawn as given.
void TrayIconTest::litStandsOutFromUnlit()
{
    QFETCH(QColor, lit);
    QFETCH(bool, drawnAsGiven);

    const int pixels = 16;
    const QImage icon = drawTrayIcon(12, 34, pixels, lit); // tens of hours: its 1 lit, its 2 dark
    const QRgb drawnLit = icon.pixel(trayIconCellRect(0, 0, pixels).center());
    const QRgb unlit = icon.pixel(trayIconCellRect(0, 1, pixels).center());

    const QRgb plate = icon.pixel(trayIconCellRect(0, 0, pixels).topLeft() - QPoint(1, 0));

    // Lighter than the unlit lamps and the plate by the margin of lampcolour.h.
    for (const QRgb dark : {unlit, plate}) {
        const double lead = lightnessLead(drawnLit, dark);
        QVERIFY2(
            lead >= LitLightnessMargin,
            qPrintable(
                QStringLiteral("%1 against %2: %3").arg(colourName(drawnLit), colourName(dark)).arg(lead)));
    }
    QColor opaque = lit;
    opaque.setAlpha(255);
    QCOMPARE(QColor(drawnLit).hslHue(), opaque.hslHue());
    if (drawnAsGiven)
        QCOMPARE(colourName(drawnLit), colourName(opaque.rgba()));
    else
        QVERIFY(QColor(drawnLit).lightness() > opaque.lightness());
}

QTEST_MAIN(TrayIconTest)
#include "trayicon_test.moc"
