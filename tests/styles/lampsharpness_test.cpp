// Lamps at every size and screen density as sharp as the design at 100 % on a screen of density 1:
// each drawn from a picture with at least as many pixels as it covers on the screen, never from a
// smaller one scaled up.

#include "styles/notations.h"
#include "tests/support/testsupport.h"

#include <QTest>

namespace {

// The lamp as it renders on a device of that pixel ratio, one image pixel per device pixel.
QImage rendered(LampButton *lamp, qreal ratio)
{
    QImage image(lamp->size() * ratio, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::transparent);
    lamp->render(&image);
    image.setDevicePixelRatio(1);
    return image;
}

// The steepest change of grey between neighbouring pixels inside the picture, its outer tenth on
// every side left out: a sharp edge changes within a pixel, a blurred one spreads the change
// over several and no step between two of them is as large.
int steepestStep(const QImage &image)
{
    const QRect inside = image.rect().marginsRemoved(
        QMargins(image.width() / 10, image.height() / 10, image.width() / 10, image.height() / 10));
    int steepest = 0;
    for (int y = inside.top(); y < inside.bottom(); ++y) {
        for (int x = inside.left(); x < inside.right(); ++x) {
            const int here = qGray(image.pixel(x, y));
            steepest = std::max({steepest, std::abs(qGray(image.pixel(x + 1, y)) - here),
                                 std::abs(qGray(image.pixel(x, y + 1)) - here)});
        }
    }
    return steepest;
}

// A lamp's edges keep at least this share of their steepest step at 100 %. Drawn at its own
// resolution a lamp keeps all of it; scaled down from a finer picture 0.85 and more, and below the
// design size (75 %) some 0.75; a picture scaled up one and a half times or more keeps half.
constexpr double SharpShare = 0.7;

} // namespace

class LampSharpnessTest : public QObject
{
    Q_OBJECT

private slots:
    void asSharpAsTheDesign_data();
    void asSharpAsTheDesign();
};

void LampSharpnessTest::asSharpAsTheDesign_data()
{
    QTest::addColumn<int>("panel");
    QTest::addColumn<QString>("lamp");
    QTest::addColumn<int>("hour");
    QTest::addColumn<int>("percent");
    QTest::addColumn<qreal>("ratio");

    // A pale ring on a tile, lit from 16 o'clock, and the letters AM lit before noon: edges drawn a
    // device pixel wide at every scale.
    struct Lamp
    {
        int panel;
        const char *name;
        int hour;
    };
    const Lamp lamps[] = {{5, "spbSys5Hour16", 16}, {4, "sbtSys4AM", 9}};
    const std::pair<int, qreal> sizes[] = {{200, 1}, {150, 2},   {125, 1}, {75, 1},  {300, 1},
                                           {400, 1}, {200, 1.5}, {100, 2}, {400, 2}, {100, 1.25}};
    for (const Lamp &lamp : lamps) {
        for (const auto &[percent, ratio] : sizes)
            QTest::addRow("%s at %d %% on a screen of %g", lamp.name, percent, ratio)
                << lamp.panel << QString::fromLatin1(lamp.name) << lamp.hour << percent << ratio;
    }
}

void LampSharpnessTest::asSharpAsTheDesign()
{
    QFETCH(int, panel);
    QFETCH(QString, lamp);
    QFETCH(int, hour);
    QFETCH(int, percent);
    QFETCH(qreal, ratio);

    QWidget window;
    StylePanel *shown = nullptr;
    for (const PanelType &type : PanelTypes) {
        if (type.number == panel)
            shown = type.create(&window);
    }
    QVERIFY(shown);
    shown->drawTime(hour, 0, 0);
    REQUIRE_CHILD(button, LampButton, shown, lamp);
    const QImage design = rendered(button, 1);
    const int designStep = steepestStep(design);

    shown->setSizePercent(percent);
    const QImage atSize = rendered(button, ratio);
    QCOMPARE(atSize.size(), button->size() * ratio);
    const int step = steepestStep(atSize);
    QVERIFY2(step >= SharpShare * designStep,
             qPrintable(QStringLiteral("steepest step %1, at 100 % %2").arg(step).arg(designStep)));

    // The measure tells a picture scaled up from the design size, which is how the lamp would look
    // without its finer pictures.
    const qreal scale = percent * ratio / DesignSize;
    if (scale >= 1.5) {
        const QImage upscaled = design.scaled(atSize.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        const int blurred = steepestStep(upscaled);
        QVERIFY2(
            blurred < SharpShare * designStep,
            qPrintable(
                QStringLiteral("scaled up: steepest step %1, at 100 % %2").arg(blurred).arg(designStep)));
    }
}

QTEST_MAIN(LampSharpnessTest)
#include "lampsharpness_test.moc"
