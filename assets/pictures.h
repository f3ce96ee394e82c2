#pragma once

// Every picture is stored at its design size as name.bmp, and drawn by the same generator at
// two, four and eight times the resolution as name@2x.bmp, name@4x.bmp and name@8x.bmp, for
// denser screens and larger sizes of the clock. Sizes in logical pixels are those of the
// design-size picture at every scale.

#include <QImage>
#include <QString>

#include <array>

// The scales the pictures are stored at, ascending.
inline constexpr std::array PictureScales{1, 2, 4, 8};

// The scale of the pictures that suit a number of device pixels per design pixel (the clock's
// size factor times the screen's device pixel ratio): the smallest stored scale at or above it,
// so that the painter only ever scales a picture down; beyond the largest, the largest.
int pictureScale(qreal deviceScale);

// The resource path of a picture at a scale, from its design-size path: ":/style1/imgLEDOn.bmp"
// at scale 4 is ":/style1/imgLEDOn@4x.bmp".
QString picturePath(const QString &designPath, int scale);

// A picture read by Qt's own BMP reader at once: a reader left to detect the format loads every
// image-format plug-in to ask each whether it reads BMP, which costs start-up time and memory.
QImage readPicture(const QString &resourcePath);

// The picture of a scale, from its design-size path, carrying that scale as its device pixel
// ratio, so that it is drawn at the design size in logical pixels.
QImage readPictureAtScale(const QString &designPath, int scale);
