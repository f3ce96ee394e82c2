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

// The lamp as it renders, at one image pixel per widget pixel.
QImage grabLamp(const LampButton *lamp);

// The picture an image control holds, as it was loaded rather than the glyph made from it.
QImage heldPicture(const QObject *panel, const QString &pictureName);

// The picture's transparent colour: that of its bottom-left pixel.
QRgb transparentColour(const QImage &picture);

// Checks that every pixel of the picture other than its transparent colour appears unchanged in
// the grabbed lamp, with the picture unscaled in the middle of the button. An odd margin may be
// split either way, so both placements count. Returns "" on a match, else the first difference;
// the placement found goes to *placement.
QString pictureMismatch(const QImage &grabbed, const QImage &picture, QPoint *placement = nullptr);

// Opaque pixels of exactly this colour in the grabbed image.
int opaquePixelsOfColour(const QImage &grabbed, QRgb colour);
