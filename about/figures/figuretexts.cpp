#include "about/figures/figuretexts.h"

#include <QCoreApplication>
#include <QRegularExpression>

#include <cmath>

QString kilobytesText(quint64 bytes, const QLocale &locale)
{
    // Converted as unsigned, so counts of 2^63 and more stay positive.
    const double kilobytes = std::round(double(bytes) * 0.0009765625);
    QLocale grouping = locale;
    grouping.setNumberOptions(locale.numberOptions() & ~QLocale::OmitGroupSeparator);
    // At most 2^54 here, which quint64 holds exactly.
    //: A memory figure in kilobytes; %1 is the number, its digits grouped.
    return QCoreApplication::translate("MemoryFigures", "%1 KB")
        .arg(grouping.toString(qulonglong(kilobytes)));
}

QString memoryLoadText(quint32 load)
{
    //: The memory in use, as a percentage of the whole; %1 is the number.
    return QCoreApplication::translate("MemoryFigures", "%1 %").arg(load);
}

QUrl linkAddress(const QString &labelText)
{
    static const QRegularExpression scheme(QStringLiteral("^[A-Za-z][A-Za-z0-9+.-]*://"));
    const QString address = labelText + QLatin1Char('?') + ProgramName;
    return QUrl(labelText.contains(scheme) ? address : QStringLiteral("https://") + address);
}
