#include "layout/screenplacement.h"

#include <algorithm>
#include <limits>

namespace {

bool titleBarLiesOn(const QRect &titleBar, const QRect &area)
{
    const QRect shown = titleBar.intersected(area);
    return shown.height() == titleBar.height() &&
           shown.width() >= std::min(titleBar.width(), GrippableTitleWidth);
}

// How far a rectangle lies outside an area, 0 when they overlap.
qint64 distance(const QRect &rect, const QRect &area)
{
    const qint64 dx =
        std::max<qint64>({0, qint64(area.left()) - rect.right(), qint64(rect.left()) - area.right()});
    const qint64 dy =
        std::max<qint64>({0, qint64(area.top()) - rect.bottom(), qint64(rect.top()) - area.bottom()});
    return dx * dx + dy * dy;
}

int placeWithin(int start, int length, int areaStart, int areaLength)
{
    if (length >= areaLength)
        return areaStart;
    return std::clamp(start, areaStart, areaStart + areaLength - length);
}

} // namespace

QPoint reachableFramePosition(const QRect &frame, int titleBarHeight, const QList<QRect> &availableAreas)
{
    const QRect titleBar(frame.topLeft(), QSize(frame.width(), std::max(1, titleBarHeight)));
    const QRect *nearest = nullptr;
    qint64 nearestDistance = std::numeric_limits<qint64>::max();
    for (const QRect &area : availableAreas) {
        if (area.isEmpty())
            continue;
        if (titleBarLiesOn(titleBar, area))
            return frame.topLeft();
        const qint64 d = distance(titleBar, area);
        if (d < nearestDistance) {
            nearestDistance = d;
            nearest = &area;
        }
    }
    if (!nearest)
        return frame.topLeft();
    return {placeWithin(frame.left(), frame.width(), nearest->left(), nearest->width()),
            placeWithin(frame.top(), frame.height(), nearest->top(), nearest->height())};
}

bool platformReportsWindowPosition(QStringView platformName)
{
    return !platformName.startsWith(u"wayland");
}
