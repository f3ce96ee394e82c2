/*
 * Works out where the settings file lies and serves reads and writes of it through an in-memory
 * document. The constructor loads the whole file once, and reads are answered from that copy. A
 * write edits a second copy, renders it over the file and only then adopts it, so an exception on
 * the way leaves the object as it was. Since a write renders what the constructor read plus this
 * object's changes, an object held for long would put back old values over newer ones in the file.
 */
#include "app/settings/settingsfile.h"

#include "app/settings/wholefile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#ifdef Q_OS_WIN
#include <shlobj.h>
#endif

namespace {

const QString FileName = QStringLiteral("INIFILE.INI");

bool isSeparator(QChar c)
{
#ifdef Q_OS_WIN
    // The colon counts too, so that in "C:tool.exe" the file name starts after the drive.
    return c == u'\\' || c == u'/' || c == u':';
#else
    return c == u'/';
#endif
}

constexpr QChar Separator = u'/';

// Joins without doubling the separator; a folder's final separator stays only after a drive colon or
// another separator, where removing it would change the folder.
QString joinPath(const QString &folder, const QString &name)
{
    // A separator put before the name here would turn a relative path into one from the root.
    if (folder.isEmpty())
        return name;
    QString joined = folder;
    // "/home/u/" loses its final separator here and gets one back below, while "/" and "C:/" are
    // left whole.
    if (isSeparator(joined.back()) && joined.size() > 1 && !isSeparator(joined[joined.size() - 2]) &&
        joined[joined.size() - 2] != u':')
        joined.chop(1);
    if (!isSeparator(joined.back()))
        joined += Separator;
    return joined + name;
}

qsizetype fileNameStart(const QString &path)
{
    // Looks at the character before i, so the result is the index just after the last separator: 5
    // for "/opt/tool", and 0 when there is none and the whole path is the name.
    for (qsizetype i = path.size(); i > 0; --i) {
        if (isSeparator(path[i - 1]))
            return i;
    }
    return 0;
}

// The program sets no application title, so the folder is named after the executable.
QString applicationName(const QString &executablePath)
{
    const QString fileName = executablePath.mid(fileNameStart(executablePath));
    const qsizetype dot = fileName.lastIndexOf(u'.');
    // Only the last dot cuts: "tool.v2.exe" gives "tool.v2".
    return dot < 0 ? fileName : fileName.left(dot);
}

QString executableFolder(const QString &executablePath)
{
    // The final separator is kept, so "/tool" yields "/" and not an empty folder; joinPath copes
    // with it.
    return executablePath.left(fileNameStart(executablePath));
}

#ifdef Q_OS_WIN
// The shell's per-user local application-data folder, created when missing; empty when it reports none.
QString localAppDataFolder()
{
    wchar_t buffer[MAX_PATH] = {};
    if (FAILED(SHGetFolderPathW(nullptr, CSIDL_LOCAL_APPDATA | CSIDL_FLAG_CREATE, nullptr, SHGFP_TYPE_CURRENT,
                                buffer)))
        return {};
    return QString::fromWCharArray(buffer);
}
#endif

} // namespace

QString configHomeFor(const QString &xdgConfigHome, const QString &homeDir)
{
    // XDG asks to ignore relative values; a relative home is no better.
    if (xdgConfigHome.startsWith(u'/'))
        return xdgConfigHome;
    if (homeDir.startsWith(u'/'))
        return joinPath(homeDir, QStringLiteral(".config"));
    // Empty tells settingsPathFor to fall back to the executable's folder.
    return {};
}

QString settingsPathFor(const QString &xdgConfigHome, const QString &homeDir, const QString &executablePath)
{
    const QString configHome = configHomeFor(xdgConfigHome, homeDir);
    if (configHome.isEmpty())
        return joinPath(executableFolder(executablePath), FileName);
    // With the config home "/home/u/.config" and the executable "/opt/tool.bin" this gives
    // "/home/u/.config/tool/INIFILE.INI".
    return joinPath(joinPath(configHome, applicationName(executablePath)), FileName);
}

QString settingsPath()
{
    const QString executablePath = QCoreApplication::applicationFilePath();
#ifdef Q_OS_WIN
    const QString localAppData = localAppDataFolder();
    // The environment variables play no part on Windows; only a failed shell lookup leads to the
    // executable's folder.
    const QString folder = localAppData.isEmpty() ? executableFolder(executablePath)
                                                  : joinPath(localAppData, applicationName(executablePath));
    return QDir::toNativeSeparators(joinPath(folder, FileName));
#else
    return settingsPathFor(qEnvironmentVariable("XDG_CONFIG_HOME"), qEnvironmentVariable("HOME"),
                           executablePath);
#endif
}

IniFile::IniFile(QString path) : m_path(std::move(path))
{
    // No text means no file, and the document stays empty. A read failure throws instead, so no
    // object exists that could later write an empty document over an unreadable file.
    if (const std::optional<QByteArray> text = readWholeFile(m_path, MaximumSize))
        m_document = IniDocument::parse(*text);
}

qint32 IniFile::readInteger(const QString &section, const QString &key, qint32 defaultValue) const
{
    return m_document.readInteger(section, key, defaultValue);
}

void IniFile::writeInteger(const QString &section, const QString &key, qint32 value)
{
    writeIntegers(section, {{key, value}});
}

void IniFile::writeIntegers(const QString &section, const QList<std::pair<QString, qint32>> &values)
{
    IniDocument updated = m_document;
    for (const auto &[key, value] : values)
        setText(updated, section, key, QByteArray::number(value));
    replaceWith(std::move(updated));
}

void IniFile::write(std::initializer_list<StoredText> changes)
{
    IniDocument updated = m_document;
    // A change with a text counts even if it equals the old one; a removal counts only if it found
    // its key.
    bool changed = false;
    for (const StoredText &change : changes) {
        const QString section = QLatin1String(change.section);
        const QString key = QLatin1String(change.key);
        if (change.text) {
            setText(updated, section, key, *change.text);
            changed = true;
        } else {
            // Unlike ||, the |= still calls remove() when changed is already true.
            changed |= updated.remove(section, key);
        }
    }
    if (changed)
        replaceWith(std::move(updated));
}

void IniFile::setText(IniDocument &document, const QString &section, const QString &key,
                      const QByteArray &text)
{
    // Callers pass their own copy, so throwing midway through several changes discards the earlier
    // ones too.
    if (!document.writeText(section, key, text))
        throw SettingsError(
            QCoreApplication::translate("SettingsFile", "Invalid settings name [%1] %2").arg(section, key));
}

void IniFile::replaceWith(IniDocument updated)
{
    // The folder must exist first, because the new content is created beside the target before it
    // takes its place.
    makeFolderFor(m_path);
    replaceWholeFile(m_path, updated.render());

    // Reached only when the file was replaced; a throw above leaves m_document matching the
    // previous content.
    m_document = std::move(updated);
}
