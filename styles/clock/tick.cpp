#include "styles/clock/tick.h"

void runClockTick(const TimeOfDay &now, LastDrawnTime &last, const qint32 &currentStyle, TickTarget &target)
{
    if (now.hour == last.LastHour && now.minute == last.LastMinute && now.second == last.LastSecond)
        return;

    last.LastHour = now.hour;
    last.LastMinute = now.minute;
    last.LastSecond = now.second;

    for (int panel = 1; panel <= PanelCount; ++panel) {
        if (styleShowsPanel(currentStyle, panel))
            target.updateStyle(panel, now.hour, now.minute, now.second);
    }
    target.processWaitingEvents();
}
