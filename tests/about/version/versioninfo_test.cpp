/*
 * Tests the lookup of eight version texts in PE and ELF files, from whole images down to damaged
 * and truncated ones. Rows carry an image and the expected texts; lookUp writes the image to a
 * temporary file, reads it through GetVersionStrings and compares that with
 * readVersionStringsFromImage on the same bytes. The later tests call the VersionApi functions
 * underneath, where the size is asked for first, then a buffer is loaded, then values are queried
 * from it. A text that cannot be found reads as <>.
 */
#include "about/version/versioninfo.h"
#include "about/version/winversionapi.h"
#include "tests/about/version/versionfixtures.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>

namespace {

const QStringList AllMissing(8, QStringLiteral("<>"));

// Ends the run if the fixture is absent. QVERIFY is no choice here, since it returns without a
// value.
QByteArray fixture(const char *name)
{
    QFile file(QStringLiteral(ZENTIQ_VERSION_FIXTURES "/") + QLatin1String(name));
    if (!file.open(QIODevice::ReadOnly))
        qFatal("missing fixture %s", name);
    return file.readAll();
}

// Lists the slots in index order, so a list position in the expectations is a slot number: 2 is
// the file version, 7 the product version.
QStringList slotTexts(const TVersionStrings &table)
{
    QStringList texts;
    for (int slot = 0; slot < 8; ++slot)
        texts.append(versionSlotText(table, slot));
    return texts;
}

// Takes the list by value, so the shared expectation stays unchanged.
QStringList withSlot(QStringList texts, int slot, const QString &text)
{
    texts[slot] = text;
    return texts;
}

// The eight texts of a block whose entries are all present, made from one tag.
std::vector<std::string> textsFor(const std::string &tag)
{
    std::vector<std::string> texts;
    for (const char *key : VersionKeys)
        texts.push_back(tag + " " + key);
    return texts;
}

// Built from textsFor, so the texts put into a block and the texts expected from it cannot drift
// apart.
QStringList expectedFor(const std::string &tag)
{
    QStringList texts;
    for (const std::string &text : textsFor(tag))
        texts.append(QString::fromStdString(text));
    return texts;
}

std::vector<VersionNode> without(std::vector<VersionNode> entries, const std::string &key)
{
    std::erase_if(entries, [&](const VersionNode &node) { return node.key == key; });
    return entries;
}

QByteArray elfOf(const VersionBytes &block)
{
    return elfImage(toByteArray(block));
}

// Language and code page form the table key as four hex digits each: 040904E4, where 0x04E4 is
// 1252.
const Translation UsEnglish1252{0x0409, 0x04E4};

// Offsets into tests/about/version/fixtures/versioned.exe as tools/make-pe-fixture.sh builds it.
constexpr int PeHeaderOffsetAt = 0x3C;
// The resource directory starts at 0x800 and the count of ID entries is 14 bytes into it. With one
// entry at each of three levels, the tables take 3 * (16 + 8) = 72 bytes, which puts the data
// entry at 0x848; that is 16 bytes long, so the block follows at 0x858.
constexpr int PeRootIdCountAt = 0x80E;
constexpr int PeNameEntryTargetAt = 0x82C;
constexpr int PeDataAddressAt = 0x848;
constexpr int PeDataSizeAt = 0x84C;
constexpr int PeBlock = 0x858;

} // namespace

class VersionInfoTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    void lookup_data();
    void lookup();
    void hostile_data();
    void hostile();
    void everyTruncation_data();
    void everyTruncation();
    void ownExecutable();
    void unreadableFiles_data();
    void unreadableFiles();
    void queryPath_data();
    void queryPath();
    void smallBufferRefused();

private:
    // The lookup through a file on disk, checked against the in-memory lookup of the same bytes.
    QStringList lookUp(const QByteArray &image);

    QTemporaryDir m_dir;
    int m_files = 0;
};

