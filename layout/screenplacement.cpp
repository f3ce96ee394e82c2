/*
 * Computes window positions from plain rectangles, without touching a window. closestArea() ranks
 * the screen areas, with fitsOn() or anyArea() as its filter, and moveInto() then shifts a frame
 * onto the chosen one. A place recorded by framePlaceOn() is turned back into a position by
 * framePositionForPlace(), which first maps the corner to today's screens and leaves what it
 * cannot settle to framePositionOnScreens(). placeBeside() ends in that same fallback.
 */
#include "layout/screenplacement.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

// How far a rectangle lies outside an area, 0 when they overlap.
qint64 distance(const QRect &rect, const QRect &area)
{
    // QRect::right() is the last pixel inside, so areas that merely touch are 1 apart, not 0. The
    // 64-bit operands keep the differences from overflowing.
    const qint64 dx =
        std::max<qint64>({0, qint64(area.left()) - rect.right(), qint64(rect.left()) - area.right()});
    const qint64 dy =
        std::max<qint64>({0, qint64(area.top()) - rect.bottom(), qint64(rect.top()) - area.bottom()});
    // Left squared, as it only serves for comparison: gaps of 30 and 40 give 2500.
    return dx * dx + dy * dy;
}

qint64 overlap(const QRect &rect, const QRect &area)
{
    const QRect shared = rect.intersected(area);
    return shared.isEmpty() ? 0 : qint64(shared.width()) * shared.height();
}

// The area that the rectangle covers most, the nearest where it covers none; null if none may.
const QRect *closestArea(const QRect &rect, const QList<QRect> &areas,
                         bool (*mayTake)(const QRect &, const QRect &))
{
    // The result points into areas, so the list must outlive it unchanged.
    const QRect *closest = nullptr;
    // Below any real overlap, so the first permitted area is taken even if the rectangle misses
    // it.
    qint64 bestOverlap = -1;
    qint64 bestDistance = std::numeric_limits<qint64>::max();
    for (const QRect &area : areas) {
        if (area.isEmpty() || !mayTake(rect, area))
            continue;
        const qint64 covered = overlap(rect, area);
        const qint64 away = distance(rect, area);
        // Distance only breaks ties in overlap, and on a full tie the earlier area stays.
        if (covered > bestOverlap || (covered == bestOverlap && away < bestDistance)) {
            closest = &area;
            bestOverlap = covered;
            bestDistance = away;
        }
    }
    return closest;
}

bool fitsOn(const QRect &frame, const QRect &area)
{
    return frame.width() <= area.width() && frame.height() <= area.height();
}

bool anyArea(const QRect &, const QRect &)
{
    return true;
}

int placeWithin(int start, int length, int areaStart, int areaLength)
{
    // Pins the left or top edge of a frame that is too long. It also keeps the bounds of the clamp
    // below in order, which std::clamp requires.
    if (length >= areaLength)
        return areaStart;
    // With an area of 1920 from 0, a length of 800 at 1500 moves back to 1120.
    return std::clamp(start, areaStart, areaStart + areaLength - length);
}

QPoint moveInto(const QRect &frame, const QRect &area)
{
    return {placeWithin(frame.left(), frame.width(), area.left(), area.width()),
            placeWithin(frame.top(), frame.height(), area.top(), area.height())};
}

int coordinate(qint64 value)
{
    return int(std::clamp<qint64>(value, -FarthestCoordinate, FarthestCoordinate));
}

// An offset into an area of one length, carried over to one of another.
qint64 scaled(qint64 offset, int from, int to)
{
    // from must not be zero; the caller ensures it by checking that the stored geometry is valid.
    // An offset of 100 on a width of 1280 becomes 150 on 1920.
    return std::llround(double(offset) * to / from);
}

const ScreenInfo *namedScreen(const QString &name, const QList<ScreenInfo> &screens)
{
    const auto named = std::find_if(screens.begin(), screens.end(),
                                    [&](const ScreenInfo &screen) { return screen.name == name; });
    return named != screens.end() ? &*named : nullptr;
}

// The primary screen, else the first; there must be one.
const ScreenInfo &primaryScreen(const QList<ScreenInfo> &screens)
{
    const auto primary =
        std::find_if(screens.begin(), screens.end(), [](const ScreenInfo &screen) { return screen.primary; });
    return primary != screens.end() ? *primary : screens.constFirst();
}

} // namespace

QList<QRect> availableAreas(const QList<ScreenInfo> &screens)
{
    QList<QRect> areas;
    for (const ScreenInfo &screen : screens)
        areas << screen.available;
    return areas;
}

FramePlace framePlaceOn(const QRect &frame, const QList<ScreenInfo> &screens)
{
    QList<QRect> geometries;
    for (const ScreenInfo &screen : screens)
        geometries << screen.geometry;
    const QRect *covered = closestArea(frame, geometries, anyArea);
    if (!covered)
        return {frame.topLeft(), {}, {}};
    // geometries has the same order as screens, so the position of the pointer in one is the index
    // into the other.
    const ScreenInfo &screen = screens.at(covered - geometries.constData());
    // A screen without a name could not be looked up again, so only the corner is kept.
    if (screen.name.isEmpty())
        return {frame.topLeft(), {}, {}};
    return {frame.topLeft(), screen.name, screen.geometry};
}

