// The pictures as the program reads them from its resources, at their design size and at twice
// the resolution: size, colour depth of the stored file, and the bottom-left colour that the
// glyph drawing leaves out; and which of the two a device pixel ratio calls for.

#include "assets/pictures.h"

#include <QDirIterator>
#include <QFile>
#include <QImage>
#include <QSet>
#include <QTest>
#include <QtEndian>

namespace {

struct BmpHeader
{
    int bitsPerPixel = 0;
    quint32 compression = 0xffffffff;
};

BmpHeader readBmpHeader(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QByteArray head = file.read(34);
    if (head.size() < 34 || !head.startsWith("BM"))
        return {};
    const auto *bytes = reinterpret_cast<const uchar *>(head.constData());
    return {qFromLittleEndian<quint16>(bytes + 28), qFromLittleEndian<quint32>(bytes + 30)};
}

QRgb bottomLeft(const QImage &image)
{
    return image.pixel(0, image.height() - 1);
}

int pixelsOfColour(const QImage &image, QRgb colour)
{
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            count += image.pixel(x, y) == colour ? 1 : 0;
    return count;
}

// Share bounds given in percent, as pixel counts of a picture of this size.
int percentOf(QSize size, double percent)
{
    return int(size.width() * size.height() * percent / 100.0);
}

// The design-size pictures; each has its twin at twice the resolution.
const QStringList &listedPictures()
{
    static const QStringList paths = {
        ":/style1/imgLEDOn.bmp",
        ":/style1/imgLEDOff.bmp",
        ":/style2/imgOn.bmp",
        ":/style2/imgOff.bmp",
        ":/style4/imgSys4FlatLEDOn.bmp",
        ":/style4/imgSys4FlatLEDOff.bmp",
        ":/style4/imgSys4FlatTLEDOn.bmp",
        ":/style4/imgSys4FlatTLEDOff.bmp",
        ":/style4/imgSys4FlatSmallLEDOn.bmp",
        ":/style4/imgSys4FlatSmallLEDOff.bmp",
        ":/style4/imgSys4AMActive.bmp",
        ":/style4/imgSys4AMInActive.bmp",
        ":/style4/imgSys4PMActive.bmp",
        ":/style4/imgSys4PMInActive.bmp",
        ":/style4/sbtSys4Hour.bmp",
        ":/style4/sbtSys4Minute.bmp",
        ":/style4/sbtSys4Second.bmp",
        ":/style5/imgStGaHourOff.bmp",
        ":/style5/imgStGaHourOn.bmp",
        ":/style5/imgStGaMinuteOff.bmp",
        ":/style5/imgStGaMinuteOn.bmp",
        ":/style5/imgStGaSecondOff.bmp",
        ":/style5/imgStGaSecondOn.bmp",
        ":/style5/imgStGaNeutral.bmp",
        ":/about/lamps.bmp",
    };
    return paths;
}

constexpr int Double = 2;

// A table with one column, the scale: a row for each stored resolution.
void bothScales(const char *tag)
{
    QTest::addColumn<int>("scale");
    for (int scale : {1, Double})
        QTest::addRow("%s at %dx", tag, scale) << scale;
}

} // namespace

class PicturesTest : public QObject
{
    Q_OBJECT

private slots:
    void picture_data();
    void picture();
    void everyStoredPictureIsChecked();
    void hourWordLeavesItsOuterColumnsToTheBackground_data();
    void hourWordLeavesItsOuterColumnsToTheBackground();
    void styleTwoCornersAreFivePixelsOfMagenta();
    void lampsReadTwelveFiftyTwo_data();
    void lampsReadTwelveFiftyTwo();
    void desktopIconOf32PixelsIsTheAboutPicture();
    void scaleForRatio_data();
    void scaleForRatio();
    void pathAtScale_data();
    void pathAtScale();
};

