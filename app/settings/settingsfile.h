#pragma once

#include "app/settings/initext.h"
#include "app/settings/settingserror.h"
#include "app/settings/storedsetting.h"

#include <QList>
#include <QString>

#include <initializer_list>
#include <optional>
#include <utility>

// The settings file INIFILE.INI. Every use builds the path, opens the file, reads or writes and lets the
// object go; nothing is kept between uses, so a value another running copy wrote in between survives.
//
//     IniFile settings(settingsPath());
//     CurrentStyle = settings.read(StoredSettings::Style); // the window's settings: app/storedsettings.h
//     settings.write(StoredSettings::Style, CurrentStyle);
//
// Only a regular file (or a symbolic link to one) of at most MaximumSize bytes is read or replaced;
// see app/settings/wholefile.h.

// A setting's value in the text, as its kind reads it (app/settings/storedsetting.h).
template <StoredSetting Setting>
typename Setting::Value readSetting(const IniDocument &document, const Setting &setting)
{
    return setting.fromText(document.value(QLatin1String(setting.section), QLatin1String(setting.key)));
}

// Where the settings live for an executable: "<config home>/<name>/INIFILE.INI", the config home being
// $XDG_CONFIG_HOME when it is absolute, else ~/.config; without a home the file lies beside the
// executable. <name> is the executable's file name cut before its last ".".
QString settingsPathFor(const QString &xdgConfigHome, const QString &homeDir, const QString &executablePath);
// The user's configuration folder for the given XDG_CONFIG_HOME and HOME: the first that is an
// absolute path, HOME with ".config" added; empty when neither is.
QString configHomeFor(const QString &xdgConfigHome, const QString &homeDir);

// The same for this process, from its environment and QCoreApplication::applicationFilePath().
QString settingsPath();

class IniFile
{
public:
    // Far more than this program ever writes, yet small enough to read at once.
    static constexpr qint64 MaximumSize = 16 * 1024 * 1024;

    // Reads the whole file; a missing file (or folder) reads as empty and creates nothing. Throws
    // SettingsError when something is there that cannot be read as a settings file.
    explicit IniFile(QString path);

    const QString &path() const { return m_path; }

    // The value as a signed 32-bit decimal, or defaultValue when the section or key is missing or the
    // text is no such number. Names match in any letter case.
    qint32 readInteger(const QString &section, const QString &key, qint32 defaultValue) const;

    // Sets the value and rewrites the whole file at once, creating missing folders first. The file is
    // replaced in one step, so on failure (SettingsError) it keeps its previous content and this object
    // keeps its previous values.
    void writeInteger(const QString &section, const QString &key, qint32 value);
    // The same for several keys of one section, in one rewrite: all are written or none.
    void writeIntegers(const QString &section, const QList<std::pair<QString, qint32>> &values);

    // The same by the settings' declarations, for every kind of value.
    template <StoredSetting Setting> typename Setting::Value read(const Setting &setting) const
    {
        return readSetting(m_document, setting);
    }
    template <StoredSetting Setting> void write(const Setting &setting, const typename Setting::Value &value)
    {
        write({stored(setting, value)});
    }
    // Several changes in one rewrite: all are written or none. A change without a text takes its
    // key out; when nothing but missing keys would go, the file is left untouched. A text that
    // holds a line break, which would make its line two, is refused.
    void write(std::initializer_list<StoredText> changes);

    const IniDocument &document() const { return m_document; }

private:
    // Throws SettingsError for a name or a text that would not read back as itself.
    static void setText(IniDocument &document, const QString &section, const QString &key,
                        const QByteArray &text);
    void replaceWith(IniDocument updated);

    QString m_path;
    IniDocument m_document;
};
