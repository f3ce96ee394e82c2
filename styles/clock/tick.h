#pragma once

#include "layout/stylecodes.h"
#include "styles/clock/clock.h"

#include <chrono>

// How often the window samples the clock: a new second shows within this time. The floor
// benchmark's window wakes as often.
inline constexpr std::chrono::milliseconds TickInterval{40};

// What one tick drives: the panel updates. The changed lamps repaint when the event loop next
// turns, within the tick's interval.
class TickTarget
{
public:
    virtual ~TickTarget() = default;
    // Draws the time on the panel of that number (from 1).
    virtual void updatePanel(int panel, int hour, int minute, int second) = 0;
};

// One tick: draws only when hour, minute or second differ from lastDrawn (the design's LastHour,
// LastMinute and LastSecond; 00:00:00 until the first change), the panels that currentStyle
// shows as looked up in commands. True when it drew.
bool runClockTick(const TimeOfDay &now, TimeOfDay &lastDrawn, qint32 currentStyle, StyleCommandTable commands,
                  TickTarget &target);
