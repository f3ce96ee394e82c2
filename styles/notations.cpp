#include "styles/notations.h"

QString howToReadPanel(int panel, const TimeOfDay &time)
{
    for (const PanelType &type : PanelTypes) {
        if (type.number == panel)
            return readingParagraph(type.reading(time));
    }
    return QString();
}

QString howToRead(PanelSet panels, const TimeOfDay &time)
{
    QStringList paragraphs;
    for (int panel = 1; panel <= PanelCount; ++panel) {
        if (panels & panelBit(panel))
            paragraphs << howToReadPanel(panel, time);
    }
    if (paragraphs.isEmpty())
        return noNotationReading();
    return paragraphs.join(QStringLiteral("\n\n"));
}

StyleLayout styleLayout(qint32 code)
{
    return layoutForStyle(findStyleCommand(StyleCommands, code), panelSizes());
}

QSize styleClientSize(qint32 code)
{
    return styleLayout(code).target.value_or(QSize());
}
