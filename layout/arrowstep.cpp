/*
 * Scores the rectangles ahead of the current one by the offset between centres, in one pass, and
 * returns the index of the best. from must be a valid index into places.
 */
#include "layout/arrowstep.h"

#include <cstdlib>

std::optional<qsizetype> arrowStep(std::span<const QRect> places, qsizetype from, ArrowDirection direction)
{
    // In doubled coordinates, so that centres of even-sized rectangles stay whole.
    auto centre = [](const QRect &place) {
        // At left 0, a width of 5 gives 5, which stands for 2.5.
        return place.topLeft() * 2 + QPoint(place.width(), place.height());
    };
    const QPoint start = centre(places[from]);
    std::optional<qsizetype> nearest;
    int nearestDistance = 0;
    for (qsizetype i = 0; i < qsizetype(places.size()); ++i) {
        const QPoint offset = centre(places[i]) - start;
        int along = 0;
        int across = 0;
        switch (direction) {
        case ArrowDirection::Left:
            along = -offset.x();
            across = offset.y();
            break;
        case ArrowDirection::Right:
            along = offset.x();
            across = offset.y();
            break;
        case ArrowDirection::Up:
            along = -offset.y();
            across = offset.x();
            break;
        case ArrowDirection::Down:
            along = offset.y();
            across = offset.x();
            break;
        }
        // The current rectangle has offset 0 and drops out here.
        if (along <= 0)
            continue;
        // 30 along and 10 across scores 50, so 40 straight ahead wins.
        const int distance = along + 2 * std::abs(across);
        // On a tie the lower index stays.
        if (!nearest || distance < nearestDistance) {
            nearest = i;
            nearestDistance = distance;
        }
    }
    return nearest;
}
