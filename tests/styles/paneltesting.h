#pragma once

// Reading the clock panels as a user sees them: which picture each lamp shows, and where a
// lamp's picture lands in the pixels that the button actually renders.

#include "tests/support/testsupport.h"

#include <QImage>
#include <QStringList>

// Each lamp as "name=picture" in the given order, so a failed comparison names the lamp.
QStringList shownPictures(const QObject *panel, const QStringList &lamps);

// What shownPictures reads when the lamps in lit show the on picture and all others the off one.
QStringList expectedPictures(const QStringList &lamps, const QStringList &lit, const QString &on,
                             const QString &off);

// The lamp as it renders, at one image pixel per device pixel: twice the widget's size on a
// screen of device pixel ratio 2.
QImage grabLamp(const LampButton *lamp);

// The picture an image control holds, as it was loaded rather than the glyph made from it.
QImage heldPicture(const QObject *panel, const QString &pictureName);

// The picture's transparent colour: that of its bottom-left pixel.
QRgb transparentColour(const QImage &picture);

// Checks a grabbed lamp against the picture it should show with its top-left corner at placement,
// all in device pixels: every pixel of the picture other than its transparent colour appears
// unchanged, and wherever the picture does not cover the button or has that colour the bare
// face (grabbed without a glyph) shows through. Returns "" on a match, else the first difference.
QString lampMismatch(const QImage &grabbed, const QImage &face, const QImage &picture, QPoint placement);