// Qt Test runs this before the other slots and their _data functions, so a rebuilt fixture with
// another layout is noticed before a patch lands on the wrong bytes.
void VersionInfoTest::initTestCase()
{
    QVERIFY(m_dir.isValid());
    // The PE offsets above hold what the hostile rows expect there.
    const QByteArray pe = fixture("versioned.exe");
    // The key follows three 16-bit words, hence + 6, and its 15 characters take 30 bytes in
    // UTF-16.
    QCOMPARE(pe.mid(PeBlock + 6, 30), QByteArray("V\0S\0_\0V\0E\0R\0S\0I\0O\0N\0_\0I\0N\0F\0O\0", 30));
    QCOMPARE(quint8(pe[PeRootIdCountAt]), quint8(1));
}

// Returns the texts if both routes agree. Otherwise it returns a one-element list that matches no
// expectation of eight, so the calling comparison fails. The counter gives each image a file name
// of its own.
QStringList VersionInfoTest::lookUp(const QByteArray &image)
{
    const QString path = m_dir.filePath(QString::number(m_files++) + QStringLiteral(".bin"));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(image) != image.size())
        qFatal("cannot write %s", qPrintable(path));
    // Flushes the buffered bytes; the lookup below opens the file again by its path.
    file.close();
    const QStringList fromFile = slotTexts(GetVersionStrings(QFile::encodeName(path)));

    TVersionStrings table;
    readVersionStringsFromImage(image, table);
    if (slotTexts(table) != fromFile)
        qWarning() << "in-memory lookup differs:" << slotTexts(table);
    return slotTexts(table) == fromFile ? fromFile : QStringList{QStringLiteral("file and memory differ")};
}

void VersionInfoTest::lookup_data()
{
    QTest::addColumn<QByteArray>("image");
    QTest::addColumn<QStringList>("expected");

    QTest::newRow("windres PE, 040904E4, copyright sign from code page 1252")
        << fixture("versioned.exe")
        << QStringList{"Zentiq fixture makers",
                       "Versioned fixture",
                       "2.3.4.5",
                       "versioned",
                       QStringLiteral("\u00A9 2026 Zentiq developers"),
                       "versioned.exe",
                       "Zentiq fixtures",
                       ""};
    QTest::newRow("PE without resources") << fixture("unversioned.exe") << AllMissing;

    const QStringList program{"", "", "9.8.7.6", "", "", "", "", "9.8.7.6"};
    QTest::newRow("ELF64 section with the program's block")
        << elfOf(programVersionBlock({9, 8, 7, 6})) << program;
    QTest::newRow("ELF32 big-endian section with the program's block")
        << elfImage(toByteArray(programVersionBlock({9, 8, 7, 6})), ElfKind::Big32) << program;
    // The name is one letter longer than the real one, so a comparison by prefix would wrongly
    // accept it.
    QTest::newRow("ELF section of another name")
        << elfImage(toByteArray(programVersionBlock({9, 8, 7, 6})), ElfKind::Little64, ".zentiq_versions")
        << AllMissing;

    QTest::newRow("translation 0000/04B0 gives key 000004B0")
        << elfOf(craftedBlock({{0x0000, 0x04B0}}, "000004B0", eightEntries(textsFor("neutral"))))
        << expectedFor("neutral");
    // Just the first translation is used to form the key; a table that exists under the second is
    // not searched for.
    QTest::newRow("string table only under the second translation")
        << elfOf(craftedBlock({UsEnglish1252, {0x0407, 0x04E4}}, "040704E4", eightEntries(textsFor("de"))))
        << AllMissing;
    QTest::newRow("ProductName missing")
        << elfOf(craftedBlock({UsEnglish1252}, "040904E4",
                              without(eightEntries(textsFor("us")), "ProductName")))
        << withSlot(expectedFor("us"), vsProductName, "<>");
    QTest::newRow("empty values are empty, not <>")
        << elfOf(craftedBlock({UsEnglish1252}, "040904E4", eightEntries(std::vector<std::string>(8))))
        << QStringList(8, QString());

    // 127 characters is the limit of a text. One value goes over it and one meets it exactly, so
    // an error by one shows in either row.
    const std::string longText(200, 'x');
    std::vector<std::string> longTexts = textsFor("long");
    longTexts[vsFileVersion] = longText;
    longTexts[vsInternalName] = std::string(127, 'y');
    QStringList longExpected = expectedFor("long");
    longExpected[vsFileVersion] = QString(127, 'x');
    longExpected[vsInternalName] = QString(127, 'y');
    QTest::newRow("200 characters cut to 127, 127 kept whole")
        << elfOf(craftedBlock({UsEnglish1252}, "040904E4", eightEntries(longTexts))) << longExpected;

    std::vector<VersionNode> lowerCase = eightEntries(textsFor("case"));
    // Index 1 is CompanyName, because eightEntries puts Comments at index 0.
    lowerCase[1].key = "companyname";
    QTest::newRow("table key and entry names matched in any case")
        << elfOf(craftedBlock({UsEnglish1252}, "040904e4", lowerCase)) << expectedFor("case");

    std::vector<VersionNode> wide = eightEntries(textsFor("wide"));
    // The euro sign and the accented e exist in Windows-1252. Omega does not and becomes one ?,
    // while the emoji is two UTF-16 units and becomes two.
    wide[1] = versionText("CompanyName", u"\u20AC caf\u00E9 \u03A9 \U0001F600");
    QTest::newRow("Windows-1252 characters kept, others become ?")
        << elfOf(craftedBlock({UsEnglish1252}, "040904E4", wide))
        << withSlot(expectedFor("wide"), vsCompanyName, QStringLiteral("\u20AC caf\u00E9 ? ??"));

    // Without a translation there is no key to look under, and no default language is tried,
    // although the table is there. The next row says the same for a table without entries.
    QTest::newRow("no VarFileInfo") << elfOf(craftedBlock({}, "040904E4", eightEntries(textsFor("x")), false))
                                    << AllMissing;
    QTest::newRow("empty translation table")
        << elfOf(craftedBlock({}, "040904E4", eightEntries(textsFor("x")))) << AllMissing;

    VersionBytes shortTranslation = craftedBlock({UsEnglish1252}, "040904E4", eightEntries(textsFor("x")));
    // Translation, the last node (36 bytes), keeps only the language half of its entry.
    shortTranslation[shortTranslation.size() - 34] = 2;
    QTest::newRow("translation table of two bytes") << elfOf(shortTranslation) << AllMissing;

    QTest::newRow("empty file") << QByteArray() << AllMissing;
    QTest::newRow("text file") << QByteArray("FileVersion 1.0.5.1\n") << AllMissing;
    QTest::newRow("ELF without sections beyond the null one")
        << patched(elfOf(programVersionBlock({1, 0, 5, 1})), ElfSectionCountAt, 1, 2) << AllMissing;
}