void PicturesTest::picture_data()
{
    QTest::addColumn<int>("scale");
    QTest::addColumn<QString>("path");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<int>("fileBits");
    // An invalid colour: the bottom-left colour is the picture's own, only its share is fixed.
    QTest::addColumn<QColor>("corner");
    QTest::addColumn<int>("leastSame");
    QTest::addColumn<int>("mostSame");

    const QColor any;
    const QColor magenta(255, 0, 255);
    const QColor panelRed(10, 6, 7);
    const QColor panelGrey(6, 6, 6);
    // Bounds on the pixels that share the bottom-left colour, at the design size; a picture at
    // twice the resolution has four times as many pixels to share it unless its own are given.
    const auto row = [](const char *tag, const char *path, QSize size, int bits, QColor corner, int least,
                        int most, int doubledLeast = -1, int doubledMost = -1) {
        QTest::newRow(tag) << 1 << QString::fromLatin1(path) << size << bits << corner << least << most;
        const int area = Double * Double;
        QTest::addRow("%s at 2x", tag)
            << Double << picturePath(QString::fromLatin1(path), Double) << size * Double << bits << corner
            << (doubledLeast < 0 ? least * area : doubledLeast)
            << (doubledMost < 0 ? most * area : doubledMost);
    };
    const auto everything = [](QSize size) { return size.width() * size.height(); };

    // Style 1: the corners outside the disc all vanish.
    const QSize lamp1(20, 20);
    row("style 1 lit lamp", ":/style1/imgLEDOn.bmp", lamp1, 24, QColor(0, 1, 0), 1, everything(lamp1) / 4);
    row("style 1 dark lamp", ":/style1/imgLEDOff.bmp", lamp1, 24, QColor(0, 0, 0), 1, everything(lamp1) / 4);

    // Style 2: palette pictures, magenta corners; at twice the resolution a finer staircase
    // along the same rounded outline.
    const QSize lamp2(13, 13);
    row("style 2 set bit", ":/style2/imgOn.bmp", lamp2, 8, magenta, 20, 20, 84, 84);
    row("style 2 clear bit", ":/style2/imgOff.bmp", lamp2, 8, magenta, 20, 20, 84, 84);

    // Style 4 lamps: the mottled surround is drawn, at most 2 % vanishes, often only the
    // bottom-left pixel itself.
    const QSize upright(32, 45), lying(45, 32), small(22, 22);
    const auto flatLamp = [&row](const char *tag, const char *path, QSize size) {
        row(tag, path, size, 24, QColor(), 1, percentOf(size, 2), 1, percentOf(size * Double, 2));
    };
    flatLamp("style 4 upright lit", ":/style4/imgSys4FlatLEDOn.bmp", upright);
    flatLamp("style 4 upright dark", ":/style4/imgSys4FlatLEDOff.bmp", upright);
    flatLamp("style 4 lying lit", ":/style4/imgSys4FlatTLEDOn.bmp", lying);
    flatLamp("style 4 lying dark", ":/style4/imgSys4FlatTLEDOff.bmp", lying);
    flatLamp("style 4 ring lit", ":/style4/imgSys4FlatSmallLEDOn.bmp", small);
    flatLamp("style 4 ring dark", ":/style4/imgSys4FlatSmallLEDOff.bmp", small);

    // Style 4 marks and words: the flat background, 30 to 46 %, vanishes.
    const QSize mark(82, 45), hour(109, 45), minute(150, 45), second(170, 45);
    row("AM active", ":/style4/imgSys4AMActive.bmp", mark, 24, panelRed, percentOf(mark, 30),
        percentOf(mark, 46));
    row("AM inactive", ":/style4/imgSys4AMInActive.bmp", mark, 24, panelGrey, percentOf(mark, 30),
        percentOf(mark, 46));
    row("PM active", ":/style4/imgSys4PMActive.bmp", mark, 24, panelRed, percentOf(mark, 30),
        percentOf(mark, 46));
    row("PM inactive", ":/style4/imgSys4PMInActive.bmp", mark, 24, panelGrey, percentOf(mark, 30),
        percentOf(mark, 46));
    row("word Hour", ":/style4/sbtSys4Hour.bmp", hour, 24, panelGrey, percentOf(hour, 30),
        percentOf(hour, 46));
    row("word Minute", ":/style4/sbtSys4Minute.bmp", minute, 24, panelGrey, percentOf(minute, 30),
        percentOf(minute, 46));
    row("word Second", ":/style4/sbtSys4Second.bmp", second, 24, panelGrey, percentOf(second, 30),
        percentOf(second, 46));

    // Style 5: textured tiles, only 2 to 4 pixels vanish.
    const QSize tile(20, 22);
    row("style 5 ring dark", ":/style5/imgStGaHourOff.bmp", tile, 24, any, 2, 4);
    row("style 5 ring pale", ":/style5/imgStGaHourOn.bmp", tile, 24, any, 2, 4);
    row("style 5 cross dark", ":/style5/imgStGaMinuteOff.bmp", tile, 24, any, 2, 4);
    row("style 5 cross pale", ":/style5/imgStGaMinuteOn.bmp", tile, 24, any, 2, 4);
    row("style 5 square dark", ":/style5/imgStGaSecondOff.bmp", tile, 24, any, 2, 4);
    row("style 5 square pale", ":/style5/imgStGaSecondOn.bmp", tile, 24, any, 2, 4);
    row("style 5 plain tile", ":/style5/imgStGaNeutral.bmp", tile, 24, any, 2, 4);

    // About: black background, black transparent.
    const QSize about(32, 32);
    row("about lamps", ":/about/lamps.bmp", about, 24, QColor(0, 0, 0), everything(about) / 3,
        everything(about) * 2 / 3);
}

