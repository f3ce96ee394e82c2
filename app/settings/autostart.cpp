#include "app/settings/autostart.h"

#include "app/settings/settingsfile.h"
#include "app/settings/wholefile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>

namespace {

// An argument of the Exec key: quoted when it holds a character the key reserves, with ", `, $
// and \ escaped inside the quotes; % doubled, since a single one starts a field code.
QString execArgument(const QString &argument)
{
    static const QString Reserved = QStringLiteral(" \t\n\"'\\><~|&;$*?#()`");
    QString quoted;
    bool needsQuotes = argument.isEmpty();
    for (const QChar c : argument) {
        if (Reserved.contains(c))
            needsQuotes = true;
        if (c == u'"' || c == u'`' || c == u'$' || c == u'\\')
            quoted += u'\\';
        quoted += c;
        if (c == u'%')
            quoted += u'%';
    }
    return needsQuotes ? u'"' + quoted + u'"' : quoted;
}

// A string value of a desktop entry: backslashes and line breaks escaped.
QString entryValue(const QString &value)
{
    QString escaped = value;
    escaped.replace(u'\\', QStringLiteral("\\\\"));
    escaped.replace(u'\n', QStringLiteral("\\n"));
    escaped.replace(u'\t', QStringLiteral("\\t"));
    escaped.replace(u'\r', QStringLiteral("\\r"));
    return escaped;
}

#ifdef Q_OS_WIN
const QString RunKey = QStringLiteral(R"(HKEY_CURRENT_USER\Software\Microsoft\Windows\CurrentVersion\Run)");
const QString RunValue = QStringLiteral("Zentiq");

// The command the Run value holds for the program.
QString runCommand(const QString &program)
{
    return u'"' + QDir::toNativeSeparators(program) + u'"';
}
#else
QString entryPath(const QString &appId)
{
    return autostartEntryPathFor(qEnvironmentVariable("XDG_CONFIG_HOME"), qEnvironmentVariable("HOME"),
                                 appId);
}
#endif

} // namespace

QString autostartEntryPathFor(const QString &xdgConfigHome, const QString &homeDir, const QString &appId)
{
    const QString configHome = configHomeFor(xdgConfigHome, homeDir);
    if (configHome.isEmpty())
        return {};
    return QDir::cleanPath(configHome + QStringLiteral("/autostart/") + appId + QStringLiteral(".desktop"));
}

QByteArray autostartEntryText(const QString &appId, const QString &program, bool installed)
{
    const QString exec = installed ? QFileInfo(program).fileName() : execArgument(program);
    return QStringLiteral("[Desktop Entry]\n"
                          "Type=Application\n"
                          "Name=Zentiq\n"
                          "Comment=%3\n"
                          "Exec=%1\n"
                          "Icon=%2\n"
                          "Terminal=false\n"
                          "X-GNOME-Autostart-enabled=true\n")
        .arg(entryValue(exec), entryValue(appId),
             // Desktops list the entry among the programs that start with the session.
             entryValue(QCoreApplication::translate("Autostart", "Show the time of day in binary notation")))
        .toUtf8();
}

bool autostartEntryEnabled(const QByteArray &text)
{
    bool inMainGroup = false;
    for (QByteArrayView line : text.split('\n')) {
        line = line.trimmed();
        if (line.startsWith('[')) {
            inMainGroup = line == "[Desktop Entry]";
            continue;
        }
        const qsizetype equals = line.indexOf('=');
        if (!inMainGroup || equals < 0)
            continue;
        const QByteArrayView key = line.first(equals).trimmed();
        const QByteArrayView value = line.sliced(equals + 1).trimmed();
        if ((key == "Hidden" && value == "true") || (key == "X-GNOME-Autostart-enabled" && value == "false"))
            return false;
    }
    return true;
}

Autostart::Autostart(QString appId, QString program, bool installed)
    : m_appId(std::move(appId)), m_program(std::move(program)), m_installed(installed)
{
}

#ifdef Q_OS_WIN

bool Autostart::isEnabled() const
{
    return QSettings(RunKey, QSettings::NativeFormat).contains(RunValue);
}

void Autostart::setEnabled(bool enabled) const
{
    QSettings run(RunKey, QSettings::NativeFormat);
    if (enabled)
        run.setValue(RunValue, runCommand(m_program));
    else
        run.remove(RunValue);
    run.sync();
    if (run.status() != QSettings::NoError)
        throw SettingsError(QCoreApplication::translate("Autostart", "Could not change \"%1\": access denied")
                                .arg(location()));
}

QString Autostart::location() const
{
    return RunKey + u'\\' + RunValue;
}

void Autostart::forgetIfItStartsThisProgram() const
{
    const QString command = QSettings(RunKey, QSettings::NativeFormat).value(RunValue).toString();
    // Windows' paths ignore case.
    if (command.compare(runCommand(m_program), Qt::CaseInsensitive) == 0)
        setEnabled(false);
}

#else

bool Autostart::isEnabled() const
{
    const QString path = location();
    if (path.isEmpty())
        return false;
    try {
        const std::optional<QByteArray> text = readWholeFile(path, IniFile::MaximumSize);
        return text && autostartEntryEnabled(*text);
    } catch (const SettingsError &) {
        return false; // an entry that cannot be read starts nothing either
    }
}

void Autostart::setEnabled(bool enabled) const
{
    const QString path = location();
    if (path.isEmpty())
        throw SettingsError(QCoreApplication::translate(
            "Autostart", "No folder for autostart entries: neither XDG_CONFIG_HOME "
                         "nor HOME is an absolute path."));
    if (!enabled) {
        QFile entry(path);
        if (QFileInfo(path).isSymLink() || entry.exists()) {
            if (!entry.remove())
                throw SettingsError(QCoreApplication::translate("Autostart", "Could not remove \"%1\": %2")
                                        .arg(path, entry.errorString()));
        }
        return;
    }
    makeFolderFor(path);
    replaceWholeFile(path, autostartEntryText(m_appId, m_program, m_installed));
}

QString Autostart::location() const
{
    return entryPath(m_appId);
}

#endif
