// The pictures as the program reads them from its resources, at their design size and at every
// further stored scale: size, colour depth of the stored file, and the bottom-left colour that
// the glyph drawing leaves out; and which scale a number of device pixels per design pixel calls
// for.

#include "assets/pictures.h"

#include <QDirIterator>
#include <QFile>
#include <QImage>
#include <QMap>
#include <QSet>
#include <QTest>
#include <QtEndian>

#include <functional>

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

// The design-size pictures; each has its twins at the further scales.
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

// A table with one column, the scale: a row for each stored resolution.
void everyScale(const char *tag)
{
    QTest::addColumn<int>("scale");
    for (const int scale : PictureScales)
        QTest::addRow("%s at %dx", tag, scale) << scale;
}

// The magenta pixels round a style-2 disc: five in each corner at the design size, and a finer
// staircase along the same rounded outline at each further scale.
int styleTwoMagenta(int scale)
{
    static const QMap<int, int> counts = {{1, 20}, {2, 84}, {4, 336}, {8, 1376}};
    return counts.value(scale, -1);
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
    // Bounds on the pixels that share the bottom-left colour, (least, most) of a picture of a
    // size in device pixels at a scale; a row for each stored scale.
    using Bounds = std::function<std::pair<int, int>(QSize pixels, int scale)>;
    const auto row = [](const char *tag, const char *path, QSize size, int bits, QColor corner,
                        const Bounds &same) {
        for (const int scale : PictureScales) {
            const QSize pixels = size * scale;
            const auto [least, most] = same(pixels, scale);
            QTest::addRow("%s at %dx", tag, scale) << scale << picturePath(QString::fromLatin1(path), scale)
                                                   << pixels << bits << corner << least << most;
        }
    };
    // A share of the picture's pixels, the same at every scale.
    const auto share = [](double least, double most) -> Bounds {
        return [=](QSize pixels, int) {
            const int all = pixels.width() * pixels.height();
            return std::pair{int(all * least), int(all * most)};
        };
    };
    // A number of design pixels, each covering scale x scale device pixels.
    const auto designPixels = [](int least, int most) -> Bounds {
        return [=](QSize, int scale) { return std::pair{least * scale * scale, most * scale * scale}; };
    };

    // Style 1: the corners outside the disc all vanish.
    const QSize lamp1(20, 20);
    row("style 1 lit lamp", ":/style1/imgLEDOn.bmp", lamp1, 24, QColor(0, 1, 0), share(0, 0.25));
    row("style 1 dark lamp", ":/style1/imgLEDOff.bmp", lamp1, 24, QColor(0, 0, 0), share(0, 0.25));

    // Style 2: palette pictures, exactly the magenta corners vanish.
    const QSize lamp2(13, 13);
    const Bounds corners = [](QSize, int scale) {
        return std::pair{styleTwoMagenta(scale), styleTwoMagenta(scale)};
    };
    row("style 2 set bit", ":/style2/imgOn.bmp", lamp2, 8, magenta, corners);
    row("style 2 clear bit", ":/style2/imgOff.bmp", lamp2, 8, magenta, corners);

    // Style 4 lamps: the mottled surround is drawn, at most 2 % vanishes, often only the
    // bottom-left pixel itself.
    const QSize upright(32, 45), lying(45, 32), small(22, 22);
    const auto flatLamp = [&](const char *tag, const char *path, QSize size) {
        row(tag, path, size, 24, QColor(), share(0, 0.02));
    };
    flatLamp("style 4 upright lit", ":/style4/imgSys4FlatLEDOn.bmp", upright);
    flatLamp("style 4 upright dark", ":/style4/imgSys4FlatLEDOff.bmp", upright);
    flatLamp("style 4 lying lit", ":/style4/imgSys4FlatTLEDOn.bmp", lying);
    flatLamp("style 4 lying dark", ":/style4/imgSys4FlatTLEDOff.bmp", lying);
    flatLamp("style 4 ring lit", ":/style4/imgSys4FlatSmallLEDOn.bmp", small);
    flatLamp("style 4 ring dark", ":/style4/imgSys4FlatSmallLEDOff.bmp", small);

    // Style 4 marks and words: the flat background, 30 to 46 %, vanishes.
    const QSize mark(82, 45), hour(109, 45), minute(150, 45), second(170, 45);
    const Bounds background = share(0.30, 0.46);
    row("AM active", ":/style4/imgSys4AMActive.bmp", mark, 24, panelRed, background);
    row("AM inactive", ":/style4/imgSys4AMInActive.bmp", mark, 24, panelGrey, background);
    row("PM active", ":/style4/imgSys4PMActive.bmp", mark, 24, panelRed, background);
    row("PM inactive", ":/style4/imgSys4PMInActive.bmp", mark, 24, panelGrey, background);
    row("word Hour", ":/style4/sbtSys4Hour.bmp", hour, 24, panelGrey, background);
    row("word Minute", ":/style4/sbtSys4Minute.bmp", minute, 24, panelGrey, background);
    row("word Second", ":/style4/sbtSys4Second.bmp", second, 24, panelGrey, background);

    // Style 5: textured tiles, only a nick of 2 to 4 design pixels vanishes.
    const QSize tile(20, 22);
    const Bounds nick = designPixels(2, 4);
    row("style 5 ring dark", ":/style5/imgStGaHourOff.bmp", tile, 24, any, nick);
    row("style 5 ring pale", ":/style5/imgStGaHourOn.bmp", tile, 24, any, nick);
    row("style 5 cross dark", ":/style5/imgStGaMinuteOff.bmp", tile, 24, any, nick);
    row("style 5 cross pale", ":/style5/imgStGaMinuteOn.bmp", tile, 24, any, nick);
    row("style 5 square dark", ":/style5/imgStGaSecondOff.bmp", tile, 24, any, nick);
    row("style 5 square pale", ":/style5/imgStGaSecondOn.bmp", tile, 24, any, nick);
    row("style 5 plain tile", ":/style5/imgStGaNeutral.bmp", tile, 24, any, nick);

    // About: black background, black transparent.
    row("about lamps", ":/about/lamps.bmp", QSize(32, 32), 24, QColor(0, 0, 0), share(1.0 / 3, 2.0 / 3));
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
        for (const int scale : PictureScales)
            listed << picturePath(path, scale);
    QCOMPARE(stored, listed);
}

