#pragma once

#include <QRect>
#include <QSize>

#include <array>
#include <functional>

// The clock's size, as a percentage of its design: everything inside the panels is drawn that much
// larger or smaller. Every length is scaled by one rule, scaledPixels, and a rectangle by its edges,
// so that controls that touch at the design size touch at every size, with no gap or overlap.

inline constexpr int DesignSize = 100;
// The sizes the user chooses from, smallest first.
inline constexpr std::array SizeSteps{75, 100, 125, 150, 200, 300, 400};

// A length at the size, rounded to the nearest pixel, half a pixel up.
constexpr int scaledPixels(int designPixels, int percent)
{
    const long long hundredths = (long long)designPixels * percent + DesignSize / 2;
    // Floor division, so that negative lengths round the same way.
    return int(hundredths >= 0 ? hundredths / DesignSize : -((-hundredths + DesignSize - 1) / DesignSize));
}

constexpr QPoint scaledPoint(const QPoint &point, int percent)
{
    return {scaledPixels(point.x(), percent), scaledPixels(point.y(), percent)};
}

// The size of a rectangle of that size at the origin.
constexpr QSize scaledSize(const QSize &size, int percent)
{
    return {scaledPixels(size.width(), percent), scaledPixels(size.height(), percent)};
}

// From the scaled left and top edges to the scaled right and bottom ones.
constexpr QRect scaledRect(const QRect &rect, int percent)
{
    const QPoint topLeft = scaledPoint(rect.topLeft(), percent);
    const QPoint end = scaledPoint(rect.topLeft() + QPoint(rect.width(), rect.height()), percent);
    return {topLeft, QSize(end.x() - topLeft.x(), end.y() - topLeft.y())};
}

// The design size that a size shown at the percentage comes nearest to.
constexpr QSize designSizeOf(const QSize &shown, int percent)
{
    const auto unscaled = [percent](int pixels) { return (pixels * DesignSize + percent / 2) / percent; };
    return {unscaled(shown.width()), unscaled(shown.height())};
}

// The next step up or down from the size; the size itself at either end.
int largerSize(int percent);
int smallerSize(int percent);

// The size to show for the chosen one: the largest step up to it that fits, where fits tells
// whether a step does. Sizes up to the design's are always shown as chosen, as the design size
// has always been; a larger choice that fits nowhere falls back to the design size.
int sizeThatFits(int chosen, const std::function<bool(int percent)> &fits);
