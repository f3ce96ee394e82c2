#pragma once

#include <QList>
#include <QString>

// One translation file (.ts) as the tests read it.
struct CatalogueEntry
{
    QString context;
    QString source;
    // The translation; for a text that depends on a number (%n), one form for each plural
    // form of the language.
    QStringList translations;
    QString type; // "" for a finished entry; "unfinished", "vanished", "obsolete"
};

struct Catalogue
{
    QString language; // the file's language attribute, as "de_DE"
    QList<CatalogueEntry> entries;
    QString error; // why the file could not be read; empty when it was

    // The translations of an English text in any context; empty when no entry has that source.
    QStringList translationsOf(const QString &source) const;
};

Catalogue readCatalogue(const QString &path);

// The English text as the translation file of the source tree for the language ("de", "pt_BR")
// has it; the English text itself for an empty language, and empty where the file has none.
QString translatedText(const QString &language, const QString &english);

// The languages of the translation files in the folder, as "de", "pt_BR"; by default the source
// tree's.
QStringList translationLanguages(const QString &folder = QString());
