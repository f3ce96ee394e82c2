#pragma once

#include <QList>
#include <QPoint>
#include <QRect>
#include <QStringView>

// Where the window's frame goes at start. The stored place is kept exactly, negative
// coordinates of a screen left of or above the primary one included, as long as the title bar
// lies on some screen's available area: enough of it to grab, at its full height. Otherwise (a
// monitor unplugged, a laptop undocked, a hand-edited file) the frame moves onto the nearest
// available area, wholly where it fits, else with its top-left corner on it.
QPoint reachableFramePosition(const QRect &frame, int titleBarHeight, const QList<QRect> &availableAreas);

// The part of the title bar that must show for the user to grab the window.
constexpr int GrippableTitleWidth = 48;

// Whether the platform tells a program where its window is. Wayland neither places a client's
// window nor reports its place, so what Qt reads back there is no position worth storing.
bool platformReportsWindowPosition(QStringView platformName);
