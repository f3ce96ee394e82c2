#pragma once

#include <QList>
#include <QPoint>
#include <QRect>
#include <QString>
#include <QStringView>

// Where the window's frame may stand. The whole frame lies on one screen's available area
// whenever it fits on one: a frame that does not is moved, as little as it takes, onto the area it
// covers most, else the nearest. A frame larger than every area keeps the left end of its title
// bar on one, enough of it to grab at its full height, and is otherwise moved as far into the
// nearest area as it goes, top-left first. A frame that keeps to this stays exactly where it is,
// negative coordinates of a screen left of or above the primary one included.
QPoint framePositionOnScreens(const QRect &frame, int titleBarHeight, const QList<QRect> &availableAreas);

// A screen as the platform reports it.
struct ScreenInfo
{
    QString name; // as the platform names the monitor: "DP-1", an xrandr monitor's name; may be empty
    QRect geometry;
    QRect available; // the part that windows may take
    bool primary = false;
};

QList<QRect> availableAreas(const QList<ScreenInfo> &screens);

// Where the window stood: its frame's outer corner on the desktop, and the monitor that the frame
// covered most with that monitor's geometry at the time.
//
// The corner stays absolute, so that a place reads the same without its monitor and a window
// whose monitor stands where it stood comes back exactly where it was. The monitor's geometry
// rather than an offset goes with it: its corner gives the offset from a monitor that has moved,
// its size the place relative to another. It is the whole monitor's, not the part that windows
// may take, so that a panel that comes or goes does not make the monitor seem moved.
struct FramePlace
{
    QPoint corner;
    QString screen;       // empty: no monitor known, the corner alone
    QRect screenGeometry; // none: the corner alone
};

// The place of a frame there: its corner, and the screen it covers most, else the nearest; no
// monitor where no screen is known or the platform names it not.
FramePlace framePlaceOn(const QRect &frame, const QList<ScreenInfo> &screens);

// Whether the place's monitor is among the screens where it stood; true for a corner alone.
bool monitorInPlace(const FramePlace &place, const QList<ScreenInfo> &screens);

// Where a frame of that size that stood at the place goes on the screens as they are now. Its
// monitor, if it is there, takes it back at the same offset from its corner, wherever the monitor
// now lies. A monitor that has gone leaves it to the primary screen, at the same place relative
// to the monitor, scaled to the primary's size. The frame stands whole in the available area of
// the screen it goes to wherever it fits there; a frame that does not, and a corner alone, keep
// to the screens as framePositionOnScreens says.
QPoint framePositionForPlace(const FramePlace &place, const QSize &frameSize, int titleBarHeight,
                             const QList<ScreenInfo> &screens);

// As far from the origin as Qt places a window (QWIDGETSIZE_MAX); a corner computed beyond it
// stops there, which keeps the frame's far edge within the range of a coordinate.
constexpr int FarthestCoordinate = (1 << 24) - 1;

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
