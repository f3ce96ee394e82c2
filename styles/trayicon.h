#pragma once

#include <QColor>
#include <QIcon>
#include <QImage>
#include <QRect>

#include <array>

// The clock's picture in the notification area: hours and minutes as four BCD columns of square
// lamps, bottom-aligned, on a dark rounded plate with a light rim, so that it stands out from
// light and dark panels alike. Every size is drawn at its own pixel size with the lamps on whole
// pixels, never scaled from another.

// Which lamps are lit: [column][row from the bottom], columns tens of hours .. ones of minutes.
using TrayIconCells = std::array<std::array<bool, 4>, 4>;

// The red of the clock's own lamps.
inline constexpr QColor DesignedTrayLit{0xff, 0x30, 0x30};

// Every size a notification area may ask for: 16 to 48 pixels and their double-density forms.
inline constexpr std::array TrayIconPixelSizes{16, 20, 22, 24, 32, 40, 44, 48, 64, 96};

// hour 0..23, minute 0..59; rows a column has no lamp for stay false.
TrayIconCells trayIconCells(int hour, int minute);

// Where a lamp lies in the picture of that many pixels; empty for a row its column has no lamp for.
QRect trayIconCellRect(int column, int row, int pixels);

// One picture at exactly that many pixels square. The lit colour is drawn opaque, and lighter
// where it would not read as lit beside an unlit lamp (distinguishableLampColour in lampcolour.h).
QImage drawTrayIcon(int hour, int minute, int pixels, const QColor &lit);

// All the sizes a notification area may ask for, each drawn at its size when it is asked for;
// the icon keeps no picture, so one made anew every minute costs nothing that accumulates.
QIcon trayIcon(int hour, int minute, const QColor &lit);
