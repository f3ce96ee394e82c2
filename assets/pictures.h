#pragma once

// Every picture is stored twice: name.bmp at its design size, and name@2x.bmp drawn by the same
// generator at twice the resolution for screens of twice the pixel density. Sizes in logical
// pixels are those of the design-size picture at either scale.

#include <QImage>
#include <QString>

// The scale of the pictures that suit a device pixel ratio: those made at twice the resolution
// from 1.5 on (the painter scales them down a little below 2 and up beyond it), the design-size
// ones below.
int pictureScale(qreal devicePixelRatio);

// The resource path of a picture at a scale, from its design-size path: ":/style1/imgLEDOn.bmp"
// at scale 2 is ":/style1/imgLEDOn@2x.bmp".
QString picturePath(const QString &designPath, int scale);

// A picture read by Qt's own BMP reader at once: a reader left to detect the format loads every
// image-format plug-in to ask each whether it reads BMP, which costs start-up time and memory.
QImage readPicture(const QString &resourcePath);

// The picture of a scale, from its design-size path, carrying that scale as its device pixel
// ratio, so that it is drawn at the design size in logical pixels.
QImage readPictureAtScale(const QString &designPath, int scale);
