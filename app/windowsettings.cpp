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

void WindowSettings::writePosition(QPoint frameCorner)
{
    runSettingsStep(
        [&] {
            IniFile(settingsPath())
                .write({stored(StoredSettings::Top, frameCorner.y()),
                        stored(StoredSettings::Left, frameCorner.x())});
        },
        notRemembered());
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
