/*
 * Checks how integer and text settings are read from and written to an INI file, down to the exact
 * bytes, and where that file is placed. Most tests take their rows from a matching _data function,
 * put the input on disk with writeFile(), act through IniFile and compare the bytes that
 * readFile() returns, so the code under test is not its own witness. IniDocument, the text model,
 * is also tested without a file. The tests share one member, a temporary folder that init()
 * replaces before each row, so no row sees the files of another. The failure tests put real
 * obstacles in the way of a write and check that the old file and the values in memory both
 * survive.
 */
#include "app/settings/initext.h"
#include "app/settings/settingsfile.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#include <limits>
#include <optional>

#ifdef Q_OS_UNIX
#include <csignal>
#include <sys/resource.h>
#include <unistd.h>
#endif
#ifdef Q_OS_WIN
#include <windows.h>
#endif

// One integer to be stored. A row holds a list of these, which writes() applies in order to a
// single IniFile.
struct IniWrite
{
    QString section;
    QString key;
    qint32 value;
};
using IniWrites = QList<IniWrite>;
// Lets QVariant carry the type, and with it QList<IniWrite>, which addColumn() and QFETCH need for
// the "writes" column.
Q_DECLARE_METATYPE(IniWrite)

namespace {

// A null array stands for "no file at all", as opposed to an empty file.
const QByteArray NoFile;

IniWrite common(const QString &key, qint32 value)
{
    return {QStringLiteral("Common"), key, value};
}

// The text is inserted as it is, so a row can pass junk such as "3 ; three". The frame is already
// in the form the writer produces, so the result also serves as expected output.
QByteArray styleFile(const QByteArray &valueText)
{
    return "[Common]\r\nStyle=" + valueText + "\r\n";
}

// Creates the parent folders too. A failing check returns from this helper only: the test is
// marked as failed, but its caller runs on.
void writeFile(const QString &path, const QByteArray &bytes)
{
    QVERIFY(QDir().mkpath(QFileInfo(path).path()));
    QFile file(path);
    QVERIFY2(file.open(QIODevice::WriteOnly), qPrintable(file.errorString()));
    QCOMPARE(file.write(bytes), bytes.size());
}

// The marker keeps a missing or locked file apart from an empty one, which would otherwise compare
// equal to an expected empty text.
QByteArray readFile(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QByteArrayLiteral("<unreadable>");
    return file.readAll();
}

#ifdef Q_OS_UNIX
// Makes every file write past a few bytes fail, even for root, who ignores permission bits.
class FileSizeLimit
{
public:
    // Writing past the limit raises SIGXFSZ, which by default ends the process. With the signal
    // ignored, the write call returns an error instead, and that error is what the test is after.
    explicit FileSizeLimit(rlim_t bytes)
    {
        getrlimit(RLIMIT_FSIZE, &m_previous);
        // Done before the limit is lowered, so there is no moment in which a write could kill the
        // test.
        m_previousHandler = std::signal(SIGXFSZ, SIG_IGN);
        // Starts from the previous limits so that only the soft one changes. A process without
        // privileges may raise its soft limit again up to the hard one, but could not raise a
        // lowered hard limit.
        rlimit limit = m_previous;
        limit.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    // Undoes the constructor in reverse order: the signal gets its old handler back only once the
    // limit no longer bites.
    ~FileSizeLimit()
    {
        setrlimit(RLIMIT_FSIZE, &m_previous);
        std::signal(SIGXFSZ, m_previousHandler);
    }
    // The limit is state of the whole process; a copy would restore it a second time, at the wrong
    // moment.
    FileSizeLimit(const FileSizeLimit &) = delete;
    FileSizeLimit &operator=(const FileSizeLimit &) = delete;

private:
    rlimit m_previous{};
    void (*m_previousHandler)(int) = SIG_DFL;
};
#endif

#ifdef Q_OS_WIN
// The file open in another program that shares it with nobody, as some editors and backup
// programs hold a file.
class HeldOpen
{
public:
    // A share mode of 0 makes other attempts to open the file fail while the handle lives.
    // OPEN_EXISTING never creates the file, so a wrong path shows up in isOpen(). The cast fits
    // because wchar_t has 16 bits on Windows.
    explicit HeldOpen(const QString &path)
        : m_handle(CreateFileW(reinterpret_cast<const wchar_t *>(QDir::toNativeSeparators(path).utf16()),
                               GENERIC_READ, 0, nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr))
    {
    }
    ~HeldOpen()
    {
        if (isOpen())
            CloseHandle(m_handle);
    }
    // Two objects with the same handle would close it twice.
    HeldOpen(const HeldOpen &) = delete;
    HeldOpen &operator=(const HeldOpen &) = delete;
    // The constructor does not report a failure, so a caller has to ask here before relying on the
    // lock.
    bool isOpen() const { return m_handle != INVALID_HANDLE_VALUE; }

private:
    HANDLE m_handle;
};
#endif

} // namespace

class SettingsTest : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls this before each test function and, where there is a data table, before each
    // row.
    void init();

