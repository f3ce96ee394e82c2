#include "translations/languages.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>

namespace {

// Where the build puts the compiled translations (translations/CMakeLists.txt).
const QString ResourceFolder = QStringLiteral(":/i18n");
const QString FilePrefix = QStringLiteral("zentiq_");

} // namespace

QString chooseTranslation(const QStringList &uiLanguages, const QStringList &available)
{
    for (const QString &uiLanguage : uiLanguages) {
        const QLocale wanted(uiLanguage);
        if (wanted.language() == QLocale::C)
            continue;
        if (wanted.language() == QLocale::English)
            return QString();
        QString sameScript;
        for (const QString &name : available) {
            const QLocale offered(name);
            if (offered.language() != wanted.language() || offered.script() != wanted.script())
                continue;
            if (offered.territory() == wanted.territory() || !name.contains(u'_'))
                return name;
            if (sameScript.isEmpty())
                sameScript = name;
        }
        if (!sameScript.isEmpty())
            return sameScript;
    }
    return QString();
}

QStringList builtInTranslations()
{
    // Matched by hand: a name filter would compile a regular expression, and with it load and
    // touch half a megabyte of PCRE at every start.
    const QString suffix = QStringLiteral(".qm");
    QStringList names;
    for (const QString &file : QDir(ResourceFolder).entryList(QDir::Files, QDir::Name)) {
        if (file.startsWith(FilePrefix) && file.endsWith(suffix))
            names << file.mid(FilePrefix.size()).chopped(suffix.size());
    }
    return names;
}

Translations::Translations(const QLocale &locale)
{
    const QString chosen = chooseTranslation(locale.uiLanguages(), builtInTranslations());
    if (chosen.isEmpty())
        return;
    auto own = std::make_unique<QTranslator>();
    if (!own->load(FilePrefix + chosen, ResourceFolder))
        return;
    m_language = chosen;
    m_translators.push_back(std::move(own));
    // A Windows program has no Qt installed beside it and carries Qt's translations itself.
    for (const QString &folder : {ResourceFolder, QLibraryInfo::path(QLibraryInfo::TranslationsPath)}) {
        auto qt = std::make_unique<QTranslator>();
        if (qt->load(QLocale(chosen), QStringLiteral("qtbase"), QStringLiteral("_"), folder)) {
            m_translators.push_back(std::move(qt));
            break;
        }
    }
}

void Translations::install() const
{
    for (const auto &translator : m_translators)
        QCoreApplication::installTranslator(translator.get());
}

QString Translations::language() const
{
    return m_language;
}
