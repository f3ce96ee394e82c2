// The clock on a screen of device pixel ratio 2: every lamp, tile, word and the About picture is
// drawn from its picture made at twice the resolution, pixel for pixel, while every size in
// logical pixels stays as designed.

#include "about/about.h"
#include "app/digitaleuhrform.h"
#include "assets/pictures.h"
#include "styles/notations.h"
#include "tests/styles/paneltesting.h"

#include <QApplication>
#include <QLabel>
#include <QTest>
#include <QTime>

namespace {

constexpr int Ratio = 2;

// The design-size picture with every pixel doubled: what a screen of ratio 2 would show without
// the pictures made for it.
QImage doubledPixels(const QString &designPath)
{
    const QImage design(designPath);
    return design.scaled(design.size() * Ratio, Qt::IgnoreAspectRatio, Qt::FastTransformation)
        .convertToFormat(QImage::Format_ARGB32);
}

QImage picture(const QString &designPath, int scale)
{
    return QImage(picturePath(designPath, scale)).convertToFormat(QImage::Format_ARGB32);
}

} // namespace

class DoubleDensityTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    void lampPixels_data();
    void lampPixels();
    void logicalSizesStay();
    void aboutPicture();
};

void DoubleDensityTest::initTestCase()
{
    QCOMPARE(qApp->devicePixelRatio(), qreal(Ratio));
}

void DoubleDensityTest::lampPixels_data()
{
    QTest::addColumn<QTime>("time");
    QTest::addColumn<QString>("lamp");
    QTest::addColumn<QString>("picture");  // the design-size picture's resource
    QTest::addColumn<QPoint>("placement"); // of the picture's top-left corner, in logical pixels

    const QTime morning(1, 5, 14);
    const QTime afternoon(13, 5, 14); // 14 seconds: one twelve and ring lamps 0 and 1
    const QPoint whole(0, 0);
    const auto row = [](const char *tag, QTime time, const char *lamp, const char *picture,
                        QPoint placement) {
        QTest::newRow(tag) << time << QString::fromLatin1(lamp) << QString::fromLatin1(picture) << placement;
    };
    row("style 1 lit hour tens 1", QTime(10, 20, 30), "rbtHour11", ":/style1/imgLEDOn.bmp", whole);
    row("style 1 dark hour ones 8", QTime(10, 20, 30), "rbtHour28", ":/style1/imgLEDOff.bmp", whole);
    // A 13-pixel picture in a 22-pixel button, where the design size puts it.
    row("style 2 lit hour 8", QTime(12, 34, 56), "sbtHour8", ":/style2/imgOn.bmp", {4, 4});
    row("style 2 dark hour 16", QTime(12, 34, 56), "sbtHour16", ":/style2/imgOff.bmp", {4, 4});
    row("style 4 lit hour 1", afternoon, "sbtSys4Hour1", ":/style4/imgSys4FlatLEDOn.bmp", whole);
    row("style 4 dark hour 8", afternoon, "sbtSys4Hour8", ":/style4/imgSys4FlatLEDOff.bmp", whole);
    row("style 4 lit twelves 1", afternoon, "sbtSys4Second1", ":/style4/imgSys4FlatTLEDOn.bmp", whole);
    row("style 4 dark twelves 4", afternoon, "sbtSys4Second4", ":/style4/imgSys4FlatTLEDOff.bmp", whole);
    row("style 4 lit ring 1", afternoon, "sbtSys4Second01", ":/style4/imgSys4FlatSmallLEDOn.bmp", whole);
    row("style 4 dark ring 11", afternoon, "sbtSys4Second011", ":/style4/imgSys4FlatSmallLEDOff.bmp", whole);
    row("style 4 AM active", morning, "sbtSys4AM", ":/style4/imgSys4AMActive.bmp", whole);
    row("style 4 AM inactive", afternoon, "sbtSys4AM", ":/style4/imgSys4AMInActive.bmp", whole);
    row("style 4 PM active", afternoon, "sbtSys4PM", ":/style4/imgSys4PMActive.bmp", whole);
    row("style 4 PM inactive", morning, "sbtSys4PM", ":/style4/imgSys4PMInActive.bmp", whole);
    // The Hour picture is ten pixels wider than its button and loses five on each side.
    row("style 4 word Hour", afternoon, "sbtSys4Hour", ":/style4/sbtSys4Hour.bmp", {-5, 0});
    row("style 4 word Minute", afternoon, "sbtSys4Minute", ":/style4/sbtSys4Minute.bmp", whole);
    row("style 4 word Second", afternoon, "sbtSys4Second", ":/style4/sbtSys4Second.bmp", whole);
    row("style 5 pale minute 4", afternoon, "spbSys5Minute4", ":/style5/imgStGaMinuteOn.bmp", whole);
    row("style 5 dark second 32", afternoon, "spbSys5Second32", ":/style5/imgStGaSecondOff.bmp", whole);
    row("style 5 plain frame tile", afternoon, "spbSys5Upper1", ":/style5/imgStGaNeutral.bmp", whole);
}

