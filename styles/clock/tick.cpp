/*
 * Draws at most once per distinct second, visiting the shown panels in ascending order.
 */
#include "styles/clock/tick.h"

bool runClockTick(const TimeOfDay &now, TimeOfDay &lastDrawn, qint32 currentStyle, StyleCommandTable commands,
                  TickTarget &target)
{
    if (sameSecond(now, lastDrawn))
        return false;

    // Stored before the panels update, so a tick nested inside an update finds this second already
    // drawn and returns.
    lastDrawn = {now.hour, now.minute, now.second, 0};

    const int panels = highestPanel(commands);
    for (int panel = 1; panel <= panels; ++panel) {
        if (styleShowsPanel(commands, currentStyle, panel))
            target.updatePanel(panel, now.hour, now.minute, now.second);
    }
    return true;
}
