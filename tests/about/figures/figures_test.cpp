// The About dialog's figures and link, without the dialog.
#include "about/figures/figuretexts.h"
#include "about/figures/memorystatus.h"

#include <QTest>

// Feeds four free functions, kilobytesText, memoryLoadText, memoryStatusFromMeminfo and
// linkAddress, with fixed input, one table for each. They take what they need as arguments, so no
// row depends on the machine's memory or locale.
class FiguresTest : public QObject
{
    Q_OBJECT

private slots:
    void kilobytes_data();
    void kilobytes();
    void memoryLoad_data();
    void memoryLoad();
    void meminfo_data();
    void meminfo();
    void linkAddress_data();
    void linkAddress();
};

void FiguresTest::kilobytes_data()
{
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<quint64>("bytes");
    QTest::addColumn<QString>("expected");

    const QLocale us(QLocale::English, QLocale::UnitedStates);
    QTest::newRow("8 GiB, comma") << us << quint64(8589934592) << "8,388,608 KB";
    QTest::newRow("8 GiB, period") << QLocale(QLocale::German, QLocale::Germany) << quint64(8589934592)
                                   << "8.388.608 KB";
    QTest::newRow("zero") << us << quint64(0) << "0 KB";
    // With the next row this pins the rounding to the nearest KB, halves upwards: 511 / 1024 is
    // just under one half, 512 / 1024 is exactly one half.
    QTest::newRow("511 bytes round down") << us << quint64(511) << "0 KB";
    QTest::newRow("512 bytes round up") << us << quint64(512) << "1 KB";
    QTest::newRow("1023 bytes round up") << us << quint64(1023) << "1 KB";
    QTest::newRow("one thousand, grouped") << us << quint64(1024000) << "1,000 KB";
    // 2^64 - 1 bytes round up to 2^54 KB. Adding 512 before dividing would wrap around in 64 bits
    // and give 0, and a signed conversion would give a negative number.
    QTest::newRow("2^64 - 1 stays positive") << us << ~quint64(0) << "18,014,398,509,481,984 KB";
    // QLocale::c() leaves out group separators by default, so the function has to ask for them
    // itself.
    QTest::newRow("C locale still groups") << QLocale::c() << quint64(1024000) << "1,000 KB";
}

void FiguresTest::kilobytes()
{
    QFETCH(QLocale, locale);
    QFETCH(quint64, bytes);
    QFETCH(QString, expected);

    QCOMPARE(kilobytesText(bytes, locale), expected);
}

void FiguresTest::meminfo_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<quint32>("load");
    QTest::addColumn<quint64>("total");
    QTest::addColumn<quint64>("available");

    // In use are 8388608 - 2097152 = 6291456 kB, which is 75 % of the total. MemFree must not be
    // used: 100000 kB free would give 99 %. The byte counts are the kB figures times 1024.
    QTest::newRow("typical") << QByteArray("MemTotal:        8388608 kB\nMemFree:          100000 kB\n"
                                           "MemAvailable:    2097152 kB\nBuffers:  1 kB\n")
                             << 75u << quint64(8589934592) << quint64(2147483648);
    QTest::newRow("two thirds in use rounds to 67")
        << QByteArray("MemTotal: 3 kB\nMemAvailable: 1 kB\n") << 67u << quint64(3072) << quint64(1024);
    // An unsigned 1 - 2 would wrap to a huge load; the load is 0 instead, while both amounts are
    // kept as read.
    QTest::newRow("more available than total")
        << QByteArray("MemTotal: 1 kB\nMemAvailable: 2 kB\n") << 0u << quint64(1024) << quint64(2048);
    // If one of the two needed lines is absent or unreadable, the whole status is zero: the valid
    // MemTotal is dropped too, and MemFree does not stand in.
    QTest::newRow("no MemAvailable") << QByteArray("MemTotal: 3 kB\nMemFree: 1 kB\n") << 0u << quint64(0)
                                     << quint64(0);
    QTest::newRow("not a number") << QByteArray("MemTotal: lots kB\nMemAvailable: 1 kB\n") << 0u << quint64(0)
                                  << quint64(0);
    QTest::newRow("empty") << QByteArray() << 0u << quint64(0) << quint64(0);
}

void FiguresTest::meminfo()
{
    QFETCH(QByteArray, text);
    QFETCH(quint32, load);
    QFETCH(quint64, total);
    QFETCH(quint64, available);

    const MemoryStatus status = memoryStatusFromMeminfo(text);
    QCOMPARE(status.load, load);
    QCOMPARE(status.totalPhys, total);
    QCOMPARE(status.availPhys, available);
}

void FiguresTest::memoryLoad_data()
{
    QTest::addColumn<quint32>("load");
    QTest::addColumn<QString>("expected");

    QTest::newRow("idle") << 0u << "0 %";
    QTest::newRow("typical") << 37u << "37 %";
    QTest::newRow("full") << 100u << "100 %";
}

void FiguresTest::memoryLoad()
{
    QFETCH(quint32, load);
    QFETCH(QString, expected);

    QCOMPARE(memoryLoadText(load), expected);
}

void FiguresTest::linkAddress_data()
{
    QTest::addColumn<QString>("labelText");
    QTest::addColumn<QString>("expected");

    QTest::newRow("host without scheme") << "zentiq.example"
                                         << "https://zentiq.example?Zentiq";
    QTest::newRow("scheme kept") << "http://zentiq.example"
                                 << "http://zentiq.example?Zentiq";
    QTest::newRow("text holding a ? still gets one") << "https://www.zentiq.example/start?lang=en"
                                                     << "https://www.zentiq.example/start?lang=en?Zentiq";
    QTest::newRow("a colon is no scheme") << "zentiq.example:8080"
                                          << "https://zentiq.example:8080?Zentiq";
}

void FiguresTest::linkAddress()
{
    QFETCH(QString, labelText);
    QFETCH(QString, expected);

    // The leading :: is needed because the slot of the same name hides the free function inside
    // the class.
    QCOMPARE(::linkAddress(labelText).toString(), expected);
}

// Runs on a QCoreApplication, so the test needs no display.
QTEST_GUILESS_MAIN(FiguresTest)
#include "figures_test.moc"