    void writes_data();
    void writes();
    void reads_data();
    void reads();
    void canonicalText_data();
    void canonicalText();
    void invalidNames_data();
    void invalidNames();
    void texts_data();
    void texts();

    void readingCreatesNothing();
    void firstWriteCreatesMissingFolders();
    void writeFailures_data();
    void writeFailures();

    void paths_data();
    void paths();
    void pathOfThisProcess();

private:
    // The "zentiq" folder does not exist in a new temporary folder, so a row without an input file
    // also tests that the first write creates it.
    QString settingsFile() const { return m_dir->filePath(QStringLiteral("zentiq/INIFILE.INI")); }

    // Optional, because a QTemporaryDir cannot be assigned anew; emplace() replaces it instead.
    // Its destructor deletes the folder with its contents.
    std::optional<QTemporaryDir> m_dir;
};

// emplace() first destroys the folder of the previous row and then makes a new one.
void SettingsTest::init()
{
    m_dir.emplace();
    QVERIFY(m_dir->isValid());
}

// Each row gives the file before, the writes, and every byte of the file after them. A null input
// means that no file is created.
void SettingsTest::writes_data()
{
    QTest::addColumn<QByteArray>("input");
    QTest::addColumn<IniWrites>("writes");
    QTest::addColumn<QByteArray>("expected");

    QTest::newRow("no file: first write")
        << NoFile << IniWrites{common("Style", 999)} << QByteArray("[Common]\r\nStyle=999\r\n");
    // An existing file of zero bytes has to give the same result as a missing one.
    QTest::newRow("empty file: first write")
        << QByteArray("") << IniWrites{common("Style", 999)} << QByteArray("[Common]\r\nStyle=999\r\n");
    QTest::newRow("first run: keys in the order first written")
        << NoFile << IniWrites{common("Style", 999), common("Top", 130), common("Left", 441)}
        << QByteArray("[Common]\r\nStyle=999\r\nTop=130\r\nLeft=441\r\n");
    QTest::newRow("value replaced in place")
        << QByteArray("[Common]\r\nStyle=3\r\nTop=130\r\nLeft=441\r\n") << IniWrites{common("Top", 200)}
        << QByteArray("[Common]\r\nStyle=3\r\nTop=200\r\nLeft=441\r\n");
    QTest::newRow("new key appended to its section")
        << QByteArray("[Common]\r\nTop=130\r\n") << IniWrites{common("Style", 2)}
        << QByteArray("[Common]\r\nTop=130\r\nStyle=2\r\n");
    // The new key Top goes after the last line of [Common], not to the end of the file, and the
    // empty line before [Extra] stays below it.
    QTest::newRow("comments and unknown keys survive")
        << QByteArray("; written by Zentiq\r\n[Common]\r\n; 999 shows all styles\r\nStyle=3\r\nColour=red\r\n"
                      "\r\n[Extra]\r\nName=Ada\r\n")
        << IniWrites{common("Style", 4), common("Top", -20)}
        << QByteArray("; written by Zentiq\r\n[Common]\r\n; 999 shows all styles\r\nStyle=4\r\nColour=red\r\n"
                      "Top=-20\r\n\r\n[Extra]\r\nName=Ada\r\n");
    QTest::newRow("unknown sections keep their order")
        << QByteArray("[First]\r\nA=1\r\n\r\n[Common]\r\nStyle=1\r\n\r\n[Last]\r\nB=2\r\n")
        << IniWrites{common("Style", 5)}
        << QByteArray("[First]\r\nA=1\r\n\r\n[Common]\r\nStyle=5\r\n\r\n[Last]\r\nB=2\r\n");
    // A write renders the whole file again, so lines it did not touch change their ends as well.
    QTest::newRow("LF input rewritten with CRLF")
        << QByteArray("[Common]\nStyle=3\nTop=130\n") << IniWrites{common("Left", 441)}
        << QByteArray("[Common]\r\nStyle=3\r\nTop=130\r\nLeft=441\r\n");
    // Names are matched without regard to case, and the spelling in the file wins over the one the
    // caller uses.
    QTest::newRow("lower-case key rewritten in its own spelling")
        << QByteArray("[common]\r\nstyle=2\r\n") << IniWrites{common("Style", 3)}
        << QByteArray("[common]\r\nstyle=3\r\n");
    QTest::newRow("non-number value replaced")
        << styleFile("abc") << IniWrites{common("Style", 999)} << styleFile("999");
    QTest::newRow("negative and extreme numbers")
        << NoFile
        << IniWrites{common("Top", -1080), common("Left", std::numeric_limits<qint32>::min()),
                     common("Style", std::numeric_limits<qint32>::max())}
        << QByteArray("[Common]\r\nTop=-1080\r\nLeft=-2147483648\r\nStyle=2147483647\r\n");
    QTest::newRow("blanks around key and value dropped on rewrite")
        << QByteArray("[Common]\r\n  Style = 3  \r\n") << IniWrites{common("Style", 4)} << styleFile("4");
    // Empty lines within a section go, and one is put between sections even where the input had
    // none.
    QTest::newRow("sections separated by exactly one empty line")
        << QByteArray("[Extra]\r\nA=1\r\n[Common]\r\n\r\n\r\nStyle=1\r\n\r\n\r\n")
        << IniWrites{common("Style", 2)} << QByteArray("[Extra]\r\nA=1\r\n\r\n[Common]\r\nStyle=2\r\n");
    QTest::newRow("new section appended at the end")
        << QByteArray("[Extra]\r\nA=1\r\n") << IniWrites{common("Style", 999)}
        << QByteArray("[Extra]\r\nA=1\r\n\r\n[Common]\r\nStyle=999\r\n");
    // An empty line above a comment ties it to the header below, so Top=5 has to go before that
    // empty line.
    QTest::newRow("new key stays above the comment of the next section")
        << QByteArray("[Common]\r\nStyle=1\r\n\r\n; the other window\r\n[Extra]\r\nA=1\r\n")
        << IniWrites{common("Top", 5)}
        << QByteArray("[Common]\r\nStyle=1\r\nTop=5\r\n\r\n; the other window\r\n[Extra]\r\nA=1\r\n");
    // The value is the same as before, yet the write still brings the file into its canonical
    // form.
    QTest::newRow("missing last line end added")
        << QByteArray("[Common]\r\nStyle=1") << IniWrites{common("Style", 1)} << styleFile("1");
    // Reading takes the first of the duplicates as well, so the value just written is the one read
    // back.
    QTest::newRow("only the first of duplicate keys written")
        << QByteArray("[Common]\r\nStyle=1\r\nStyle=2\r\n") << IniWrites{common("Style", 3)}
        << QByteArray("[Common]\r\nStyle=3\r\nStyle=2\r\n");
    // The lookup covers all parts of the section before a key counts as new: Style is found in the
    // second part and changed there, while Left exists in neither and goes to the end of the
    // first.
    QTest::newRow("split section: key written where it stands, new key to the first part")
        << QByteArray("[Common]\r\nTop=1\r\n\r\n[COMMON]\r\nStyle=1\r\n")
        << IniWrites{common("Style", 2), common("Left", 3)}
        << QByteArray("[Common]\r\nTop=1\r\nLeft=3\r\n\r\n[COMMON]\r\nStyle=2\r\n");
    // A key above the first header belongs to no section, so Style=7 is not taken for the one in
    // [Common]. It is set off from the header by an empty line, like a section.
    QTest::newRow("keys before any section left alone")
        << QByteArray("Style=7\r\n[Common]\r\nStyle=1\r\n") << IniWrites{common("Style", 2)}
        << QByteArray("Style=7\r\n\r\n[Common]\r\nStyle=2\r\n");
    QTest::newRow("lines that are no key survive")
        << QByteArray("[Common]\r\nnot a key\r\nStyle=1\r\n") << IniWrites{common("Style", 2)}
        << QByteArray("[Common]\r\nnot a key\r\nStyle=2\r\n");
    // The three bytes of the mark must not become part of the header, or [Common] would not be
    // found and a second one would be appended.
    QTest::newRow("byte order mark kept")
        << QByteArray("\xEF\xBB\xBF[Common]\r\nStyle=1\r\n") << IniWrites{common("Style", 2)}
        << QByteArray("\xEF\xBB\xBF[Common]\r\nStyle=2\r\n");
}

