// Links run one way: no production folder includes a header from a folder above its own in the
// README's table of libraries, which this test reads as the order of the layers; each library
// links what the table's "links" column names; and no units (a header and its source file) need
// each other, directly or round a longer circle.
#include <QDirIterator>
#include <QFile>
#include <QMap>
#include <QRegularExpression>
#include <QSet>
#include <QTest>

#include <functional>

namespace {

const QString SourceRoot = QStringLiteral(ZENTIQ_SOURCE_DIR);

// A row of the README's table of libraries.
struct LibraryRow
{
    QString folder;
    QStringList targets; // "zentiq_app", "zentiq"
    QString links;       // as written: "`zentiq_clock`, `zentiq_assets`, Qt Widgets"
};

QList<LibraryRow> libraryRows()
{
    QFile readme(SourceRoot + QStringLiteral("/README.md"));
    if (!readme.open(QIODevice::ReadOnly | QIODevice::Text))
        return {};
    const QRegularExpression row(QStringLiteral("^\\| `([a-z/]+)/` \\| ([^|]*) \\|[^|]*\\| ([^|]*) \\|$"));
    const QRegularExpression name(QStringLiteral("`(zentiq\\w*)`"));
    QList<LibraryRow> rows;
    while (!readme.atEnd()) {
        const QRegularExpressionMatch match = row.match(QString::fromUtf8(readme.readLine()).trimmed());
        if (!match.hasMatch())
            continue;
        LibraryRow library{match.captured(1), {}, match.captured(3)};
        for (const QRegularExpressionMatch &target : name.globalMatch(match.captured(2)))
            library.targets << target.captured(1);
        rows << library;
    }
    return rows;
}

// The folders of the README's table of libraries, lowest layer first.
QStringList layerFolders()
{
    QStringList folders;
    for (const LibraryRow &row : libraryRows())
        folders << row.folder;
    return folders;
}

// The layer a file belongs to: the deepest folder of the table that holds it; -1 for none.
int layerOf(const QString &path, const QStringList &folders)
{
    int layer = -1;
    qsizetype deepest = -1;
    for (int i = 0; i < folders.size(); ++i) {
        const QString prefix = folders[i] + QLatin1Char('/');
        if (path.startsWith(prefix) && prefix.size() > deepest) {
            layer = i;
            deepest = prefix.size();
        }
    }
    return layer;
}

// The project's libraries each target of the folder links directly, by target.
QMap<QString, QSet<QString>> linkedLibraries(const QString &folder)
{
    QFile cmake(SourceRoot + QLatin1Char('/') + folder + QStringLiteral("/CMakeLists.txt"));
    if (!cmake.open(QIODevice::ReadOnly | QIODevice::Text))
        return {};
    const QString text = QString::fromUtf8(cmake.readAll());
    const QRegularExpression call(QStringLiteral("target_link_libraries\\((\\w+)([^)]*)\\)"));
    const QRegularExpression library(QStringLiteral("\\bzentiq_\\w+"));
    QMap<QString, QSet<QString>> links;
    for (const QRegularExpressionMatch &match : call.globalMatch(text)) {
        QSet<QString> &linked = links[match.captured(1)];
        for (const QRegularExpressionMatch &name : library.globalMatch(match.captured(2)))
            linked << name.captured();
    }
    return links;
}

// The unit a file belongs to: its path without the extension, "app/settings/wholefile".
QString unitOf(const QString &path)
{
    return path.left(path.lastIndexOf(u'.'));
}

// The project headers each unit of the table's folders includes, by unit.
QMap<QString, QSet<QString>> unitIncludes(const QStringList &folders)
{
    const QRegularExpression include(QStringLiteral("^\\s*#\\s*include\\s*\"([^\"]+)\""));
    QMap<QString, QSet<QString>> includes;
    for (const QString &folder : folders) {
        QDirIterator it(SourceRoot + QLatin1Char('/') + folder,
                        {QStringLiteral("*.h"), QStringLiteral("*.cpp")}, QDir::Files);
        while (it.hasNext()) {
            const QString unit = unitOf(it.next().mid(SourceRoot.size() + 1));
            QFile source(it.filePath());
            if (!source.open(QIODevice::ReadOnly | QIODevice::Text))
                continue;
            QSet<QString> &needed = includes[unit];
            while (!source.atEnd()) {
                const QRegularExpressionMatch match = include.match(QString::fromUtf8(source.readLine()));
                if (match.hasMatch() && unitOf(match.captured(1)) != unit &&
                    QFile::exists(SourceRoot + QLatin1Char('/') + match.captured(1)))
                    needed << unitOf(match.captured(1));
            }
        }
    }
    return includes;
}

// A circle of units that include each other, "a -> b -> a"; empty when there is none.
QString findCircle(const QMap<QString, QSet<QString>> &includes)
{
    enum class Mark { Unvisited, OnPath, Done };
    QMap<QString, Mark> marks;
    QStringList path;
    std::function<QString(const QString &)> visit = [&](const QString &unit) -> QString {
        marks[unit] = Mark::OnPath;
        path << unit;
        QStringList next = includes.value(unit).values();
        next.sort(); // the same circle reported on every run
        for (const QString &needed : next) {
            if (marks.value(needed) == Mark::OnPath)
                return (path.mid(path.indexOf(needed)) << needed).join(QStringLiteral(" -> "));
            if (marks.value(needed) == Mark::Unvisited) {
                if (const QString circle = visit(needed); !circle.isEmpty())
                    return circle;
            }
        }
        path.removeLast();
        marks[unit] = Mark::Done;
        return QString();
    };
    for (const QString &unit : includes.keys()) {
        if (marks.value(unit) == Mark::Unvisited) {
            if (const QString circle = visit(unit); !circle.isEmpty())
                return circle;
        }
    }
    return QString();
}

} // namespace