void PicturesTest::picture()
{
    QFETCH(int, scale);
    QFETCH(QString, path);
    QFETCH(QSize, size);
    QFETCH(int, fileBits);
    QFETCH(QColor, corner);
    QFETCH(int, leastSame);
    QFETCH(int, mostSame);

    const BmpHeader header = readBmpHeader(path);
    QCOMPARE(header.bitsPerPixel, fileBits);
    QCOMPARE(header.compression, 0u); // uncompressed

    const QImage image(path);
    QVERIFY2(!image.isNull(), qPrintable(path));
    QCOMPARE(image.size(), size);
    QCOMPARE(image.devicePixelRatio(), qreal(scale)); // the reader takes it from the name
    QCOMPARE(image.format(), fileBits == 8 ? QImage::Format_Indexed8 : QImage::Format_RGB32);
    QCOMPARE(image.depth(), fileBits == 8 ? 8 : 32);

    const QRgb key = bottomLeft(image);
    if (corner.isValid())
        QCOMPARE(QColor(key), corner);
    const int same = pixelsOfColour(image, key);
    QVERIFY2(same >= leastSame && same <= mostSame,
             qPrintable(QStringLiteral("%1 pixels share the bottom-left colour, expected %2 to %3")
                            .arg(same)
                            .arg(leastSame)
                            .arg(mostSame)));
}

void PicturesTest::everyStoredPictureIsChecked()
{
    QSet<QString> stored;
    QDirIterator it(QStringLiteral(":/"), {QStringLiteral("*.bmp")}, QDir::Files,
                    QDirIterator::Subdirectories);
    while (it.hasNext())
        stored.insert(it.next());
    QSet<QString> listed;
    for (const QString &path : listedPictures())
        listed << path << picturePath(path, Double);
    QCOMPARE(stored, listed);
}

void PicturesTest::hourWordLeavesItsOuterColumnsToTheBackground_data()
{
    bothScales("word Hour");
}

void PicturesTest::hourWordLeavesItsOuterColumnsToTheBackground()
{
    QFETCH(int, scale);
    // The picture is ten pixels wider than its button; the lettering lies in columns 5 to 104,
    // counted in design pixels.
    const QImage image(picturePath(QStringLiteral(":/style4/sbtSys4Hour.bmp"), scale));
    QVERIFY(!image.isNull());
    const QRgb key = bottomLeft(image);
    for (int x = 0; x < image.width(); ++x) {
        const bool lettering = x >= 5 * scale && x < 105 * scale;
        int lettered = 0;
        for (int y = 0; y < image.height(); ++y)
            lettered += image.pixel(x, y) != key ? 1 : 0;
        if (!lettering)
            QVERIFY2(lettered == 0, qPrintable(QStringLiteral("column %1 is not background").arg(x)));
        else if (x == 50 * scale)
            QVERIFY2(lettered > 0, "no lettering in the middle");
    }
}

void PicturesTest::styleTwoCornersAreFivePixelsOfMagenta()
{
    const QList<QPoint> topLeft = {{0, 0}, {1, 0}, {2, 0}, {0, 1}, {0, 2}};
    for (const char *path : {":/style2/imgOn.bmp", ":/style2/imgOff.bmp"}) {
        const QImage image(QString::fromLatin1(path));
        QVERIFY(!image.isNull());
        const int last = image.width() - 1;
        for (const QPoint &p : topLeft) {
            for (const QPoint &q : {p, QPoint(last - p.x(), p.y()), QPoint(p.x(), last - p.y()),
                                    QPoint(last - p.x(), last - p.y())})
                QCOMPARE(QColor(image.pixel(q)), QColor(255, 0, 255));
        }
        // the disc itself, its rim included, has no magenta
        QCOMPARE(pixelsOfColour(image, qRgb(255, 0, 255)), 20);
    }
}

