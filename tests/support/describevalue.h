#pragma once

#include <QColor>
#include <QString>

// A setting's value as a test names it in a row or an expectation: "on", "7", "#1a2b3c", "none"
// for no colour, a text in quotes.
inline QString describe(bool on)
{
    return on ? QStringLiteral("on") : QStringLiteral("off");
}
inline QString describe(qint32 value)
{
    return QString::number(value);
}
inline QString describe(const QColor &colour)
{
    return colour.isValid() ? colour.name() : QStringLiteral("none");
}
inline QString describe(const QString &text)
{
    return u'"' + text + u'"';
}
