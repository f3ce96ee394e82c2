// What a use of a large settings file costs, per shape and size: opening it and reading the three
// values (as at start), and rewriting one value (as a style change or a close). Time per MiB that
// stays flat across sizes shows the work grows linearly with the file.
// Run: build/bench/settings_bench
#include "app/settings/settingsfile.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

class SettingsBench : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void open_data();
    void open();
    void write_data();
    void write();

private:
    QString prepare();
    QTemporaryDir m_dir;
};

namespace {

// Roughly `bytes` of text of one shape, the program's section at the end.
QByteArray shaped(const QByteArray &shape, qsizetype bytes)
{
    QByteArray text;
    text.reserve(bytes + 64);
    for (qsizetype i = 0; text.size() < bytes; ++i) {
        if (shape == "sections")
            text += "[Section" + QByteArray::number(i) + "]\r\nKey=" + QByteArray::number(i) + "\r\n\r\n";
        else if (shape == "keys")
            text += (i == 0 ? "[Other]\r\n" : "") + QByteArray("Key") + QByteArray::number(i) + "=value\r\n";
        else if (shape == "comments")
            text += "; a comment line of some length, kept as it is\r\n";
        else if (shape == "one long line")
            text += QByteArray(bytes, 'x');
        else if (shape == "blank lines")
            text += "\r\n";
    }
    return text + "\r\n[Common]\r\nStyle=3\r\nTop=130\r\nLeft=441\r\n";
}

void addRows()
{
    QTest::addColumn<QByteArray>("shape");
    QTest::addColumn<int>("mebibytes");
    for (const char *shape : {"sections", "keys", "comments", "one long line", "blank lines"}) {
        for (int mebibytes : {1, 4, 15})
            QTest::addRow("%s, %d MiB", shape, mebibytes) << QByteArray(shape) << mebibytes;
    }
}

} // namespace

void SettingsBench::initTestCase()
{
    QVERIFY(m_dir.isValid());
}

QString SettingsBench::prepare()
{
    QFETCH(QByteArray, shape);
    QFETCH(int, mebibytes);
    const QString path = m_dir.filePath(QStringLiteral("INIFILE.INI"));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return {};
    file.write(shaped(shape, qsizetype(mebibytes) << 20));
    return path;
}

void SettingsBench::open_data()
{
    addRows();
}

void SettingsBench::open()
{
    const QString path = prepare();
    QVERIFY(!path.isEmpty());
    qint32 sum = 0;
    QBENCHMARK
    {
        const IniFile settings(path);
        sum += settings.readInteger(QStringLiteral("Common"), QStringLiteral("Style"), 999) +
               settings.readInteger(QStringLiteral("Common"), QStringLiteral("Top"), 1) +
               settings.readInteger(QStringLiteral("Common"), QStringLiteral("Left"), 1);
    }
    QVERIFY(sum % (3 + 130 + 441) == 0);
}

void SettingsBench::write_data()
{
    addRows();
}

void SettingsBench::write()
{
    const QString path = prepare();
    QVERIFY(!path.isEmpty());
    qint32 style = 0;
    QBENCHMARK
    {
        IniFile settings(path);
        settings.writeInteger(QStringLiteral("Common"), QStringLiteral("Style"), ++style % 5 + 1);
    }
}

QTEST_GUILESS_MAIN(SettingsBench)
#include "settings_bench.moc"
