/*
 * Helpers that turn an expected install, a tool's run and key files into values a test can
 * compare. They keep no state between calls. Failures come back as values too: an exit code of -1
 * with a message, or an empty map for a desktop entry that cannot be opened.
 */
#include "tests/package/packagetesting.h"

#include <QFile>
#include <QProcess>

QStringList expectedInstalledFiles()
{
    const QString id = QStringLiteral(ZENTIQ_APP_ID);
    QStringList files = {
        QStringLiteral("bin/zentiq"),
        QStringLiteral("share/applications/%1.desktop").arg(id),
        QStringLiteral("share/metainfo/%1.metainfo.xml").arg(id),
        QStringLiteral("share/man/man1/zentiq.1.gz"),
        QStringLiteral("share/doc/zentiq/copyright"),
        QStringLiteral("share/doc/zentiq/changelog.gz"),
        QStringLiteral("share/icons/hicolor/scalable/apps/%1.svg").arg(id),
    };
    // One arg() call fills both %1 with the size, the next fills %2 with the id: 16 gives
    // share/icons/hicolor/16x16/apps/ and then the id.
    for (const int size : {16, 22, 24, 32, 48, 64, 128, 256})
        files << QStringLiteral("share/icons/hicolor/%1x%1/apps/%2.png").arg(size).arg(id);
    files.sort();
    return files;
}

ToolRun runTool(const QString &program, const QStringList &arguments, const QProcessEnvironment &environment,
                int timeoutMs)
{
    QProcess tool;
    tool.setProcessEnvironment(environment);
    tool.start(program, arguments);
    ToolRun result;
    // A timeout or a crash leaves exitCode at -1 and output empty. A tool still running is killed
    // by the QProcess destructor on return.
    if (!tool.waitForFinished(timeoutMs) || tool.exitStatus() != QProcess::NormalExit) {
        result.errors = program + QStringLiteral(": ") + tool.errorString();
        return result;
    }
    result.exitCode = tool.exitCode();
    result.output = QString::fromLocal8Bit(tool.readAllStandardOutput());
    result.errors = QString::fromLocal8Bit(tool.readAllStandardError());
    return result;
}

QMap<QString, QString> desktopEntryKeys(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return {};
    QMap<QString, QString> keys;
    bool inEntry = false;
    for (const QString &line : QString::fromUtf8(file.readAll()).split(u'\n')) {
        // Any other group header switches inEntry off again, so keys of later groups, such as
        // actions, stay out.
        if (line.startsWith(u'['))
            inEntry = line == QStringLiteral("[Desktop Entry]");
        else if (inEntry && line.contains(u'=') && !line.startsWith(u'#'))
            keys.insert(line.section(u'=', 0, 0).trimmed(), line.section(u'=', 1).trimmed());
    }
    return keys;
}

QMap<QString, QString> controlFields(const QString &text)
{
    QMap<QString, QString> fields;
    QString current;
    for (const QString &line : text.split(u'\n')) {
        // The leading space is kept: "Depends: a," followed by " b" is stored as "a,", a newline
        // and " b".
        if (line.startsWith(u' ') && !current.isEmpty())
            fields[current] += u'\n' + line;
        else if (line.contains(u':')) {
            current = line.section(u':', 0, 0);
            fields.insert(current, line.section(u':', 1).trimmed());
        }
    }
    return fields;
}
