#include "app/windowsettings.h"

#include "app/settings/settingserror.h"
#include "app/storedsettings.h"

StoredWindowState WindowSettings::read(StyleCommandTable commands)
{
    StoredWindowState state{StoredSettings::Style.defaultValue,
                            QPoint(StoredSettings::Left.defaultValue, StoredSettings::Top.defaultValue),
                            StoredSettings::StayOnTop.defaultValue != 0};
    // Only opening the file can fail, before any value is taken from it: a file that cannot be
    // read gives every value its default.
    runSettingsStep(
        [&] {
            const IniFile settings(settingsPath());
            state.style = knownStyleCode(commands, settings.read(StoredSettings::Style));
            state.position = QPoint(settings.read(StoredSettings::Left), settings.read(StoredSettings::Top));
            state.stayOnTop = settings.read(StoredSettings::StayOnTop) != 0;
        },
        tr("The clock starts in its default style and place."));
    return state;
}

void WindowSettings::writeStyle(qint32 style)
{
    runSettingsStep([&] { IniFile(settingsPath()).write(StoredSettings::Style, style); }, notRemembered());
}

void WindowSettings::writePosition(QPoint frameCorner)
{
    runSettingsStep(
        [&] {
            IniFile(settingsPath())
                .write({{StoredSettings::Top, frameCorner.y()}, {StoredSettings::Left, frameCorner.x()}});
        },
        notRemembered());
}

void WindowSettings::writeStayOnTop(bool on)
{
    runSettingsStep([&] { IniFile(settingsPath()).write(StoredSettings::StayOnTop, on ? 1 : 0); },
                    tr("The clock goes on, but this choice will not be remembered."));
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
