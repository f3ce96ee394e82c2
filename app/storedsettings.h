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
} // namespace StoredSettings
