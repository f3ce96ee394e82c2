#pragma once

#include <QLocale>
#include <QString>
#include <QStringList>
#include <QTranslator>

#include <memory>
#include <vector>

// The program's texts in the user's language. Its English texts are the source texts, so English
// and every language without a translation of its own show them as they are. Where the program
// speaks the language, Qt's own texts (the buttons of standard dialogs, the command line's usage
// lines) come in the same language from Qt's translations.
class Translations
{
public:
    // For the first of the locale's languages (QLocale::uiLanguages) that the program speaks.
    explicit Translations(const QLocale &locale);

    // Into the application object that runs now; each new one needs them again.
    void install() const;
    // The loaded translation, as "de" or "pt_BR"; empty where the texts stay English.
    QString language() const;

private:
    QString m_language;
    std::vector<std::unique_ptr<QTranslator>> m_translators;
};

// The translation for a user who reads the languages in order ("pt-PT", "de"), out of those the
// program has ("de", "pt_BR"): for the first language that English or one of them serves, the
// one of the same region, else the one without a region, else one of another region written in
// the same script (Brazilian Portuguese for Portugal, Simplified Chinese for Singapore but not
// for Taiwan). Empty for English, which needs none, and where none serves.
QString chooseTranslation(const QStringList &uiLanguages, const QStringList &available);

// The translations built into the program, as "de", "pt_BR".
QStringList builtInTranslations();
