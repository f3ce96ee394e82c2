#include "app/windowsettings.h"

#include "app/settings/settingserror.h"
#include "app/storedsettings.h"

StoredValues WindowSettings::read()
{
    // Only opening the file can fail, before any value is taken from it.
    StoredValues values;
    runSettingsStep([&] { values = StoredValues(IniFile(settingsPath()).document()); },
                    tr("The clock starts in its default style and place."));
    return values;
}

void WindowSettings::writeStyle(qint32 style)
{
    runSettingsStep([&] { IniFile(settingsPath()).write(StoredSettings::Style, style); }, notRemembered());
}

void WindowSettings::writePlace(const FramePlace &place)
{
    // A name the file would give back otherwise is not kept: a line break would end its line,
    // blanks around it are not read. Without a monitor, one stored before goes too: the corner
    // is no longer on it.
    const bool named = !place.screen.isEmpty() && place.screen.trimmed() == place.screen &&
                       !place.screen.contains(u'\n') && !place.screen.contains(u'\r');
    const auto onMonitor = [named](const auto &setting, const auto &value) {
        return named ? stored(setting, value) : StoredText{setting.section, setting.key, std::nullopt};
    };
    const QRect &monitor = place.screenGeometry;
    runSettingsStep(
        [&] {
            IniFile(settingsPath())
                .write({stored(StoredSettings::Top, place.corner.y()),
                        stored(StoredSettings::Left, place.corner.x()),
                        onMonitor(StoredSettings::Screen, place.screen),
                        onMonitor(StoredSettings::ScreenLeft, monitor.left()),
                        onMonitor(StoredSettings::ScreenTop, monitor.top()),
                        onMonitor(StoredSettings::ScreenWidth, monitor.width()),
                        onMonitor(StoredSettings::ScreenHeight, monitor.height())});
        },
        notRemembered());
}

FramePlace WindowSettings::placeIn(const StoredValues &stored)
{
    // A width or height that is no such number reads as 0: no geometry, and the corner alone.
    const int width = stored[StoredSettings::ScreenWidth];
    const int height = stored[StoredSettings::ScreenHeight];
    return {QPoint(stored[StoredSettings::Left], stored[StoredSettings::Top]), stored[StoredSettings::Screen],
            width > 0 && height > 0
                ? QRect(stored[StoredSettings::ScreenLeft], stored[StoredSettings::ScreenTop], width, height)
                : QRect()};
}

bool WindowSettings::runSettingsStep(const std::function<void()> &step, const QString &consequence)
{
    try {
        step();
        return true;
    } catch (const SettingsError &error) {
        if (!m_errorReported) {
            m_errorReported = true;
            m_reportError(error.message() + QStringLiteral("\n\n") + consequence);
        }
        return false;
    }
}

QString WindowSettings::notRemembered()
{
    return tr("The clock goes on, but its style and place will not be remembered.");
}

QString WindowSettings::choiceNotRemembered()
{
    return tr("The clock goes on, but this choice will not be remembered.");
}
