#pragma once

// "Start with the desktop": whether the desktop session starts the program, and the switch for
// it. On Linux an XDG autostart entry, $XDG_CONFIG_HOME/autostart/<application id>.desktop; on
// Windows a value named after the program under the current user's Run key. The program never
// adds itself unless asked, and reads the state afresh each time, so that a change made in the
// desktop's own settings shows.

#include <QByteArray>
#include <QString>

// The autostart entry's path for the given XDG_CONFIG_HOME and HOME, by the same rules as the
// settings folder; empty when neither is an absolute path.
QString autostartEntryPathFor(const QString &xdgConfigHome, const QString &homeDir, const QString &appId);

// The entry that starts program: by name when it is the installed one, which the desktop finds
// on its PATH, else by its absolute path, quoted as desktop entries require.
QByteArray autostartEntryText(const QString &appId, const QString &program, bool installed);

// True when the entry's text starts the program: Hidden=true or X-GNOME-Autostart-enabled=false
// turn an entry off.
bool autostartEntryEnabled(const QByteArray &text);

class Autostart
{
public:
    Autostart(QString appId, QString program, bool installed);

    bool isEnabled() const;
    // Writes or removes the entry; throws SettingsError, whose message names the file and the
    // reason, when that fails.
    void setEnabled(bool enabled) const;
    // Where the state is kept, for messages and tests: the entry's path, or the Run key's value.
    QString location() const;
#ifdef Q_OS_WIN
    // Removes the value when it starts this very program and not another copy, so that the
    // installer can take back what the program it installed set up. Throws as setEnabled.
    void forgetIfItStartsThisProgram() const;
#endif

private:
    QString m_appId;
    QString m_program;
    bool m_installed;
};
