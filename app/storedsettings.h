#pragma once

// What the clock keeps between runs in its settings file, one declaration each: where it stands,
// its kind and default, and what a value out of range reads as (app/settings/storedsetting.h).
// The window reads them at start (WindowSettings::read) and writes them through
// WindowSettings::write; a command bound to one (app/clockmenus.h) reads, writes and applies it
// by its declaration alone.

#include "app/settings/storedsetting.h"
#include "layout/screenplacement.h"
#include "styles/notations.h"

#include <array>

namespace StoredSettings {

// A code no style command has reads as the default.
inline constexpr auto StyleCodes = [] {
    std::array<qint32, std::size(StyleCommands)> codes{};
    for (std::size_t i = 0; i < codes.size(); ++i)
        codes[i] = StyleCommands[i].code;
    return codes;
}();
inline constexpr IntegerSetting Style{
    .section = "Common", .key = "Style", .defaultValue = StyleAll, .allowed = StyleCodes};
// The frame's outer corner; any place, which the window then brings onto the screens.
inline constexpr IntegerSetting Top{.section = "Common", .key = "Top", .defaultValue = 1};
inline constexpr IntegerSetting Left{.section = "Common", .key = "Left", .defaultValue = 1};
// The monitor the window stood on, as the platform names it ("DP-1"); none: not known.
inline constexpr TextSetting Screen{"Common", "Screen"};
// That monitor's geometry when the place was stored (FramePlace, layout/screenplacement.h), which
// brings the window back to it wherever it lies then; a width or height that is missing or below
// 1: not known.
inline constexpr IntegerSetting ScreenLeft{.section = "Common",
                                           .key = "ScreenLeft",
                                           .defaultValue = 0,
                                           .minimum = -FarthestCoordinate,
                                           .maximum = FarthestCoordinate};
inline constexpr IntegerSetting ScreenTop{.section = "Common",
                                          .key = "ScreenTop",
                                          .defaultValue = 0,
                                          .minimum = -FarthestCoordinate,
                                          .maximum = FarthestCoordinate};
inline constexpr IntegerSetting ScreenWidth{.section = "Common",
                                            .key = "ScreenWidth",
                                            .defaultValue = 0,
                                            .minimum = 1,
                                            .maximum = FarthestCoordinate};
inline constexpr IntegerSetting ScreenHeight{.section = "Common",
                                             .key = "ScreenHeight",
                                             .defaultValue = 0,
                                             .minimum = 1,
                                             .maximum = FarthestCoordinate};
// The window stays above ordinary windows.
inline constexpr FlagSetting StayOnTop{"Common", "StayOnTop"};
// The clock shows itself in the notification area.
inline constexpr FlagSetting TrayIcon{"Common", "TrayIcon"};
// The colour of lit lamps; none: as designed.
inline constexpr ColourSetting LampColor{"Common", "LampColor"};
// The window without title bar, border or menu bar: exactly its panels.
inline constexpr FlagSetting Frameless{"Common", "Frameless"};
// The window's opacity in percent.
inline constexpr std::array OpacitySteps{50, 60, 70, 80, 90, 100};
inline constexpr IntegerSetting Opacity{.section = "Common",
                                        .key = "Opacity",
                                        .defaultValue = 100,
                                        .allowed = OpacitySteps,
                                        .outOfRange = OutOfRange::Nearest};
// The window stays below ordinary windows; it and StayOnTop exclude each other.
inline constexpr FlagSetting StayBelow{"Common", "StayBelow"};
// Clicks pass through the window to the one below, while the notification icon shows.
inline constexpr FlagSetting ClickThrough{"Common", "ClickThrough"};
// The window shows on every workspace.
inline constexpr FlagSetting AllWorkspaces{"Common", "AllWorkspaces"};
// The clock's size in percent of its design (layout/clocksize.h).
inline constexpr IntegerSetting Size{.section = "Common",
                                     .key = "Size",
                                     .defaultValue = DesignSize,
                                     .allowed = SizeSteps,
                                     .outOfRange = OutOfRange::Nearest};
// The best practice run on each panel, by its number from 1 (styles/practice.h); 0: none yet.
inline constexpr IntegerSetting PracticeBest[] = {
    {.section = "Common", .key = "PracticeBest1", .defaultValue = 0, .minimum = 0},
    {.section = "Common", .key = "PracticeBest2", .defaultValue = 0, .minimum = 0},
    {.section = "Common", .key = "PracticeBest3", .defaultValue = 0, .minimum = 0},
    {.section = "Common", .key = "PracticeBest4", .defaultValue = 0, .minimum = 0},
    {.section = "Common", .key = "PracticeBest5", .defaultValue = 0, .minimum = 0},
};
static_assert(std::size(PracticeBest) == PanelCount, "every panel keeps its best practice run");
constexpr const IntegerSetting &practiceBest(int panel)
{
    return PracticeBest[panel - 1];
}

} // namespace StoredSettings
