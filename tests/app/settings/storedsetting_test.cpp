// Every kind of setting read from and written back to the settings file's text: missing, a valid
// value, one out of range, junk and a key written twice. Reading leaves the file as it is; writing
// back the value read changes nothing where the value was already written as it should be, and
// otherwise only the first line of the key.

#include "app/settings/settingsfile.h"
#include "tests/support/describevalue.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

namespace {

constexpr qint32 Steps[] = {75, 100, 125, 150, 200, 300, 400};

constexpr FlagSetting Flag{"Common", "Flag"};
constexpr IntegerSetting Range{
    .section = "Common", .key = "Range", .defaultValue = 5, .minimum = -10, .maximum = 10};
constexpr IntegerSetting Clamped{.section = "Common",
                                 .key = "Clamped",
                                 .defaultValue = 5,
                                 .minimum = -10,
                                 .maximum = 10,
                                 .outOfRange = OutOfRange::Nearest};
constexpr IntegerSetting Listed{.section = "Common", .key = "Listed", .defaultValue = 100, .allowed = Steps};
constexpr IntegerSetting Nearest{.section = "Common",
                                 .key = "Nearest",
                                 .defaultValue = 100,
                                 .allowed = Steps,
                                 .outOfRange = OutOfRange::Nearest};
constexpr ColourSetting Colour{"Common", "Colour"};
constexpr TextSetting Text{"Common", "Text", "none"};

// One declaration, seen without its kind.
struct Declared
{
    const char *key;
    QString (*read)(const IniFile &file);
    void (*writeBack)(IniFile &file);
};

template <const auto &Setting> Declared declared()
{
    return {Setting.key, [](const IniFile &file) { return describe(file.read(Setting)); },
            [](IniFile &file) { file.write(Setting, file.read(Setting)); }};
}

Declared declaration(const QString &name)
{
    static const QMap<QString, Declared> byName{
        {"flag", declared<Flag>()},     {"range", declared<Range>()},     {"clamped", declared<Clamped>()},
        {"listed", declared<Listed>()}, {"nearest", declared<Nearest>()}, {"colour", declared<Colour>()},
        {"text", declared<Text>()},
    };
    return byName.value(name);
}

// A file with the key's lines among others; a null value leaves the key out.
QByteArray fileWith(const char *key, const QList<QByteArray> &values)
{
    QByteArray text = "; kept by hand\r\n[Common]\r\nStyle=3\r\n";
    for (const QByteArray &value : values)
        text += QByteArray(key) + '=' + value + "\r\nTop=5\r\n";
    return text + "\r\n[Other]\r\nFlag=0\r\n";
}

} // namespace

class StoredSettingTest : public QObject
{
    Q_OBJECT

private slots:
    void readAndWrittenBack_data();
    void readAndWrittenBack();
    void declaredInOnePlace();

private:
    QTemporaryDir m_folder;
};