void PicturesTest::hourWordLeavesItsOuterColumnsToTheBackground_data()
{
    everyScale("word Hour");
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
        QCOMPARE(pixelsOfColour(image, qRgb(255, 0, 255)), styleTwoMagenta(1));
    }
}

void PicturesTest::lampsReadTwelveFiftyTwo_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<int>("size");

    for (const int scale : PictureScales)
        QTest::addRow("About picture at %dx", scale)
            << picturePath(QStringLiteral(":/about/lamps.bmp"), scale) << 32 * scale;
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

    // The smallest stored scale at or above the ratio, so a picture is only scaled down.
    QTest::newRow("1 design size") << 1.0 << 1;
    QTest::newRow("0.75 design size, scaled down") << 0.75 << 1;
    QTest::newRow("1.25 twice the resolution, scaled down") << 1.25 << 2;
    QTest::newRow("1.5 twice the resolution, scaled down") << 1.5 << 2;
    QTest::newRow("2 twice the resolution") << 2.0 << 2;
    QTest::newRow("2 with a rounding error above") << 2.0000001 << 2;
    QTest::newRow("2.25 four times, scaled down") << 2.25 << 4;
    QTest::newRow("3 four times, scaled down") << 3.0 << 4;
    QTest::newRow("4 four times") << 4.0 << 4;
    QTest::newRow("4.5 eight times, scaled down") << 4.5 << 8;
    QTest::newRow("8 eight times") << 8.0 << 8;
    QTest::newRow("10 eight times, the finest, scaled up") << 10.0 << 8;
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
    QTest::newRow("four times") << ":/style1/imgLEDOn.bmp" << 4 << ":/style1/imgLEDOn@4x.bmp";
    QTest::newRow("eight times") << ":/style1/imgLEDOn.bmp" << 8 << ":/style1/imgLEDOn@8x.bmp";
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
