#include "assets/pictures.h"

#include <QImageReader>

int pictureScale(qreal devicePixelRatio)
{
    return devicePixelRatio >= 1.5 ? 2 : 1;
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
