/*
 * Turns what a clock panel shows into values a test can compare: strings of lamp and picture
 * names, and images. shownPictures and expectedPictures build their lists in the same format and
 * order, so a test can compare the two directly. grabLamp and heldPicture bring their images to
 * one pixel format, because lampMismatch compares raw pixel values.
 */
#include "tests/styles/paneltesting.h"

#include <QLabel>

QStringList shownPictures(const QObject *panel, const QStringList &lamps)
{
    QStringList readings;
    for (const QString &lamp : lamps)
        readings << lamp + QLatin1Char('=') + shownPicture(panel, lamp);
    return readings;
}

QStringList expectedPictures(const QStringList &lamps, const QStringList &lit, const QString &on,
                             const QString &off)
{
    QStringList readings;
    for (const QString &lamp : lamps)
        readings << lamp + QLatin1Char('=') + (lit.contains(lamp) ? on : off);
    return readings;
}

QImage grabLamp(const LampButton *lamp)
{
    // grab() is not const, although it leaves the widget as it was.
    QImage image = const_cast<LampButton *>(lamp)->grab().toImage().convertToFormat(QImage::Format_ARGB32);
    image.setDevicePixelRatio(1.0);
    return image;
}

QImage heldPicture(const QObject *panel, const QString &pictureName)
{
    const auto *holder = panel->findChild<QLabel *>(pictureName);
    // A null image stands for a missing label; lampMismatch reports it as "no picture".
    if (!holder)
        return {};
    return holder->pixmap().toImage().convertToFormat(QImage::Format_ARGB32);
}

QRgb transparentColour(const QImage &picture)
{
    // The picture must not be null, since height() - 1 would then be -1; lampMismatch checks this
    // before it calls.
    return picture.pixel(0, picture.height() - 1);
}

namespace {

QString hex(QRgb colour)
{
    // Pads to eight digits with alpha first, so opaque red reads #ffff0000.
    return QStringLiteral("#%1").arg(colour, 8, 16, QLatin1Char('0'));
}

} // namespace

QString lampMismatch(const QImage &grabbed, const QImage &face, const QImage &picture, QPoint placement)
{
    if (picture.isNull())
        return QStringLiteral("no picture");
    // Equal sizes also keep face.pixel(at) in range in the loops below.
    if (face.size() != grabbed.size())
        return QStringLiteral("the face is grabbed at another size");
    const QRgb transparent = transparentColour(picture);
    // placement may be negative: at x = -5, column 0 of the button shows column 5 of the picture.
    const QRect covered(placement, picture.size());
    int telling = 0;
    for (int y = 0; y < grabbed.height(); ++y) {
        for (int x = 0; x < grabbed.width(); ++x) {
            const QPoint at(x, y);
            // A picture wider than its button loses its margins; what lies inside must match.
            const bool drawn = covered.contains(at) && picture.pixel(at - placement) != transparent;
            const QRgb expected = drawn ? picture.pixel(at - placement) : face.pixel(at);
            if (grabbed.pixel(at) != expected) {
                return QStringLiteral("pixel (%1,%2) shows %3 instead of %4 %5")
                    .arg(x)
                    .arg(y)
                    .arg(hex(grabbed.pixel(at)), hex(expected),
                         drawn ? QStringLiteral("of the picture") : QStringLiteral("of the face"));
            }
            // Counts the transparent pixels that would look different if the picture were drawn
            // without its mask.
            telling += !drawn && covered.contains(at) && face.pixel(at) != transparent ? 1 : 0;
        }
    }
    // A lost mask would show the picture's own transparent colour; where the face has that
    // colour everywhere, the comparison could not tell.
    if (covered.contains(grabbed.rect()) && telling == 0)
        return QStringLiteral(
            "the face has the picture's transparent colour everywhere; a lost mask would pass");
    return {};
}
