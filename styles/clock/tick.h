#pragma once

#include "layout/stylecodes.h"
#include "styles/clock/clock.h"

// The time the tick drew last; 00:00:00 until the first change.
struct LastDrawnTime
{
    qint32 LastHour = 0;
    qint32 LastMinute = 0;
    qint32 LastSecond = 0;
};

// What one tick drives: the panel updates and the processing of waiting events.
class TickTarget
{
public:
    virtual ~TickTarget() = default;
    virtual void updateStyle(int panel, int hour, int minute, int second) = 0;
    virtual void processWaitingEvents() = 0;
};

// One tick: draws only when hour, minute or second changed. The new time is stored before
// anything is drawn, so a tick nested in the event processing finds no change.
// currentStyle is read afresh for each panel.
void runClockTick(const TimeOfDay &now, LastDrawnTime &last, const qint32 &currentStyle, TickTarget &target);