void VersionInfoTest::lookup()
{
    QFETCH(QByteArray, image);
    QFETCH(QStringList, expected);

    QCOMPARE(lookUp(image), expected);
}

void VersionInfoTest::hostile_data()
{
    QTest::addColumn<QByteArray>("image");
    QTest::addColumn<QStringList>("expected");

    const QByteArray pe = fixture("versioned.exe");
    // Taken from the undamaged fixture, for the rows where the damage must not change the result.
    const QStringList peTexts = lookUp(pe);
    QTest::newRow("PE header offset past the end")
        << patched(pe, PeHeaderOffsetAt, 0x7FFFFFF0, 4) << AllMissing;
    QTest::newRow("PE header offset inside the DOS header")
        << patched(pe, PeHeaderOffsetAt, 2, 4) << AllMissing;
    // Both count words are set, 65535 named and 65535 ID entries, while the directory holds a
    // single one. That one must still be found without reading past the file.
    QTest::newRow("PE directory claims 131070 entries")
        << patched(patched(pe, PeRootIdCountAt, 0xFFFF, 2), PeRootIdCountAt - 2, 0xFFFF, 2) << peTexts;
    // The high bit marks a subdirectory and the remaining bits are its offset, here 0, the root
    // itself. The walk has to end rather than go round.
    QTest::newRow("PE name directory points back to the root")
        << patched(pe, PeNameEntryTargetAt, 0x80000000, 4) << AllMissing;
    QTest::newRow("PE data address outside every section")
        << patched(pe, PeDataAddressAt, 0x90000000, 4) << AllMissing;
    // Too large a resource size does no harm as long as the block's own length fits in the file.
    // The next row is the opposite case: 0x40 bytes cannot hold the block, so nothing is read.
    QTest::newRow("PE data size past the file end, block intact")
        << patched(pe, PeDataSizeAt, 0x7FFFFFFF, 4) << peTexts;
    QTest::newRow("PE data size shorter than the block") << patched(pe, PeDataSizeAt, 0x40, 4) << AllMissing;
    QTest::newRow("PE block length past its resource") << patched(pe, PeBlock, 0xFFFF, 2) << AllMissing;
    QTest::newRow("PE block length zero") << patched(pe, PeBlock, 0, 2) << AllMissing;

    const QByteArray elf = elfOf(programVersionBlock({1, 0, 5, 1}));
    const quint32 blockSize = quint32(programVersionBlock({1, 0, 5, 1}).size());
    // Overwrites the low half of a 64-bit field whose high half stays zero, which gives an offset
    // of almost 4 GiB.
    QTest::newRow("ELF section offset past the end")
        << patched(elf, ElfBlockOffsetAt, 0xFFFFFFF0, 4) << AllMissing;
    QTest::newRow("ELF section size past the end")
        << patched(elf, ElfBlockSizeAt, 0xFFFFFFF0, 4) << AllMissing;
    const QStringList program{"", "", "1.0.5.1", "", "", "", "", "1.0.5.1"};
    // The real headers come first and the name table index is still 2, so the section is found
    // before the claimed count matters.
    QTest::newRow("ELF section count 65535, those past the end ignored")
        << patched(elf, ElfSectionCountAt, 0xFFFF, 2) << program;
    QTest::newRow("ELF name table index out of range") << patched(elf, ElfNamesIndexAt, 7, 2) << AllMissing;
    // In ELF, a count of 0 and a names index of 0xFFFF mean that the real values are in the null
    // section's size and link fields. Both are zero here, so no section can be found.
    QTest::newRow("ELF extended numbering with garbage")
        << patched(patched(elf, ElfSectionCountAt, 0, 2), ElfNamesIndexAt, 0xFFFF, 2) << AllMissing;
    // 64 + 100 = 164 bytes keep the null section's header, 64 to 128, and cut the next one, 128 to
    // 192.
    QTest::newRow("ELF cut inside the section headers") << elf.left(ElfSectionHeaders + 100) << AllMissing;

    // Offsets into the root node: its length is at 0, the value length at 2 and the key at 6. The
    // key with its terminator ends at 38, padding to a multiple of 4 leads to 40, and the 52 bytes
    // of the fixed part end at 92.
    const int block = ElfContents;
    QTest::newRow("root length beyond the block") << patched(elf, block, blockSize + 4, 2) << AllMissing;
    // A node's header is three 16-bit words, so 5 cannot even cover that.
    QTest::newRow("root length below a header") << patched(elf, block, 5, 2) << AllMissing;
    // The key VS_VERSION_INFO starts at +6; filling its terminator leaves no end within the root.
    QByteArray unterminated = elf;
    // Steps by one UTF-16 unit and fills its low byte, so no unit up to the end of the block is
    // zero.
    for (int at = block + 6; at < block + int(blockSize); at += 2)
        unterminated[at] = 'A';
    QTest::newRow("root key without terminator") << unterminated << AllMissing;
    // StringFileInfo follows the fixed part at 6 + 32 + 52 = 92 bytes into the block.
    QTest::newRow("StringFileInfo length zero stops the walk")
        << patched(elf, block + 92, 0, 2) << AllMissing;
    QTest::newRow("StringFileInfo length past the root") << patched(elf, block + 92, 0xFFFF, 2) << AllMissing;
    // 36 bytes are the header and the key StringFileInfo with its terminator. The node then has no
    // children, and the string table after it must not be taken for one of them.
    QTest::newRow("StringFileInfo shrunk to its header, its table read as a sibling")
        << patched(elf, block + 92, 6 + 30, 2) << AllMissing;
    QTest::newRow("fixed part length past the root") << patched(elf, block + 2, 0xFFFF, 2) << AllMissing;

    VersionBytes lyingText = craftedBlock({UsEnglish1252}, "040904E4", eightEntries(textsFor("lie")));
    QByteArray lying = elfOf(lyingText);
    // Finds the key in UTF-16, which stands before its own value. The key is at + 6 in the node,
    // so 4 bytes back is the value length at + 2.
    const qsizetype fileVersion = lying.indexOf(QByteArray("F\0i\0l\0e\0V\0e\0r\0", 14));
    QVERIFY(fileVersion > 0);
    QTest::newRow("text length claims more than its entry holds")
        << patched(lying, int(fileVersion - 4), 0xFFFF, 2) << expectedFor("lie");
}

