#pragma once

#include "layout/stylecodes.h"
#include "styles/clock/clock.h"

#include <chrono>

// How often the window samples the clock: a new second shows within this time. The floor
// benchmark's window wakes as often.
inline constexpr std::chrono::milliseconds TickInterval{40};

// What one tick drives: the panel updates and the processing of waiting events.
class TickTarget
{
public:
    virtual ~TickTarget() = default;
    // Draws the time on the panel of that number (from 1).
    virtual void updatePanel(int panel, int hour, int minute, int second) = 0;
    // Once after drawing, so the changed lamps repaint within the tick. Ticks, paints and style
    // commands can then run nested inside it, which is what the guards of runClockTick are for.
    virtual void processWaitingEvents() = 0;
};

// One tick: draws only when hour, minute or second differ from lastDrawn (the design's LastHour,
// LastMinute and LastSecond; 00:00:00 until the first change). The new time is stored before
// anything is drawn, so a tick nested in the event processing finds no change. currentStyle is
// read afresh for each panel and looked up in commands. True when it drew.
bool runClockTick(const TimeOfDay &now, TimeOfDay &lastDrawn, const qint32 &currentStyle,
                  StyleCommandTable commands, TickTarget &target);
