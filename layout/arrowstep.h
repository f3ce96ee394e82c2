#pragma once

#include <QRect>

#include <optional>
#include <span>

enum class ArrowDirection { Left, Right, Up, Down };

// Where an arrow key takes the focus among controls laid out freely, as a panel's lamps are: to the
// nearest control whose centre lies beyond the current one's in that direction, a step across the
// direction counting twice a step along it. Nothing beyond: the focus stays.
std::optional<qsizetype> arrowStep(std::span<const QRect> places, qsizetype from, ArrowDirection direction);