void SettingsTest::writes()
{
    QFETCH(QByteArray, input);
    QFETCH(IniWrites, writes);
    QFETCH(QByteArray, expected);

    const QString path = settingsFile();
    // Tests for null, not for empty: the "empty file" row has to create a file of zero bytes.
    if (!input.isNull())
        writeFile(path, input);

    IniFile settings(path);
    for (const IniWrite &write : writes)
        settings.writeInteger(write.section, write.key, write.value);
    // The IniFile is still alive here, so each write has to reach the disk within its own call and
    // not in the destructor.
    QCOMPARE(readFile(path), expected);

    // A new object sees only what is on disk. No row writes -1, so that default shows a key that
    // was lost.
    const IniFile reopened(path);
    for (const IniWrite &write : writes)
        QCOMPARE(reopened.readInteger(write.section, write.key, -1), write.value);
}

// Covers text values, which IniFile::write() takes as StoredText, including the removal of a key.
void SettingsTest::texts_data()
{
    QTest::addColumn<QByteArray>("input");
    QTest::addColumn<QByteArray>("value"); // null: the key is removed
    QTest::addColumn<QByteArray>("expected");
    QTest::newRow("no file: first write")
        << NoFile << QByteArray("#00c000") << QByteArray("[Common]\r\nLampColor=#00c000\r\n");
    // The blanks around the equals sign go, but the key keeps its lower-case spelling and its
    // place between the other two.
    QTest::newRow("replaced in its line, in its spelling")
        << QByteArray("[Common]\r\nStyle=2\r\nlampcolor = junk\r\nTop=5\r\n") << QByteArray("#ff0000")
        << QByteArray("[Common]\r\nStyle=2\r\nlampcolor=#ff0000\r\nTop=5\r\n");
    QTest::newRow("removed, the rest kept")
        << QByteArray("[Common]\r\nStyle=2\r\nLampColor=#ff0000\r\nTop=5\r\n") << QByteArray()
        << QByteArray("[Common]\r\nStyle=2\r\nTop=5\r\n");
    // Not even rewritten in the canonical line ends.
    QTest::newRow("removing a missing key writes nothing")
        << QByteArray("[Common]\nStyle=2\n") << QByteArray() << QByteArray("[Common]\nStyle=2\n");
}

