#pragma once

#include "styles/clock.h"

#include <QtGlobal>

// Style codes: 1 to 5 select one panel, 6 belongs to a hidden menu item with no panel,
// StyleAll shows all five.
constexpr qint32 StyleAll = 999;
constexpr int PanelCount = 5;

// A style code read from the settings file. One that no menu item selects (0, 7, 1000) would leave
// the window without a panel at every start, so it reads as StyleAll, as a missing one does.
constexpr qint32 storedStyleCode(qint32 stored)
{
    return (stored >= 1 && stored <= 6) || stored == StyleAll ? stored : StyleAll;
}

constexpr bool styleShowsPanel(qint32 styleCode, int panel)
{
    return styleCode == panel || styleCode == StyleAll;
}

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
