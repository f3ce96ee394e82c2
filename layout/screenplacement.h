#pragma once

#include <QList>
#include <QPoint>
#include <QRect>
#include <QStringView>

// Where the window's frame may stand. The whole frame lies on one screen's available area
// whenever it fits on one: a frame that does not is moved, as little as it takes, onto the area it
// covers most, else the nearest. A frame larger than every area keeps the left end of its title
// bar on one, enough of it to grab at its full height, and is otherwise moved as far into the
// nearest area as it goes, top-left first. A frame that keeps to this stays exactly where it is,
// negative coordinates of a screen left of or above the primary one included.
QPoint framePositionOnScreens(const QRect &frame, int titleBarHeight, const QList<QRect> &availableAreas);

// Where a window of that size goes beside the frame, so as to leave it in view: to its right,
// else to its left, else below, else above it, on the screen the frame covers most; where none
// of these fits, wherever on that screen it fits (framePositionOnScreens).
QPoint placeBeside(const QRect &frame, const QSize &size, const QList<QRect> &availableAreas);

// Whether a frame of that size fits whole on the screen area that the frame covers most, or
// lies nearest to; true where no screen is known.
bool fitsOnScreenOf(const QRect &frame, const QSize &frameSize, const QList<QRect> &availableAreas);

// The gap between the frame and a window placed beside it.
constexpr int BesideGap = 8;

// The part of the title bar that must show for the user to grab the window.
constexpr int GrippableTitleWidth = 48;

// Whether the platform tells a program where its window is. Wayland neither places a client's
// window nor reports its place, so what Qt reads back there is no position worth storing.
bool platformReportsWindowPosition(QStringView platformName);