void VersionInfoTest::hostile()
{
    QFETCH(QByteArray, image);
    QFETCH(QStringList, expected);

    QCOMPARE(lookUp(image), expected);
}

void VersionInfoTest::everyTruncation_data()
{
    QTest::addColumn<QByteArray>("image");
    QTest::newRow("windres PE") << fixture("versioned.exe");
    QTest::newRow("ELF64") << elfOf(programVersionBlock({1, 0, 5, 1}));
    QTest::newRow("ELF32 big-endian")
        << elfImage(toByteArray(programVersionBlock({1, 0, 5, 1})), ElfKind::Big32);
}

// A file cut anywhere reads either whole or not at all: a block is used only when all of it is
// there.
void VersionInfoTest::everyTruncation()
{
    QFETCH(QByteArray, image);

    TVersionStrings table;
    readVersionStringsFromImage(image, table);
    const QStringList whole = slotTexts(table);
    // Tries each length from 0 to one byte short of the image; the full length is already covered
    // by whole.
    for (qsizetype length = 0; length < image.size(); ++length) {
        // A copy of exactly that length, so the sanitizers see any read past it.
        const QByteArray cut(image.constData(), length);
        readVersionStringsFromImage(cut, table);
        const QStringList texts = slotTexts(table);
        if (texts != AllMissing && texts != whole)
            QFAIL(qPrintable(QStringLiteral("cut at %1 reads %2").arg(length).arg(texts.join('|'))));
    }
}

