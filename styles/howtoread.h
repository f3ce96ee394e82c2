#pragma once

// How to read each notation, worked out on a given time: a few sentences per panel and the sum
// of every field, as the "How to read the clock" window shows them. Free of widgets.

#include "layout/stylecodes.h"
#include "styles/clock/clock.h"

#include <QString>

// The weights of the lit lamps and their sum: "32 + 4 + 1 = 37", "0 (none lit)" for zero.
QString weightSum(int value, int highestWeight);

// The explanation of one panel (1 to 5) at the time.
QString howToReadPanel(int panel, const TimeOfDay &time);

// The explanations of the panels in the set, in the panels' order, one paragraph each; for a set
// without panels, a line that says so.
QString howToRead(PanelSet panels, const TimeOfDay &time);
