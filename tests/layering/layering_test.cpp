// Links run one way: no production folder includes a header from a folder above its own in the
// README's table of libraries, which this test reads as the order of the layers.
#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <QTest>

namespace {

const QString SourceRoot = QStringLiteral(ZENTIQ_SOURCE_DIR);

// The folders of the README's table of libraries, lowest layer first.
QStringList layerFolders()
{
    QFile readme(SourceRoot + QStringLiteral("/README.md"));
    if (!readme.open(QIODevice::ReadOnly | QIODevice::Text))
        return {};
    const QRegularExpression row(QStringLiteral("^\\| `([a-z/]+)/` \\|"));
    QStringList folders;
    while (!readme.atEnd()) {
        const QRegularExpressionMatch match = row.match(QString::fromUtf8(readme.readLine()));
        if (match.hasMatch())
            folders << match.captured(1);
    }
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

} // namespace

class LayeringTest : public QObject
{
    Q_OBJECT

private slots:
    void noIncludeFromAbove();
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

QTEST_GUILESS_MAIN(LayeringTest)
#include "layering_test.moc"
