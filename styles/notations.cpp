/*
 * Looks up the notation tables, by panel number for the reading texts and by style code for the
 * layout.
 */
#include "styles/notations.h"

QString howToReadPanel(int panel, const TimeOfDay &time)
{
    const PanelType *type = findPanelType(panel);
    return type ? readingParagraph(type->reading(time)) : QString();
}

QString howToRead(PanelSet panels, const TimeOfDay &time)
{
    QStringList paragraphs;
    // Goes by number, not along PanelTypes, so panel 4 is explained before 5.
    for (int panel = 1; panel <= PanelCount; ++panel) {
        if (panels & panelBit(panel))
            paragraphs << howToReadPanel(panel, time);
    }
    if (paragraphs.isEmpty())
        return noNotationReading();
    return paragraphs.join(QStringLiteral("\n\n"));
}

StyleLayout styleLayout(qint32 code, int percent)
{
    return layoutForStyle(findStyleCommand(StyleCommands, code), panelSizes(percent));
}

QSize styleClientSize(qint32 code, int percent)
{
    // Without a target, QSize() is -1 by -1, which isValid() rejects.
    return styleLayout(code, percent).target.value_or(QSize());
}
