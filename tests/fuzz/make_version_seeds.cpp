// Writes the crafted seeds of the version_block fuzzer: file images and bare blocks for each kind
// of block the lookup tests read.
//   make_version_seeds <folder>

#include "about/version/versionblock.h"
#include "tests/about/version/versionfixtures.h"

#include <QDir>
#include <QFile>

#include <cstdio>

// Builds every seed in memory first, then writes each to its own file in the folder given as the
// only argument. Returns 2 for a wrong argument count, 1 at the first file that fails, leaving
// those already written.
int main(int argc, char *argv[])
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <folder>\n", argv[0]);
        return 2;
    }
    const QDir folder(QFile::decodeName(argv[1]));
    // A string table's name is its translation's two numbers as eight hex digits: {0x0409, 0x04E4}
    // gives "040904E4".
    const Translation us{0x0409, 0x04E4};
    const std::vector<std::string> texts{"Company",    "Description",  "1.2.3.4", "internal",
                                         "(c) holder", "original.exe", "Product", "1.2"};
    std::vector<VersionNode> withoutProduct = eightEntries(texts);
    // Index 7 must exist, so this relies on eightEntries returning at least eight nodes.
    withoutProduct.erase(withoutProduct.begin() + 7);
    std::vector<VersionNode> wide = eightEntries(texts);
    // The euro sign and the omega lie outside Latin-1, so this value does not survive a reader
    // that keeps one Latin-1 byte per character.
    wide[1] = versionText("CompanyName", u"\u20AC caf\u00E9 \u03A9");

    // One block goes out bare and in two ELF images, so those three seeds differ only in their
    // wrapping.
    const VersionBytes program = programVersionBlock({1, 0, 5, 1});
    const struct
    {
        const char *name;
        QByteArray bytes;
    } seeds[] = {
        {"program-block.bin", toByteArray(program)},
        {"program-elf64.elf", elfImage(toByteArray(program))},
        {"program-elf32be.elf", elfImage(toByteArray(program), ElfKind::Big32)},
        {"neutral-000004B0.elf",
         elfImage(toByteArray(craftedBlock({{0, 0x04B0}}, "000004B0", eightEntries(texts))))},
        {"second-translation.bin",
         toByteArray(craftedBlock({us, {0x0407, 0x04E4}}, "040704E4", eightEntries(texts)))},
        {"no-product-name.bin", toByteArray(craftedBlock({us}, "040904E4", withoutProduct))},
        {"long-value.bin",
         toByteArray(craftedBlock({us}, "040904E4", eightEntries({std::string(300, 'x')})))},
        {"no-varfileinfo.bin", toByteArray(craftedBlock({}, "040904E4", eightEntries(texts), false))},
        {"wide-text.bin", toByteArray(craftedBlock({us}, "040904e4", wide))},
    };
    for (const auto &seed : seeds) {
        QFile file(folder.filePath(QLatin1String(seed.name)));
        // Opening truncates an older seed but creates no missing folder; comparing sizes catches
        // both a short write and the -1 of a failed one.
        if (!file.open(QIODevice::WriteOnly) || file.write(seed.bytes) != seed.bytes.size()) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(file.fileName()));
            return 1;
        }
    }
    return 0;
}