void DoubleDensityTest::lampPixels()
{
    QFETCH(QTime, time);
    QFETCH(QString, lamp);
    QFETCH(QString, picture);
    QFETCH(QPoint, placement);

    ClockWindowFixture fixture;
    REQUIRE_CHILD(button, LampButton, &fixture.window(), lamp);
    fixture.tickAt(time.hour(), time.minute(), time.second());

    const QImage shown = grabLamp(button);
    QCOMPARE(shown.size(), button->size() * Ratio);
    const LampGlyph glyph = button->glyph();
    button->setGlyph({});
    const QImage face = grabLamp(button); // the bare button face
    button->setGlyph(glyph);

    const QImage sharp = ::picture(picture, Ratio);
    QCOMPARE(sharp.size(), QImage(picture).size() * Ratio);
    const QString mismatch = lampMismatch(shown, face, sharp, placement * Ratio);
    QVERIFY2(mismatch.isEmpty(), qPrintable(mismatch));
    // The comparison tells the pictures apart: the design-size picture, its pixels doubled, fails.
    QVERIFY(!lampMismatch(shown, face, doubledPixels(picture), placement * Ratio).isEmpty());
}

void DoubleDensityTest::logicalSizesStay()
{
    ClockWindowFixture fixture;
    TfrmDigitaleUhrForm &window = fixture.window();
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QCOMPARE(window.devicePixelRatio(), qreal(Ratio));
    QCOMPARE(window.clientSize(), styleClientSize(StyleAll)); // every panel, arranged as at ratio 1
    for (const PanelType &type : PanelTypes) {
        REQUIRE_CHILD(panel, QWidget, &window, QStringLiteral("pnlSystem%1Client").arg(type.number));
        QCOMPARE(panel->size(), type.size);
    }
    // A glyph keeps its logical size, whichever picture it draws.
    REQUIRE_CHILD(word, LampButton, &window, QStringLiteral("sbtSys4Hour"));
    QCOMPARE(word->glyph().size(), QSize(109, 45));
}

void DoubleDensityTest::aboutPicture()
{
    TfrmAbout dialog(nullptr);
    REQUIRE_CHILD(image, QLabel, &dialog, QStringLiteral("Image1"));
    QCOMPARE(image->geometry(), QRect(8, 8, 32, 32));
    QCOMPARE(image->pixmap().devicePixelRatio(), qreal(Ratio));

    QImage shown = image->grab().toImage().convertToFormat(QImage::Format_ARGB32);
    QCOMPARE(shown.size(), QSize(64, 64));
    shown.setDevicePixelRatio(1.0);
    // Black is the transparent colour: where the picture is black, the dialog shows through.
    image->setPixmap({});
    QImage background = image->grab().toImage().convertToFormat(QImage::Format_ARGB32);
    background.setDevicePixelRatio(1.0);
    const QString designPath = QStringLiteral(":/about/lamps.bmp");
    QCOMPARE(lampMismatch(shown, background, ::picture(designPath, Ratio), {}), QString());
    QVERIFY(!lampMismatch(shown, background, doubledPixels(designPath), {}).isEmpty());
}

int main(int argc, char *argv[])
{
    // Before the application exists, so every screen it finds has twice the pixel density.
    qputenv("QT_SCALE_FACTOR", QByteArray::number(Ratio));
    QApplication app(argc, argv);
    DoubleDensityTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "doubledensity_test.moc"