class LayeringTest : public QObject
{
    Q_OBJECT

private slots:
    void noIncludeFromAbove();
    void linksAsTheTableSays();
    void noUnitsNeedEachOther();
    void aCircleIsFound();
    void noNestedEventLoops();
};

void LayeringTest::noIncludeFromAbove()
{
    const QStringList folders = layerFolders();
    QVERIFY2(folders.size() >= 2, "the README's table of libraries was not found");

    const QRegularExpression include(QStringLiteral("^\\s*#\\s*include\\s*\"([^\"]+)\""));
    QStringList violations;
    int files = 0;
    for (const QString &folder : folders) {
        QDirIterator it(SourceRoot + QLatin1Char('/') + folder,
                        {QStringLiteral("*.h"), QStringLiteral("*.cpp")}, QDir::Files);
        while (it.hasNext()) {
            const QString path = it.next().mid(SourceRoot.size() + 1);
            const int layer = layerOf(path, folders);
            if (layer != folders.indexOf(folder))
                continue; // a file of a deeper folder, checked with that folder
            ++files;
            QFile source(it.filePath());
            QVERIFY2(source.open(QIODevice::ReadOnly | QIODevice::Text), qPrintable(path));
            for (int line = 1; !source.atEnd(); ++line) {
                const QRegularExpressionMatch match = include.match(QString::fromUtf8(source.readLine()));
                if (!match.hasMatch())
                    continue;
                const QString header = match.captured(1);
                const int headerLayer = layerOf(header, folders);
                if (headerLayer > layer)
                    violations << QStringLiteral("%1:%2 includes %3, from %4/ above %5/")
                                      .arg(path)
                                      .arg(line)
                                      .arg(header, folders[headerLayer], folders[layer]);
            }
        }
    }
    QVERIFY2(files > 0, "no source files found under the table's folders");
    QVERIFY2(violations.isEmpty(), qPrintable(violations.join(QLatin1Char('\n'))));
}

