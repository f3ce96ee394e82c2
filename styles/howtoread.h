#pragma once

// How to read each notation, worked out on a given time: a few sentences per panel and the sum
// of every field, as the "How to read the clock" window shows them. Free of widgets; each panel
// type names its reading (styles/notations.h).

#include "styles/clock/clock.h"

#include <QString>
#include <QStringList>

// The weights of the lit lamps and their sum: "32 + 4 + 1 = 37", "0 (none lit)" for zero.
QString weightSum(int value, int highestWeight);

// How to read each notation at the time: a few sentences, then the sum of every field, a line each,
// in the order of ReadingLine.
QStringList readBcdColumns(const TimeOfDay &time);  // style 1
QStringList readBinaryRows(const TimeOfDay &time);  // style 2
QStringList readBinaryText(const TimeOfDay &time);  // style 3
QStringList readTwelveHours(const TimeOfDay &time); // style 4
QStringList readSymbolGrid(const TimeOfDay &time);  // style 5

// Where each line stands in every reading, so that a field's line is found by the field.
enum class ReadingLine { Sentences, Hours, Minutes, Seconds };
inline QString readingLine(const QStringList &reading, ReadingLine line)
{
    return reading.value(int(line));
}

// The lines as one paragraph, in which no sum breaks across lines.
QString readingParagraph(QStringList lines);
// What stands in the window while the clock shows no notation.
QString noNotationReading();
