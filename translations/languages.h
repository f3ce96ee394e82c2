#pragma once

#include <QLocale>
#include <QString>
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
    // For the first of the locale's languages (QLocale::uiLanguages) that has a translation.
    explicit Translations(const QLocale &locale);

    // Into the application object that runs now; each new one needs them again.
    void install() const;
    // The language of the loaded translation, as "de"; empty where the texts stay English.
    QString language() const;

private:
    std::vector<std::unique_ptr<QTranslator>> m_translators;
};
