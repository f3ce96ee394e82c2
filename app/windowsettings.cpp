#include "app/windowsettings.h"

#include "app/settings/settingserror.h"
#include "app/storedsettings.h"

#include <QRegularExpression>

QColor storedLampColour(const QByteArray &text)
{
    // Only the form this program writes: QColor would also take names and other forms that a
    // later version might mean differently.
    static const QRegularExpression rgb(QStringLiteral("^#[0-9A-Fa-f]{6}$"));
    const QString value = QString::fromLatin1(text);
    return rgb.match(value).hasMatch() ? QColor(value) : QColor();
}

StoredWindowState WindowSettings::read(StyleCommandTable commands)
{
    StoredWindowState state{StoredSettings::Style.defaultValue,
                            QPoint(StoredSettings::Left.defaultValue, StoredSettings::Top.defaultValue),
                            StoredSettings::StayOnTop.defaultValue != 0,
                            StoredSettings::TrayIcon.defaultValue != 0, QColor()};
    // Only opening the file can fail, before any value is taken from it: a file that cannot be
    // read gives every value its default.
    runSettingsStep(
        [&] {
            const IniFile settings(settingsPath());
            state.style = knownStyleCode(commands, settings.read(StoredSettings::Style));
            state.position = QPoint(settings.read(StoredSettings::Left), settings.read(StoredSettings::Top));
            state.stayOnTop = settings.read(StoredSettings::StayOnTop) != 0;
            state.trayIcon = settings.read(StoredSettings::TrayIcon) != 0;
            state.lampColour =
                storedLampColour(settings.read(StoredSettings::LampColor).value_or(QByteArray()));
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
                    choiceNotRemembered());
}

void WindowSettings::writeTrayIcon(bool on)
{
    runSettingsStep([&] { IniFile(settingsPath()).write(StoredSettings::TrayIcon, on ? 1 : 0); },
                    choiceNotRemembered());
}

void WindowSettings::writeLampColour(const QColor &colour)
{
    runSettingsStep(
        [&] {
            IniFile settings(settingsPath());
            if (colour.isValid())
                settings.write(StoredSettings::LampColor, colour.name(QColor::HexRgb).toLatin1());
            else
                settings.remove(StoredSettings::LampColor);
        },
        choiceNotRemembered());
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