bool monitorInPlace(const FramePlace &place, const QList<ScreenInfo> &screens)
{
    if (place.screen.isEmpty() || !place.screenGeometry.isValid())
        return true;
    const ScreenInfo *named = namedScreen(place.screen, screens);
    // A monitor of the same name that has moved or changed its resolution counts as not in place.
    return named && named->geometry == place.screenGeometry;
}

QPoint framePositionForPlace(const FramePlace &place, const QSize &frameSize, int titleBarHeight,
                             const QList<ScreenInfo> &screens)
{
    QPoint corner = place.corner;
    const ScreenInfo *home = nullptr;
    if (!place.screen.isEmpty() && place.screenGeometry.isValid() && !screens.isEmpty()) {
        const QRect &then = place.screenGeometry;
        const qint64 dx = qint64(place.corner.x()) - then.left();
        const qint64 dy = qint64(place.corner.y()) - then.top();
        if ((home = namedScreen(place.screen, screens))) {
            // The offset is not scaled here, even if the resolution changed. A corner at 2020 on a
            // monitor that stood at 1920 lands at 100 once that monitor stands at 0.
            corner = {coordinate(home->geometry.left() + dx), coordinate(home->geometry.top() + dy)};
        } else {
            home = &primaryScreen(screens);
            const QRect &now = home->geometry;
            corner = {coordinate(now.left() + scaled(dx, then.width(), now.width())),
                      coordinate(now.top() + scaled(dy, then.height(), now.height()))};
        }
    }
    const QRect frame(corner, frameSize);
    // home is null for a corner alone. Otherwise it decides the screen, even where the frame would
    // cover another one more.
    if (home && fitsOn(frame, home->available))
        return moveInto(frame, home->available);
    return framePositionOnScreens(frame, titleBarHeight, availableAreas(screens));
}

QPoint framePositionOnScreens(const QRect &frame, int titleBarHeight, const QList<QRect> &availableAreas)
{
    // Only areas large enough for the whole frame compete, so one it covers more but cannot fit on
    // is passed over.
    if (const QRect *area = closestArea(frame, availableAreas, fitsOn))
        return area->contains(frame) ? frame.topLeft() : moveInto(frame, *area);

    // From here on the frame fits no area, and only its grip is judged. placeBeside() passes a
    // title bar height of 0, which becomes one row so that the grip still has a height.
    const QRect grip(frame.topLeft(),
                     QSize(std::min(frame.width(), GrippableTitleWidth), std::max(1, titleBarHeight)));
    for (const QRect &area : availableAreas) {
        if (area.contains(grip))
            return frame.topLeft();
    }
    // Chosen by the grip rather than the frame, whose bulk may lie on another screen.
    if (const QRect *area = closestArea(grip, availableAreas, anyArea))
        return moveInto(frame, *area);
    return frame.topLeft(); // no screen known
}

QPoint placeBeside(const QRect &frame, const QSize &size, const QList<QRect> &availableAreas)
{
    const QRect *area = closestArea(frame, availableAreas, anyArea);
    // In order of preference. A frame at left 100 with width 200 has its last pixel at 299, so the
    // window to its right starts at 308.
    const QList<QPoint> sides{
        {frame.right() + 1 + BesideGap, frame.top()},
        {frame.left() - BesideGap - size.width(), frame.top()},
        {frame.left(), frame.bottom() + 1 + BesideGap},
        {frame.left(), frame.top() - BesideGap - size.height()},
    };
    if (area) {
        for (const QPoint &corner : sides) {
            // Slid along the side it stands on, so that it need not start level with the frame.
            const QPoint placed =
                fitsOn(QRect(corner, size), *area) ? moveInto(QRect(corner, size), *area) : corner;
            // Sliding into the area can push the window back over the frame when that side lacks
            // room, so the overlap is tested on the final position.
            if (area->contains(QRect(placed, size)) && !QRect(placed, size).intersects(frame))
                return placed;
        }
    }
    // Offering just the one area keeps the window on the frame's screen, though it may now cover
    // the frame.
    return framePositionOnScreens(QRect(sides.constFirst(), size), 0,
                                  area ? QList<QRect>{*area} : availableAreas);
}

bool fitsOnScreenOf(const QRect &frame, const QSize &frameSize, const QList<QRect> &availableAreas)
{
    // frame only selects the screen; the size tested is frameSize, so a size can be tried before
    // the window takes it.
    const QRect *area = closestArea(frame, availableAreas, anyArea);
    return !area || fitsOn(QRect(QPoint(), frameSize), *area);
}

bool platformReportsWindowPosition(QStringView platformName)
{
    // A prefix match, because Qt also has platform names such as "wayland-egl".
    return !platformName.startsWith(u"wayland");
}