void SettingsTest::texts()
{
    QFETCH(QByteArray, input);
    QFETCH(QByteArray, value);
    QFETCH(QByteArray, expected);
    // Turns the table's null array into an empty optional, which asks for removal. An empty but
    // non-null text would be stored as a value.
    const auto change = [](const QByteArray &text) {
        return StoredText{"Common", "LampColor", text.isNull() ? std::nullopt : std::optional(text)};
    };

    const QString path = settingsFile();
    if (!input.isNull())
        writeFile(path, input);
    IniFile settings(path);
    settings.write({change(value)});
    QCOMPARE(readFile(path), expected);
    // Read through a new IniFile, so the answer comes from the disk; a removed key gives no value,
    // not an empty one.
    QCOMPARE(IniFile(path).document().value(QStringLiteral("Common"), QStringLiteral("LampColor")),
             value.isNull() ? std::nullopt : std::optional<QByteArray>(value));

    // A value that would break its line, and with it the file's next key, is refused.
    QVERIFY_THROWS_EXCEPTION(SettingsError, settings.write({change("#00c000\r\nStyle=6")}));
    // The refusal has to come before the file is touched. Had the text gone through, its second
    // line would have become a Style key of its own.
    QCOMPARE(readFile(path), expected);
}

// reads() asks with a default of 999, so a row that expects 999 says that the key is missing or
// its value is not accepted as a number.
void SettingsTest::reads_data()
{
    QTest::addColumn<QByteArray>("input");
    QTest::addColumn<QString>("section");
    QTest::addColumn<QString>("key");
    QTest::addColumn<qint32>("expected");

    const QString section = QStringLiteral("Common");
    const QString key = QStringLiteral("Style");
    // Fixes the section and the key for the rows below; the last row asks for other names and so
    // calls newRow() itself.
    const auto row = [&](const char *tag, const QByteArray &input, qint32 expected) {
        QTest::newRow(tag) << input << section << key << expected;
    };

    row("no file", NoFile, 999);
    row("empty file", "", 999);
    row("no section", "[Extra]\r\nStyle=3\r\n", 999);
    row("no key", "[Common]\r\nTop=3\r\n", 999);
    // The key stands above the header, so the empty [Common] section does not contain it.
    row("key only before any section", "Style=3\r\n[Common]\r\n", 999);
    row("key commented out", "[Common]\r\n;Style=3\r\n", 999);
    // The whole name has to match: Styles does not answer for Style.
    row("key of which the name is a prefix", "[Common]\r\nStyles=3\r\n", 999);
    row("empty value", styleFile(""), 999);
    row("blank value", styleFile("   "), 999);
    row("text", styleFile("abc"), 999);
    // The whole value has to be a number. This row gives the default and not 12, the part that
    // could be read.
    row("number then text", styleFile("12abc"), 999);
    // A semicolon starts a comment only at the beginning of a line; after a value it is part of
    // the value and spoils the number.
    row("number then comment", styleFile("3 ; three"), 999);
    row("hexadecimal", styleFile("0x10"), 999);
    row("exponent", styleFile("1e3"), 999);
    row("sign only", styleFile("-"), 999);
    row("double sign", styleFile("--5"), 999);
    row("blank after sign", styleFile("- 5"), 999);
    // The line reads "Style==3". It is split at the first equals sign, which leaves "=3" as the
    // value.
    row("equals sign in value", styleFile("=3"), 999);
    // One more than the largest qint32, 2147483647. The result is the default: the number is
    // neither clamped nor wrapped to a negative one.
    row("just above 32 bits", styleFile("2147483648"), 999);
    row("just below 32 bits", styleFile("-2147483649"), 999);
    // Too long even for a 64-bit integer, so a parser that goes through a wider type must notice
    // the overflow there as well.
    row("far above 64 bits", styleFile("99999999999999999999999"), 999);
    row("largest", styleFile("2147483647"), std::numeric_limits<qint32>::max());
    row("smallest", styleFile("-2147483648"), std::numeric_limits<qint32>::min());
    row("negative", styleFile("-5"), -5);
    row("zero", styleFile("0"), 0);
    row("plus sign", styleFile("+5"), 5);
    // Has more digits than any 32-bit number, but the range is judged by the value and not by the
    // length.
    row("leading zeros", styleFile("000000000000000000042"), 42);
    row("blanks around value", styleFile(" 7 "), 7);
    row("tabs around key and value", "[Common]\r\n\tStyle\t=\t7\t\r\n", 7);
    row("lower-case names", "[common]\r\nstyle=2\r\n", 2);
    row("blanks inside the brackets", "[ Common ]\r\nStyle=4\r\n", 4);
    row("LF line ends", "[Common]\nTop=1\nStyle=6\n", 6);
    row("no line end at the end", "[Common]\r\nStyle=6", 6);
    row("first of duplicate keys", "[Common]\r\nStyle=1\r\nStyle=2\r\n", 1);
    // The first [Common] lacks the key, so the search goes on to the later part. The 8 in [Extra]
    // on the way there must not be picked up.
    row("split section", "[Common]\r\nTop=1\r\n[Extra]\r\nStyle=8\r\n[common]\r\nStyle=9\r\n", 9);
    row("byte order mark", "\xEF\xBB\xBF[Common]\r\nStyle=3\r\n", 3);
    // Case is ignored on the caller's side too, not only for the names in the file.
    QTest::newRow("names asked in upper case")
        << styleFile("2") << QStringLiteral("COMMON") << QStringLiteral("STYLE") << 2;
}

