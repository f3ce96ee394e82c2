// The translation files against the sources: every text of the program is in every file, and
// every entry of every file is translated, with the placeholders of its English text.

#include "tests/translations/catalogue.h"

#include <QDir>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Lets scripts/update-translations write updated copies of the translation files into a temporary
// folder once per run, then holds each committed file against its copy: first for texts that have
// no translation yet, then byte by byte. A second check needs only the committed files and gathers
// the faults of their entries. Both get one row per file name from the same folder listing, so a
// further language is covered as soon as its file is there. When the preparation fails, Qt Test
// runs neither check.
const QString TranslationsFolder = QStringLiteral(ZENTIQ_SOURCE_DIR "/translations");

QStringList translationFiles()
{
    return QDir(TranslationsFolder).entryList({QStringLiteral("zentiq_*.ts")}, QDir::Files, QDir::Name);
}

// "%1", "%2", ... and "%n" in a text, each once, sorted.
QStringList placeholders(const QString &text)
{
    // One character after the percent sign counts, so "%10" is read as "%1".
    static const QRegularExpression placeholder(QStringLiteral("%[1-9n]"));
    QStringList found;
    for (const QRegularExpressionMatch &match : placeholder.globalMatch(text))
        found << match.captured();
    // A translation may reorder or repeat placeholders: "%2 of %1, %1" gives %2, %1, %1 and ends
    // as %1, %2, the same as "%1: %2".
    found.removeDuplicates();
    found.sort();
    return found;
}

} // namespace

class TranslationsTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void everySourceTextIsInTheFile_data();
    void everySourceTextIsInTheFile();
    void everyEntryIsTranslated_data();
    void everyEntryIsTranslated();

private:
    QTemporaryDir m_updated; // copies of the files, updated from the sources
};

void TranslationsTest::initTestCase()
{
    // A wrong folder lists no files; without this stop the checks would have no rows to fail on.
    QVERIFY2(translationFiles().size() >= 3, "the German, French and Spanish files are missing");
    QVERIFY(m_updated.isValid());
    QProcess update;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // The process environment set below replaces the inherited one, so the variable is added to a
    // copy of the system's and PATH survives.
    env.insert(QStringLiteral("LUPDATE"), QStringLiteral(ZENTIQ_LUPDATE));
    update.setProcessEnvironment(env);
    // readAll() returns standard output only; merging brings the script's error messages into the
    // failure text below.
    update.setProcessChannelMode(QProcess::MergedChannels);
    update.start(QStringLiteral(ZENTIQ_SOURCE_DIR "/scripts/update-translations"),
                 {QStringLiteral("--into"), m_updated.path()});
    // Also false when the script could not be started at all.
    QVERIFY2(update.waitForFinished(60000), "lupdate did not end");
    // After a crash the exit code means nothing, so the exit status is asked first.
    QVERIFY2(update.exitStatus() == QProcess::NormalExit && update.exitCode() == 0,
             update.readAll().constData());
}

void TranslationsTest::everySourceTextIsInTheFile_data()
{
    QTest::addColumn<QString>("file");
    for (const QString &file : translationFiles())
        QTest::newRow(qPrintable(file)) << file;
}

void TranslationsTest::everySourceTextIsInTheFile()
{
    QFETCH(QString, file);
    const Catalogue committed = readCatalogue(TranslationsFolder + QLatin1Char('/') + file);
    const Catalogue updated = readCatalogue(m_updated.filePath(file));
    QVERIFY2(committed.error.isEmpty(), qPrintable(committed.error));
    QVERIFY2(updated.error.isEmpty(), qPrintable(updated.error));
    QStringList missing;
    for (const CatalogueEntry &entry : updated.entries) {
        // Joining covers plural entries, which hold several forms: one filled form is enough not
        // to be listed here. Unfinished entries that have some text are left to
        // everyEntryIsTranslated().
        if (entry.type == u"unfinished" && entry.translations.join(QString()).isEmpty())
            missing << entry.context + QStringLiteral(": ") + entry.source;
    }
    QVERIFY2(missing.isEmpty(), qPrintable(QStringLiteral("texts of the sources missing in %1 (run "
                                                          "scripts/update-translations and translate "
                                                          "them):\n")
                                               .arg(file) +
                                           missing.join(u'\n')));
    // Texts that the sources no longer have are dropped from the copy.
    QCOMPARE(updated.entries.size(), committed.entries.size());
    // Entries can agree in number while the files differ, for instance in order or white space, so
    // the raw bytes are compared too.
    QByteArray committedText, updatedText;
    for (const auto &[path, text] : {std::pair{TranslationsFolder + QLatin1Char('/') + file, &committedText},
                                     std::pair{m_updated.filePath(file), &updatedText}}) {
        QFile read(path);
        QVERIFY(read.open(QIODevice::ReadOnly));
        *text = read.readAll();
    }
    QVERIFY2(committedText == updatedText,
             "the file differs from what scripts/update-translations makes of it");
}

void TranslationsTest::everyEntryIsTranslated_data()
{
    everySourceTextIsInTheFile_data();
}

void TranslationsTest::everyEntryIsTranslated()
{
    QFETCH(QString, file);
    const Catalogue catalogue = readCatalogue(TranslationsFolder + QLatin1Char('/') + file);
    QVERIFY2(catalogue.error.isEmpty(), qPrintable(catalogue.error));
    // A file without entries would pass the loop below with no fault found.
    QVERIFY(!catalogue.entries.isEmpty());
    QStringList faults;
    for (const CatalogueEntry &entry : catalogue.entries) {
        const QString where = entry.context + QStringLiteral(": ") + entry.source;
        // A finished entry has no type. Faults are collected instead of failing at once, so one
        // run names them all.
        if (!entry.type.isEmpty())
            faults << QStringLiteral("%1 entry: %2").arg(entry.type, where);
        if (entry.translations.isEmpty())
            faults << QStringLiteral("no translation: %1").arg(where);
        // Each plural form is held to the source on its own: for "%n files", a singular form that
        // spells out the number and drops "%n" is a fault.
        for (const QString &translation : entry.translations) {
            if (translation.trimmed().isEmpty())
                faults << QStringLiteral("empty translation: %1").arg(where);
            else if (placeholders(translation) != placeholders(entry.source))
                faults << QStringLiteral("placeholders differ: %1 -> %2").arg(where, translation);
        }
    }
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u'\n')));
}

QTEST_GUILESS_MAIN(TranslationsTest)
#include "translations_test.moc"
