#include "styles/clock/tick.h"

void runClockTick(const TimeOfDay &now, TimeOfDay &lastDrawn, const qint32 &currentStyle, TickTarget &target)
{
    if (now.hour == lastDrawn.hour && now.minute == lastDrawn.minute && now.second == lastDrawn.second)
        return;

    lastDrawn = {now.hour, now.minute, now.second, 0};

    for (int panel = 1; panel <= PanelCount; ++panel) {
        if (styleShowsPanel(currentStyle, panel))
            target.updatePanel(panel, now.hour, now.minute, now.second);
    }
    target.processWaitingEvents();
}