void SettingsTest::reads()
{
    QFETCH(QByteArray, input);
    QFETCH(QString, section);
    QFETCH(QString, key);
    QFETCH(qint32, expected);

    const QString path = settingsFile();
    if (!input.isNull())
        writeFile(path, input);

    // Built anew from the file in each row, so nothing but the bytes on disk decides the result.
    QCOMPARE(IniFile(path).readInteger(section, key, 999), expected);
}

// Parses and renders without a write in between, which shows what the canonical form alone does to
// a text.
void SettingsTest::canonicalText_data()
{
    QTest::addColumn<QByteArray>("input");
    QTest::addColumn<QByteArray>("expected");

    QTest::newRow("empty") << QByteArray("") << QByteArray("");
    // A line of blanks and tabs counts as empty, and a text of nothing else leaves no line end
    // behind.
    QTest::newRow("blank lines only") << QByteArray("\r\n \t\n\r\n") << QByteArray("");
    QTest::newRow("blank lines inside a section dropped")
        << QByteArray("[A]\r\nx=1\r\n\r\n \t \r\ny=2\r\n") << QByteArray("[A]\r\nx=1\r\ny=2\r\n");
    QTest::newRow("mixed line ends") << QByteArray("[A]\nx=1\r\ny=2") << QByteArray("[A]\r\nx=1\r\ny=2\r\n");
    QTest::newRow("comment at the start stays above the first header")
        << QByteArray("; c\r\n[A]\r\n") << QByteArray("; c\r\n[A]\r\n");
    QTest::newRow("comment after an empty line stays above its header")
        << QByteArray("[A]\r\nx=1\r\n\r\n; b\r\n[B]\r\n") << QByteArray("[A]\r\nx=1\r\n\r\n; b\r\n[B]\r\n");
    // Without an empty line above it, the comment belongs to the keys before it. The separating
    // line is therefore put after the comment, right above [B].
    QTest::newRow("comment right after keys stays in their section")
        << QByteArray("[A]\r\nx=1\r\n; about x\r\n[B]\r\n")
        << QByteArray("[A]\r\nx=1\r\n; about x\r\n\r\n[B]\r\n");
    // The mark is recognised although it is not at the very start, and it comes out as the first
    // bytes.
    QTest::newRow("byte order mark behind blank lines")
        << QByteArray("\r\n\xEF\xBB\xBF[A]\r\n") << QByteArray("\xEF\xBB\xBF[A]\r\n");
    // The bytes ff and fe never occur in valid UTF-8, so decoding and encoding the value that way
    // would lose them. Of "\r\r\n" only the last two bytes are the line end; the first carriage
    // return stays in the value.
    QTest::newRow("odd bytes and stray carriage returns kept")
        << QByteArray("[A]\r\nx=\xff\xfe\r\ny=1\r\r\n") << QByteArray("[A]\r\nx=\xff\xfe\r\ny=1\r\r\n");
}

void SettingsTest::canonicalText()
{
    QFETCH(QByteArray, input);
    QFETCH(QByteArray, expected);

    QCOMPARE(IniDocument::parse(input).render(), expected);
    // The canonical form has to be stable: parsing it and rendering it again changes nothing, so
    // repeated writes cannot make the file drift.
    QCOMPARE(IniDocument::parse(expected).render(), expected);
}