void LayeringTest::linksAsTheTableSays()
{
    const QList<LibraryRow> rows = libraryRows();
    QVERIFY2(rows.size() >= 2, "the README's table of libraries was not found");
    QMap<QString, QSet<QString>> links;
    for (const LibraryRow &row : rows)
        links.insert(linkedLibraries(row.folder));
    QStringList faults;
    QSet<QString> below;
    for (const LibraryRow &row : rows) {
        QSet<QString> linked;
        for (const QString &target : row.targets) {
            if (!links.contains(target))
                faults << QStringLiteral("%1/CMakeLists.txt has no target_link_libraries(%2 ...)")
                              .arg(row.folder, target);
            linked |= links.value(target);
        }
        linked -= QSet<QString>(row.targets.cbegin(), row.targets.cend());
        // "all of the above", and maybe Qt modules of its own after it.
        if (row.links.startsWith(u"all of the above")) {
            // Directly or through another library.
            QSet<QString> reached = linked;
            for (QStringList next = linked.values(); !next.isEmpty();) {
                for (const QString &library : links.value(next.takeLast())) {
                    if (!reached.contains(library)) {
                        reached << library;
                        next << library;
                    }
                }
            }
            for (const QString &library : below) {
                if (!reached.contains(library))
                    faults << QStringLiteral("%1/ does not link %2").arg(row.folder, library);
            }
        } else {
            QSet<QString> named;
            static const QRegularExpression name(QStringLiteral("`(zentiq_\\w+)`"));
            for (const QRegularExpressionMatch &match : name.globalMatch(row.links))
                named << match.captured(1);
            if (named != linked) {
                QStringList table = named.values(), cmake = linked.values();
                table.sort();
                cmake.sort();
                faults << QStringLiteral("%1/: the table says %2, CMake links %3")
                              .arg(row.folder, table.join(u' '), cmake.join(u' '));
            }
        }
        for (const QString &target : row.targets)
            below << target;
    }
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u'\n')));
}

void LayeringTest::noUnitsNeedEachOther()
{
    const QMap<QString, QSet<QString>> includes = unitIncludes(layerFolders());
    QVERIFY2(includes.size() > 10, "no source files found under the table's folders");
    const QString circle = findCircle(includes);
    QVERIFY2(circle.isEmpty(), qPrintable(QStringLiteral("units that need each other: ") + circle));
}

void LayeringTest::aCircleIsFound()
{
    QMap<QString, QSet<QString>> includes;
    includes[QStringLiteral("a")] = {QStringLiteral("b")};
    includes[QStringLiteral("b")] = {QStringLiteral("c")};
    includes[QStringLiteral("c")] = {};
    QCOMPARE(findCircle(includes), QString());
    includes[QStringLiteral("c")] = {QStringLiteral("b")};
    QCOMPARE(findCircle(includes), QStringLiteral("b -> c -> b"));
}

void LayeringTest::noNestedEventLoops()
{
    // Work that takes time runs a step at a time on the event loop: a handler that processes
    // events itself lets other handlers, and itself, run inside it.
    QStringList found;
    for (const QString &folder : layerFolders()) {
        QDirIterator it(SourceRoot + QLatin1Char('/') + folder,
                        {QStringLiteral("*.h"), QStringLiteral("*.cpp")}, QDir::Files);
        while (it.hasNext()) {
            QFile source(it.next());
            QVERIFY2(source.open(QIODevice::ReadOnly | QIODevice::Text), qPrintable(it.filePath()));
            for (int line = 1; !source.atEnd(); ++line) {
                if (source.readLine().contains("processEvents"))
                    found << QStringLiteral("%1:%2").arg(it.filePath().mid(SourceRoot.size() + 1)).arg(line);
            }
        }
    }
    QVERIFY2(found.isEmpty(), qPrintable(QStringLiteral("processEvents in ") + found.join(u", ")));
}

QTEST_GUILESS_MAIN(LayeringTest)
#include "layering_test.moc"