void StoredSettingTest::readAndWrittenBack_data()
{
    QTest::addColumn<QString>("setting");
    QTest::addColumn<QList<QByteArray>>("values"); // the key's lines in the file, first to last
    QTest::addColumn<QString>("read");
    QTest::addColumn<QByteArray>("written"); // what writing the value back puts in; null: no line
    const auto row = [](const char *setting, const char *tag, const QList<QByteArray> &values,
                        const QString &read, const QByteArray &written) {
        QTest::addRow("%s: %s", setting, tag) << QString::fromLatin1(setting) << values << read << written;
    };
    const QList<QByteArray> missing;

    row("flag", "missing", missing, "off", "0");
    row("flag", "on", {"1"}, "on", "1");
    row("flag", "off", {"0"}, "off", "0");
    row("flag", "another number is on", {"2"}, "on", "1");
    row("flag", "blanks around", {" 1 "}, "on", "1");
    row("flag", "junk", {"yes"}, "off", "0");
    row("flag", "twice: the first", {"0", "1"}, "off", "0");

    row("range", "missing", missing, "5", "5");
    row("range", "valid", {"7"}, "7", "7");
    row("range", "lowest", {"-10"}, "-10", "-10");
    row("range", "above", {"11"}, "5", "5");
    row("range", "signed", {"+3"}, "3", "3");
    row("range", "junk", {"abc"}, "5", "5");
    row("range", "beyond 32 bits", {"4294967303"}, "5", "5");
    row("range", "twice: the first", {"3", "4"}, "3", "3");
    row("clamped", "above", {"50"}, "10", "10");
    row("clamped", "below", {"-50"}, "-10", "-10");
    row("clamped", "junk", {"abc"}, "5", "5");

    row("listed", "missing", missing, "100", "100");
    row("listed", "valid", {"125"}, "125", "125");
    row("listed", "not listed", {"90"}, "100", "100");
    row("listed", "junk", {"1OO"}, "100", "100");
    row("listed", "twice: the first", {"300", "400"}, "300", "300");
    row("nearest", "valid", {"400"}, "400", "400");
    row("nearest", "between, nearer the higher", {"90"}, "100", "100");
    row("nearest", "halfway: the lower", {"175"}, "150", "150");
    row("nearest", "0", {"0"}, "75", "75");
    row("nearest", "negative", {"-5"}, "75", "75");
    row("nearest", "far above", {"100000"}, "400", "400");
    row("nearest", "junk", {"abc"}, "100", "100");

    row("colour", "missing", missing, "none", QByteArray());
    row("colour", "valid", {"#1a2b3c"}, "#1a2b3c", "#1a2b3c");
    row("colour", "capitals", {"#1A2B3C"}, "#1a2b3c", "#1a2b3c");
    row("colour", "too short", {"#12345"}, "none", QByteArray());
    row("colour", "too long", {"#1234567"}, "none", QByteArray());
    row("colour", "a name", {"red"}, "none", QByteArray());
    row("colour", "twice: the first", {"#000000", "#ffffff"}, "#000000", "#000000");

    row("text", "missing", missing, "\"none\"", "none");
    row("text", "valid", {"Grüße"}, "\"Grüße\"", "Grüße");
    row("text", "blanks around", {"  two words  "}, "\"two words\"", "two words");
    row("text", "twice: the first", {"one", "two"}, "\"one\"", "one");
}

void StoredSettingTest::readAndWrittenBack()
{
    QFETCH(QString, setting);
    QFETCH(QList<QByteArray>, values);
    QFETCH(QByteArray, written);
    const Declared declared = declaration(setting);
    QVERIFY(declared.key);

    const QString path = m_folder.filePath(QStringLiteral("INIFILE.INI"));
    QFile::remove(path);
    const QByteArray text = fileWith(declared.key, values);
    {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly) && file.write(text) == text.size());
    }
    const auto fileText = [&] {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    };

    IniFile settings(path);
    QTEST(declared.read(settings), "read");
    QCOMPARE(fileText(), text);

    declared.writeBack(settings);
    if (values.isEmpty()) {
        // Added at the end of its section; a value written by taking the key out leaves the file.
        const QByteArray added =
            written.isNull() ? QByteArray() : QByteArray(declared.key) + '=' + written + "\r\n";
        QCOMPARE(fileText(), QByteArray(text).replace("Style=3\r\n", "Style=3\r\n" + added));
        return;
    }
    // Only the first line of the key changes, and not at all where it held the value as written.
    QByteArray expected = "; kept by hand\r\n[Common]\r\nStyle=3\r\n";
    for (qsizetype i = 0; i < values.size(); ++i) {
        if (i > 0)
            expected += QByteArray(declared.key) + '=' + values[i] + "\r\n";
        else if (!written.isNull())
            expected += QByteArray(declared.key) + '=' + written + "\r\n";
        expected += "Top=5\r\n";
    }
    expected += "\r\n[Other]\r\nFlag=0\r\n";
    QCOMPARE(fileText(), expected);
    if (values.constFirst() == written)
        QCOMPARE(fileText(), text);
}

void StoredSettingTest::declaredInOnePlace()
{
    // The same reading through the text alone, as the window gets its values at start.
    const IniDocument document = IniDocument::parse("[common]\nflag = 1\nRANGE=-3\nColour=#00FF00\n");
    QCOMPARE(readSetting(document, Flag), true);
    QCOMPARE(readSetting(document, Range), -3);
    QCOMPARE(readSetting(document, Colour), QColor(0x00ff00));
    QCOMPARE(readSetting(document, Text), QStringLiteral("none"));
    // Written in one rewrite, in the order given, a missing key taken out by nothing.
    const QString path = m_folder.filePath(QStringLiteral("several.ini"));
    IniFile settings(path);
    settings.write({stored(Range, 2), stored(Flag, true), stored(Colour, QColor())});
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), QByteArray("[Common]\r\nRange=2\r\nFlag=1\r\n"));
}

QTEST_GUILESS_MAIN(StoredSettingTest)
#include "storedsetting_test.moc"