// These names would not survive being written and read back. For example, "Sty=le" with the value
// 2 gives the line "Sty=le=2", which reads as the key Sty with the value "le=2"; ";Style" would
// turn into a comment, and "Style " would lose its blank.
void SettingsTest::invalidNames_data()
{
    QTest::addColumn<QString>("section");
    QTest::addColumn<QString>("key");

    QTest::newRow("section with a closing bracket") << QStringLiteral("Com]mon") << QStringLiteral("Style");
    QTest::newRow("section with a line break") << QStringLiteral("Com\nmon") << QStringLiteral("Style");
    QTest::newRow("section with an outer blank") << QStringLiteral(" Common") << QStringLiteral("Style");
    QTest::newRow("empty key") << QStringLiteral("Common") << QString();
    QTest::newRow("key with an equals sign") << QStringLiteral("Common") << QStringLiteral("Sty=le");
    QTest::newRow("key read as a comment") << QStringLiteral("Common") << QStringLiteral(";Style");
    QTest::newRow("key read as a header") << QStringLiteral("Common") << QStringLiteral("[Style]");
    QTest::newRow("key with an outer blank") << QStringLiteral("Common") << QStringLiteral("Style ");
    QTest::newRow("key with a line break") << QStringLiteral("Common") << QStringLiteral("Sty\r\nle");
}

// The two layers refuse in different ways: IniDocument returns false, and IniFile throws a
// SettingsError.
void SettingsTest::invalidNames()
{
    QFETCH(QString, section);
    QFETCH(QString, key);
    const QByteArray before = styleFile("1");

    IniDocument document = IniDocument::parse(before);
    QVERIFY(!document.writeInteger(section, key, 2));
    // The document must also be unchanged, with no empty section or half a line left from the
    // refused write.
    QCOMPARE(document.render(), before);

    const QString path = settingsFile();
    writeFile(path, before);
    IniFile settings(path);
    QVERIFY_THROWS_EXCEPTION(SettingsError, settings.writeInteger(section, key, 2));
    QCOMPARE(readFile(path), before);
}

void SettingsTest::readingCreatesNothing()
{
    const QString path = m_dir->filePath(QStringLiteral("missing/zentiq/INIFILE.INI"));
    const IniFile settings(path);
    QCOMPARE(settings.readInteger(QStringLiteral("Common"), QStringLiteral("Top"), 1), 1);
    // Looks for the topmost missing folder, so that a folder created without a file in it would be
    // noticed too.
    QVERIFY(!QFileInfo::exists(m_dir->filePath(QStringLiteral("missing"))));
}

// Three levels of folders are missing here, so creating just the last one would not do.
void SettingsTest::firstWriteCreatesMissingFolders()
{
    const QString path = m_dir->filePath(QStringLiteral("a/b/zentiq/INIFILE.INI"));
    IniFile(path).writeInteger(QStringLiteral("Common"), QStringLiteral("Style"), 999);
    QCOMPARE(readFile(path), QByteArray("[Common]\r\nStyle=999\r\n"));
}

// What stands in the way of a write. The enumerators exist on all platforms, while some of the
// rows that use them do not. Two share their names with the helper classes above, which works
// because an enum class keeps its names to itself.
enum class Obstacle {
    FolderIsFile,
    ParentFolderIsFile,
    PathIsDirectory,
    FileSizeLimit,
    ReadOnlyFile,
    HeldOpen
};
Q_DECLARE_METATYPE(Obstacle)