void PicturesTest::lampsReadTwelveFiftyTwo_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<int>("size");

    QTest::newRow("About picture") << QStringLiteral(":/about/lamps.bmp") << 32;
    QTest::newRow("About picture at twice the resolution") << QStringLiteral(":/about/lamps@2x.bmp") << 64;
    // The desktop icons, each drawn for its own size from the same design.
    for (const int size : {16, 22, 24, 32, 48, 64, 128, 256}) {
        const QString name = QStringLiteral("%1x%1.png").arg(size);
        QTest::newRow(qPrintable(QStringLiteral("desktop icon ") + name))
            << QStringLiteral(ZENTIQ_ICONS_DIR "/") + name << size;
    }
}

void PicturesTest::lampsReadTwelveFiftyTwo()
{
    QFETCH(QString, path);
    QFETCH(int, size);

    // Four columns of lamps on a common bottom line, bit value 1 at the bottom, on a grid of
    // 8 pixels at 32; a lit lamp is red at its centre, where no lamp is the ground is black.
    const QImage image(path);
    QVERIFY2(!image.isNull(), qPrintable(path));
    QCOMPARE(image.size(), QSize(size, size));
    QVERIFY(!image.hasAlphaChannel());
    const auto centre = [&](int column, int row) {
        const double scale = size / 32.0;
        return image.pixelColor(int((column * 8 + 4.5) * scale), int((28.5 - row * 8) * scale));
    };
    const int lampsInColumn[] = {2, 4, 3, 4};
    QString digits;
    for (int column = 0; column < 4; ++column) {
        int digit = 0;
        for (int row = 0; row < 4; ++row) {
            const QColor colour = centre(column, row);
            if (row >= lampsInColumn[column]) {
                QCOMPARE(colour, QColor(Qt::black));
                continue;
            }
            QVERIFY2(colour != Qt::black, "a lamp is missing");
            if (colour.red() > 2 * colour.green() && colour.red() > 120)
                digit |= 1 << row;
        }
        digits += QString::number(digit);
    }
    QCOMPARE(digits, QStringLiteral("1252"));
}

void PicturesTest::desktopIconOf32PixelsIsTheAboutPicture()
{
    // The program's 32 x 32 icon is the About picture, pixel for pixel.
    const QImage icon(QStringLiteral(ZENTIQ_ICONS_DIR "/32x32.png"));
    const QImage about(QStringLiteral(":/about/lamps.bmp"));
    QVERIFY(!icon.isNull() && !about.isNull());
    QCOMPARE(icon.convertToFormat(QImage::Format_RGB32), about.convertToFormat(QImage::Format_RGB32));
}

void PicturesTest::scaleForRatio_data()
{
    QTest::addColumn<qreal>("ratio");
    QTest::addColumn<int>("scale");

    QTest::newRow("1 design size") << 1.0 << 1;
    QTest::newRow("1.25 design size, scaled up") << 1.25 << 1;
    QTest::newRow("1.49 design size, scaled up") << 1.49 << 1;
    QTest::newRow("1.5 twice the resolution, scaled down") << 1.5 << 2;
    QTest::newRow("1.75 twice the resolution, scaled down") << 1.75 << 2;
    QTest::newRow("2 twice the resolution") << 2.0 << 2;
    QTest::newRow("3 twice the resolution, scaled up") << 3.0 << 2;
}

void PicturesTest::scaleForRatio()
{
    QFETCH(qreal, ratio);
    QFETCH(int, scale);
    QCOMPARE(pictureScale(ratio), scale);
}

void PicturesTest::pathAtScale_data()
{
    QTest::addColumn<QString>("designPath");
    QTest::addColumn<int>("scale");
    QTest::addColumn<QString>("path");

    QTest::newRow("design size unchanged") << ":/style1/imgLEDOn.bmp" << 1 << ":/style1/imgLEDOn.bmp";
    QTest::newRow("twice the resolution") << ":/style1/imgLEDOn.bmp" << 2 << ":/style1/imgLEDOn@2x.bmp";
    QTest::newRow("name with a dot in its folder") << ":/a.b/lamps.bmp" << 2 << ":/a.b/lamps@2x.bmp";
}

void PicturesTest::pathAtScale()
{
    QFETCH(QString, designPath);
    QFETCH(int, scale);
    QFETCH(QString, path);
    QCOMPARE(picturePath(designPath, scale), path);
}

QTEST_GUILESS_MAIN(PicturesTest)
#include "pictures_test.moc"
