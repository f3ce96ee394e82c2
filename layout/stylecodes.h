#pragma once

#include <QtGlobal>

// Style codes: 1 to 5 select one panel, 6 belongs to a hidden menu item with no panel,
// StyleAll shows all five.
constexpr qint32 StyleAll = 999;
constexpr int PanelCount = 5;

constexpr bool styleShowsPanel(qint32 styleCode, int panel)
{
    return styleCode == panel || styleCode == StyleAll;
}

// A stored code as the program takes it: one that no menu item sets (0, 7, 1000, ...) reads
// as the default, as if it were missing.
constexpr qint32 knownStyleCode(qint32 stored)
{
    return (stored >= 1 && stored <= 6) || stored == StyleAll ? stored : StyleAll;
}
