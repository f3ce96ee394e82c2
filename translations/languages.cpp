#include "translations/languages.h"

#include <QCoreApplication>
#include <QLibraryInfo>

namespace {

// Where the build puts the compiled translations (translations/CMakeLists.txt).
const QString ResourceFolder = QStringLiteral(":/i18n");

} // namespace

Translations::Translations(const QLocale &locale)
{
    auto own = std::make_unique<QTranslator>();
    if (!own->load(locale, QStringLiteral("zentiq"), QStringLiteral("_"), ResourceFolder))
        return;
    const QLocale language(own->language());
    m_translators.push_back(std::move(own));
    // A Windows program has no Qt installed beside it and carries Qt's translations itself.
    for (const QString &folder : {ResourceFolder, QLibraryInfo::path(QLibraryInfo::TranslationsPath)}) {
        auto qt = std::make_unique<QTranslator>();
        if (qt->load(language, QStringLiteral("qtbase"), QStringLiteral("_"), folder)) {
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
    return m_translators.empty() ? QString()
                                 : QLocale(m_translators.front()->language()).name().section(u'_', 0, 0);
}
