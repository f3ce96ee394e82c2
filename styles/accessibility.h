#pragma once

// Lets screen readers read the clock: installs, once for the program, the accessible interfaces
// of the lamps ("minutes, 32, on") and the panels (the decimal time, and the notation as the
// description). Their texts are made when a reader asks, so the tick pays nothing for them.
void installClockAccessibility();
