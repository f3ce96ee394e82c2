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
    if (!holder)
        return {};
    return holder->pixmap().toImage().convertToFormat(QImage::Format_ARGB32);
}

QRgb transparentColour(const QImage &picture)
{
    return picture.pixel(0, picture.height() - 1);
}

namespace {

QString mismatchAt(const QImage &grabbed, const QImage &picture, QPoint offset)
{
    const QRgb transparent = transparentColour(picture);
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            const QRgb expected = picture.pixel(x, y);
            if (expected == transparent)
                continue;
            const QPoint at = QPoint(x, y) + offset;
            // A picture wider than its button loses its margins; what lies inside must match.
            if (!grabbed.rect().contains(at))
                continue;
            const QRgb shown = grabbed.pixel(at);
            if (shown != expected) {
                return QStringLiteral("picture pixel (%1,%2) #%3 shows as #%4 at (%5,%6)")
                    .arg(x)
                    .arg(y)
                    .arg(expected, 8, 16, QLatin1Char('0'))
                    .arg(shown, 8, 16, QLatin1Char('0'))
                    .arg(at.x())
                    .arg(at.y());
            }
        }
    }
    return {};
}

} // namespace

QString pictureMismatch(const QImage &grabbed, const QImage &picture, QPoint *placement)
{
    if (picture.isNull())
        return QStringLiteral("no picture");
    const QSize margin = grabbed.size() - picture.size();
    const int lefts[] = {margin.width() / 2, (margin.width() + 1) / 2};
    const int tops[] = {margin.height() / 2, (margin.height() + 1) / 2};
    QString first;
    for (int left : lefts) {
        for (int top : tops) {
            const QString mismatch = mismatchAt(grabbed, picture, {left, top});
            if (mismatch.isEmpty()) {
                if (placement)
                    *placement = {left, top};
                return {};
            }
            if (first.isEmpty())
                first = mismatch;
        }
    }
    return first;
}

int opaquePixelsOfColour(const QImage &grabbed, QRgb colour)
{
    int count = 0;
    for (int y = 0; y < grabbed.height(); ++y)
        for (int x = 0; x < grabbed.width(); ++x)
            count += grabbed.pixel(x, y) == (colour | 0xff000000u) ? 1 : 0;
    return count;
}