// The version is written out here, so it has to change together with the program's own.
void VersionInfoTest::ownExecutable()
{
    const TVersionStrings table = GetVersionStrings(QByteArrayLiteral(ZENTIQ_EXECUTABLE));
    QCOMPARE(slotTexts(table), (QStringList{"", "", "1.0.5.1", "", "", "", "", "1.0.5.1"}));
}

void VersionInfoTest::unreadableFiles_data()
{
    QTest::addColumn<QByteArray>("fileName");
    QTest::newRow("empty name") << QByteArray();
    QTest::newRow("missing file") << QFile::encodeName(m_dir.filePath("no such file.exe"));
    QTest::newRow("a folder") << QFile::encodeName(m_dir.path());
    // Reading a device like this to its end would not finish, so it has to be refused before its
    // content is read.
    QTest::newRow("a device") << QByteArray("/dev/zero");
}

void VersionInfoTest::unreadableFiles()
{
    QFETCH(QByteArray, fileName);

    // Starts at 1 so that the 0 checked below proves the call wrote to it, even though it failed.
    VersionApi::DWORD handle = 1;
    QCOMPARE(VersionApi::GetFileVersionInfoSizeA(fileName.constData(), &handle), 0u);
    QCOMPARE(handle, 0u);
    QCOMPARE(slotTexts(GetVersionStrings(fileName)), AllMissing);
}

