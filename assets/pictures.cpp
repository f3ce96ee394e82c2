#include "assets/pictures.h"

#include <QImageReader>

#include <algorithm>

int pictureScale(qreal deviceScale)
{
    // A ratio computed as a product or a quotient may land a rounding error above a stored
    // scale; that one still serves, rather than a picture twice as large.
    constexpr qreal Tolerance = 1e-6;
    const auto fits =
        std::ranges::find_if(PictureScales, [&](int scale) { return scale >= deviceScale - Tolerance; });
    return fits != PictureScales.end() ? *fits : PictureScales.back();
}

QString picturePath(const QString &designPath, int scale)
{
    if (scale == 1)
        return designPath;
    const qsizetype dot = designPath.lastIndexOf(QLatin1Char('.'));
    return designPath.left(dot) + QStringLiteral("@%1x").arg(scale) + designPath.mid(dot);
}

QImage readPicture(const QString &resourcePath)
{
    QImageReader reader(resourcePath, "bmp");
    reader.setAutoDetectImageFormat(false);
    return reader.read();
}

QImage readPictureAtScale(const QString &designPath, int scale)
{
    QImage picture = readPicture(picturePath(designPath, scale));
    picture.setDevicePixelRatio(scale);
    return picture;
}
