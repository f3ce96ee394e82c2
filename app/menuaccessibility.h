#pragma once

// Menus and windows as screen readers should find them: installs, once for the program, accessible
// interfaces for menu bars, which also list their corner widgets (so the "About" bar at the right
// end is in the tree), for menu items, which keep their command's enabled state while hidden
// (Qt disables every hidden action, which left "Style #6" with no state at all), and for the
// program's windows made of a plain widget, which read as windows.
void installMenuAccessibility();
