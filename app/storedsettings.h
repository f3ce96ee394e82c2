#pragma once

// The values the clock keeps between runs in its settings file (app/settings/settingsfile.h),
// read and written by the window's WindowSettings (app/windowsettings.h).

#include "app/settings/settingsfile.h"
#include "layout/stylecodes.h"

// A new one is a row here and the code that uses it.
namespace StoredSettings {
inline constexpr IntegerSetting Style{"Common", "Style", StyleAll};
inline constexpr IntegerSetting Top{"Common", "Top", 1};
inline constexpr IntegerSetting Left{"Common", "Left", 1};
// Nonzero: the window stays above ordinary windows.
inline constexpr IntegerSetting StayOnTop{"Common", "StayOnTop", 0};
// Nonzero: the clock shows itself in the notification area.
inline constexpr IntegerSetting TrayIcon{"Common", "TrayIcon", 0};
// "#rrggbb": the colour of lit lamps. Missing, or anything else: as designed.
inline constexpr TextSetting LampColor{"Common", "LampColor"};
} // namespace StoredSettings