void VersionInfoTest::queryPath_data()
{
    QTest::addColumn<QByteArray>("path");
    QTest::addColumn<bool>("found");
    QTest::addColumn<QByteArray>("value");
    QTest::addColumn<uint>("length");

    // Little-endian words: 0x0409 is 09 04 and 0x04E4 is E4 04.
    const QByteArray translation("\x09\x04\xE4\x04", 4);
    // The first four bytes of the fixed part, 0xFEEF04BD in little-endian order. The length
    // expected in those rows is that of the whole part, 52.
    const QByteArray signature("\xBD\x04\xEF\xFE", 4);
    QTest::newRow("doubled separators")
        << QByteArray("\\\\VarFileInfo\\\\Translation") << true << translation << 4u;
    QTest::newRow("single separators")
        << QByteArray("\\VarFileInfo\\Translation") << true << translation << 4u;
    QTest::newRow("runs of three and a trailing run")
        << QByteArray("\\\\\\VarFileInfo\\\\\\Translation\\\\") << true << translation << 4u;
    QTest::newRow("no leading separator")
        << QByteArray("VarFileInfo\\Translation") << true << translation << 4u;
    QTest::newRow("keys in other case")
        << QByteArray("\\varfileinfo\\TRANSLATION") << true << translation << 4u;
    QTest::newRow("separator alone names the fixed part") << QByteArray("\\") << true << signature << 52u;
    QTest::newRow("empty path names the fixed part") << QByteArray("") << true << signature << 52u;
    // The length counts the terminator: seven characters and a zero byte make 8, and an empty text
    // has length 1.
    QTest::newRow("text entry in ANSI with terminator")
        << QByteArray("\\\\StringFileInfo\\\\040904E4\\\\FileVersion") << true << QByteArray("1.0.5.1\0", 8)
        << 8u;
    QTest::newRow("empty text entry")
        << QByteArray("\\StringFileInfo\\040904e4\\Comments") << true << QByteArray("\0", 1) << 1u;
    QTest::newRow("slash is no separator")
        << QByteArray("\\VarFileInfo/Translation") << false << QByteArray() << 0u;
    // With the next row this shows that a path step must match the whole key, neither shorter nor
    // longer.
    QTest::newRow("prefix of a key") << QByteArray("\\VarFileInfo\\Trans") << false << QByteArray() << 0u;
    QTest::newRow("key with a character more")
        << QByteArray("\\VarFileInfo\\Translations") << false << QByteArray() << 0u;
    QTest::newRow("below a leaf") << QByteArray("\\VarFileInfo\\Translation\\x") << false << QByteArray()
                                  << 0u;
    QTest::newRow("table of another language")
        << QByteArray("\\StringFileInfo\\040704E4\\FileVersion") << false << QByteArray() << 0u;
}

void VersionInfoTest::queryPath()
{
    QFETCH(QByteArray, path);
    QFETCH(bool, found);
    QFETCH(QByteArray, value);
    QFETCH(uint, length);

    const QByteArray block = toByteArray(programVersionBlock({1, 0, 5, 1}));
    // The buffer must have the size the API asks for, as loading into a smaller one is refused.
    std::vector<char> buffer(VersionApi::versionInfoSize(block));
    QVERIFY(!buffer.empty());
    QVERIFY(VersionApi::loadVersionInfo(block, buffer.data(), VersionApi::DWORD(buffer.size())));

    void *result = nullptr;
    VersionApi::UINT resultLength = 0;
    QCOMPARE(bool(VersionApi::VerQueryValueA(buffer.data(), path.constData(), &result, &resultLength)),
             found);
    // For a path that is not found, the result pointer and length are left unchecked.
    if (!found)
        return;
    const char *begin = static_cast<const char *>(result);
    // The result points into the loaded buffer and is no copy, so it is valid only while the
    // buffer lives. The range is checked before the bytes are read.
    QVERIFY(begin >= buffer.data() && begin + value.size() <= buffer.data() + buffer.size());
    // Compares as many bytes as the row gives, which for the fixed part is the signature alone;
    // resultLength is checked apart from that.
    QCOMPARE(QByteArray(begin, value.size()), value);
    QCOMPARE(resultLength, length);
}

void VersionInfoTest::smallBufferRefused()
{
    const QByteArray block = toByteArray(programVersionBlock({1, 0, 5, 1}));
    const VersionApi::DWORD size = VersionApi::versionInfoSize(block);
    // The filler makes a partial write visible: a refused load must leave the buffer as it was.
    std::vector<char> buffer(size, 'z');
    QVERIFY(!VersionApi::loadVersionInfo(block, buffer.data(), size - 1));
    QVERIFY(std::all_of(buffer.begin(), buffer.end(), [](char c) { return c == 'z'; }));
    QVERIFY(!VersionApi::loadVersionInfo(block, nullptr, size));
}

QTEST_GUILESS_MAIN(VersionInfoTest)
#include "versioninfo_test.moc"