namespace {

// Lists files as sorted paths relative to the root, as a directory iterator promises no order.
// Hidden and system files are included, so a leftover temporary file shows up even if its name
// starts with a dot. Folders are not listed.
QStringList filesBelow(const QString &root)
{
    QStringList files;
    QDirIterator it(root, QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
    while (it.hasNext())
        files.append(QDir(root).relativeFilePath(it.next()));
    files.sort();
    return files;
}

} // namespace

// In the messages, %1 stands for the temporary folder, which is known only when the row runs.
// Where messageIsPrefix is true, a reason follows the given text, and its wording is left open.
void SettingsTest::writeFailures_data()
{
    QTest::addColumn<Obstacle>("obstacle");
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("precious"); // the one file there is; it must come through unchanged
    QTest::addColumn<QString>("expectedMessage");
    QTest::addColumn<bool>("messageIsPrefix");

    // The precious file itself is the obstacle: it sits where the folder should be and must not be
    // replaced by one.
    QTest::newRow("folder is a regular file") << Obstacle::FolderIsFile << "cfg/zentiq/INIFILE.INI"
                                              << "cfg/zentiq"
                                              << R"(Could not create directory "%1/cfg/zentiq")" << false;
    QTest::newRow("a parent folder is a regular file")
        << Obstacle::ParentFolderIsFile << "cfg/zentiq/INIFILE.INI"
        << "cfg"
        << R"(Could not create directory "%1/cfg/zentiq")" << false;
    // Creating the file "keep" makes a folder of the settings path, and a folder with something in
    // it cannot simply be replaced by a file.
    QTest::newRow("settings path became a folder") << Obstacle::PathIsDirectory << "zentiq/INIFILE.INI"
                                                   << "zentiq/INIFILE.INI/keep"
                                                   << R"(Could not write "%1/zentiq/INIFILE.INI": )" << true;
#ifdef Q_OS_UNIX
    QTest::newRow("file size limit reached") << Obstacle::FileSizeLimit << "zentiq/INIFILE.INI"
                                             << "zentiq/INIFILE.INI"
                                             << R"(Could not write "%1/zentiq/INIFILE.INI": )" << true;
#endif
#ifdef Q_OS_WIN
    // Root on Linux writes past any permission, so these two are Windows' own.
    QTest::newRow("read-only file") << Obstacle::ReadOnlyFile << "zentiq/INIFILE.INI"
                                    << "zentiq/INIFILE.INI"
                                    << R"(Could not write "%1/zentiq/INIFILE.INI": )" << true;
    QTest::newRow("file held open by another program")
        << Obstacle::HeldOpen << "zentiq/INIFILE.INI"
        << "zentiq/INIFILE.INI"
        << R"(Could not write "%1/zentiq/INIFILE.INI": )" << true;
#endif
}

void SettingsTest::writeFailures()
{
    QFETCH(Obstacle, obstacle);
    QFETCH(QString, path);
    QFETCH(QString, precious);
    QFETCH(QString, expectedMessage);
    QFETCH(bool, messageIsPrefix);

    const QString root = m_dir->path();
    const QString absolutePath = m_dir->filePath(path);
    // Rendered again with Style=4 this is 38 bytes long, well above the limit of 8 bytes set
    // below, so the write is sure to run into it.
    const QByteArray previous = styleFile("3") + "Top=130\r\nLeft=441\r\n";
    // The separators are converted in the whole message after the folder is filled in; on Unix
    // this changes nothing.
    expectedMessage = QDir::toNativeSeparators(expectedMessage.arg(root));

    // Optional, because the obstacle decides whether the object is made before or after the file.
    std::optional<IniFile> settings;
    if (obstacle == Obstacle::PathIsDirectory) {
        // Another program puts a folder there after this use has read the file, then still missing.
        settings.emplace(absolutePath);
        writeFile(m_dir->filePath(precious), previous);
    } else {
        writeFile(m_dir->filePath(precious), previous);
        settings.emplace(absolutePath);
    }
    // This is 3 where the precious file is the settings file, and 999 where the object found no
    // file to read.
    const qint32 styleBefore = settings->readInteger(QStringLiteral("Common"), QStringLiteral("Style"), 999);

    // Writes 4, which differs from both 3 and 999, so a value changed in memory despite the
    // failure is noticed at the end.
    const auto write = [&] { settings->writeInteger(QStringLiteral("Common"), QStringLiteral("Style"), 4); };
    // Unset means that nothing was thrown, which is kept apart from an exception with an empty
    // message.
    std::optional<QString> message;
    try {
        switch (obstacle) {
#ifdef Q_OS_UNIX
        case Obstacle::FileSizeLimit: {
            // The exception leaves this block and so runs the destructor. The limit is lifted
            // before the checks below, whose output it could otherwise cut off.
            const FileSizeLimit limit(8);
            write();
            break;
        }
#endif
#ifdef Q_OS_WIN
        case Obstacle::ReadOnlyFile:
            // Only read flags are given, which takes away the permission to write. It is done
            // after the IniFile was made, so the object meets the change only when it writes.
            QVERIFY(QFile::setPermissions(absolutePath, QFileDevice::ReadOwner | QFileDevice::ReadUser |
                                                            QFileDevice::ReadGroup | QFileDevice::ReadOther));
            write();
            break;
        case Obstacle::HeldOpen: {
            // Taken only now, because the lock would also have kept the IniFile from reading its
            // values. It ends with the block, so readFile() can open the file again below.
            const HeldOpen held(absolutePath);
            QVERIFY(held.isOpen());
            write();
            break;
        }
#endif
        // For the other obstacles the files laid out above are enough.
        default:
            write();
        }
    } catch (const SettingsError &error) {
        message = error.message();
    }

    QVERIFY2(message, "the write did not fail");
    // The message must be longer than the prefix, so a failure reported without any reason does
    // not pass.
    if (messageIsPrefix)
        QVERIFY2(message->startsWith(expectedMessage) && message->size() > expectedMessage.size(),
                 qPrintable(*message));
    else
        QCOMPARE(*message, expectedMessage);
    // The old contents have to be complete: a write that fails halfway must not leave a shortened
    // file.
    QCOMPARE(readFile(m_dir->filePath(precious)), previous);
    // No temporary file is left behind, and the object keeps the values it had.
    QCOMPARE(filesBelow(root), QStringList{precious});
    QCOMPARE(settings->readInteger(QStringLiteral("Common"), QStringLiteral("Style"), 999), styleBefore);
}

// Like the autostart paths, these are computed from arguments alone, so none of the folders has to
// exist.
void SettingsTest::paths_data()
{
    QTest::addColumn<QString>("xdgConfigHome");
    QTest::addColumn<QString>("home");
    QTest::addColumn<QString>("executable");
    QTest::addColumn<QString>("expected");

    const QString exe = QStringLiteral("/usr/bin/zentiq");
    QTest::newRow("XDG_CONFIG_HOME set") << "/tmp/xdg"
                                         << "/home/ada" << exe << "/tmp/xdg/zentiq/INIFILE.INI";
    QTest::newRow("XDG_CONFIG_HOME with a trailing slash")
        << "/tmp/xdg/"
        << "/home/ada" << exe << "/tmp/xdg/zentiq/INIFILE.INI";
    // The root already ends in a slash, and joining must not double it.
    QTest::newRow("XDG_CONFIG_HOME is the root") << "/"
                                                 << "/home/ada" << exe << "/zentiq/INIFILE.INI";
    QTest::newRow("XDG_CONFIG_HOME without a home") << "/tmp/xdg"
                                                    << "" << exe << "/tmp/xdg/zentiq/INIFILE.INI";
    // A relative path is treated as if the variable were not set, so the home folder decides.
    QTest::newRow("relative XDG_CONFIG_HOME ignored")
        << "xdg"
        << "/home/ada" << exe << "/home/ada/.config/zentiq/INIFILE.INI";
    QTest::newRow("empty XDG_CONFIG_HOME") << ""
                                           << "/home/ada" << exe << "/home/ada/.config/zentiq/INIFILE.INI";
    QTest::newRow("home with a trailing slash")
        << ""
        << "/home/ada/" << exe << "/home/ada/.config/zentiq/INIFILE.INI";
    // Beside the executable the file gets no folder of its own, unlike in the other places.
    QTest::newRow("no home: beside the executable") << ""
                                                    << ""
                                                    << "/opt/zentiq/bin/zentiq"
                                                    << "/opt/zentiq/bin/INIFILE.INI";
    QTest::newRow("relative home: beside the executable") << ""
                                                          << "ada"
                                                          << "/opt/zentiq/bin/zentiq"
                                                          << "/opt/zentiq/bin/INIFILE.INI";
    // The folder is named after the executable without its extension, and the case of the name is
    // kept.
    QTest::newRow("extension cut from the name") << ""
                                                 << "/home/ada"
                                                 << "/opt/Zentiq.exe"
                                                 << "/home/ada/.config/Zentiq/INIFILE.INI";
    // Here "zentiq.bin.old" becomes "zentiq.bin"; cutting at the first dot would give "zentiq".
    QTest::newRow("only the last extension cut") << ""
                                                 << "/home/ada"
                                                 << "/opt/zentiq.bin.old"
                                                 << "/home/ada/.config/zentiq.bin/INIFILE.INI";
    // The dot is looked for in the file name only. A search over the whole path would cut at
    // "zentiq.d".
    QTest::newRow("a dot in a folder is no extension") << ""
                                                       << "/home/ada"
                                                       << "/opt/zentiq.d/zentiq"
                                                       << "/home/ada/.config/zentiq/INIFILE.INI";
}

void SettingsTest::paths()
{
    QFETCH(QString, xdgConfigHome);
    QFETCH(QString, home);
    QFETCH(QString, executable);
    QFETCH(QString, expected);

    QCOMPARE(settingsPathFor(xdgConfigHome, home, executable), expected);
}

// Checks the path the running process gets from its real environment, which the table above leaves
// out.
void SettingsTest::pathOfThisProcess()
{
    const QByteArray previous = qgetenv("XDG_CONFIG_HOME");
    // An unset variable and one set to nothing both read as empty, so this flag is needed to
    // restore the right one of the two.
    const bool wasSet = qEnvironmentVariableIsSet("XDG_CONFIG_HOME");
    // A failing QCOMPARE returns from the function early; the guard restores the environment on
    // that way out too.
    const auto restore = qScopeGuard([&] {
        if (wasSet)
            qputenv("XDG_CONFIG_HOME", previous);
        else
            qunsetenv("XDG_CONFIG_HOME");
    });

#ifdef Q_OS_WIN
    // The shell's local application-data folder, which Windows also gives every program as
    // LOCALAPPDATA; XDG_CONFIG_HOME means nothing there.
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(m_dir->path()));
    // The variable points to the temporary folder at this moment, so a path that followed it would
    // fail the comparison.
    QCOMPARE(settingsPath(),
             qEnvironmentVariable("LOCALAPPDATA") + QStringLiteral("\\settings_test\\INIFILE.INI"));
#else
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(m_dir->path()));
    // "settings_test" is the name of this test program, from which the folder name is taken; under
    // another executable name the check would fail.
    QCOMPARE(settingsPath(), m_dir->path() + QStringLiteral("/settings_test/INIFILE.INI"));
#endif
}

// The main function has to stand after the class, and the generated moc code is included below it
// because a class with Q_OBJECT is defined in this source and not in a header.
QTEST_GUILESS_MAIN(SettingsTest)
#include "settings_test.moc"
