/*
 * Reads Qt's .ts translation files in one forward pass into a flat list of entries, which lookups
 * then scan by English source text. A context name holds for the messages after it until the next
 * name. Failures are returned in the catalogue's error text, and entries completed before an XML
 * error stay in the list.
 */
#include "tests/translations/catalogue.h"

#include <QDir>
#include <QFile>
#include <QXmlStreamReader>

QStringList Catalogue::translationsOf(const QString &source) const
{
    QStringList found;
    for (const CatalogueEntry &entry : entries) {
        if (entry.source == source)
            found << entry.translations;
    }
    return found;
}

Catalogue readCatalogue(const QString &path)
{
    Catalogue catalogue;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        catalogue.error = file.errorString();
        return catalogue;
    }
    QXmlStreamReader xml(&file);
    QString context;
    CatalogueEntry entry;
    bool numerus = false;
    while (!xml.atEnd()) {
        xml.readNext();
        // readElementText consumes its element's end tag, so a message is stored here once all its
        // children have been read.
        if (xml.isEndElement() && xml.name() == u"message")
            catalogue.entries << entry;
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"TS")
            catalogue.language = xml.attributes().value(QStringLiteral("language")).toString();
        else if (xml.name() == u"name")
            context = xml.readElementText();
        else if (xml.name() == u"message") {
            // Starting afresh matters for plural forms, which are appended and would otherwise
            // pile up from message to message.
            entry = {context, {}, {}, {}};
            numerus = xml.attributes().value(QStringLiteral("numerus")) == u"yes";
        } else if (xml.name() == u"source")
            entry.source = xml.readElementText();
        else if (xml.name() == u"translation") {
            entry.type = xml.attributes().value(QStringLiteral("type")).toString();
            // A plural translation holds child elements, on which readElementText would raise an
            // error; the loop goes on to read them one by one.
            if (!numerus)
                entry.translations = {xml.readElementText()};
        } else if (xml.name() == u"numerusform")
            entry.translations << xml.readElementText();
    }
    if (xml.hasError())
        catalogue.error = xml.errorString();
    return catalogue;
}

QString translatedText(const QString &language, const QString &english)
{
    if (language.isEmpty())
        return english;
    // Takes the first form of the first match; value(0) gives an empty string when there is none.
    return readCatalogue(QStringLiteral(ZENTIQ_TRANSLATIONS_DIR "/zentiq_%1.ts").arg(language))
        .translationsOf(english)
        .value(0);
}

QStringList translationLanguages(const QString &folder)
{
    QStringList languages;
    // Cuts after the first underscore only, then drops ".ts": "zentiq_pt_BR.ts" gives "pt_BR.ts",
    // then "pt_BR".
    for (const QString &file : QDir(folder.isEmpty() ? QStringLiteral(ZENTIQ_TRANSLATIONS_DIR) : folder)
                                   .entryList({QStringLiteral("zentiq_*.ts")}, QDir::Files, QDir::Name))
        languages << file.section(u'_', 1).chopped(3);
    return languages;
}
