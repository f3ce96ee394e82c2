/*
 * Lays out and refreshes a panel on which each decimal digit of the time has its own column of
 * lamps. Constant tables hold the positions, the weights and the function that picks a column's
 * digit; the constructor turns each column's row into a caption and a lamp group, kept together in
 * m_columns. UpdateStyle1 then only walks m_columns, so a column is changed in the tables and not
 * in the update code. The on and off pictures are shared by the columns and handed to each group
 * as it draws.
 */
#include "styles/style1panel.h"

#include "styles/clock/encodings.h"

namespace {

constexpr int LampSize = 20;

constexpr QRect lampAt(int left, int top)
{
    return {left, top, LampSize, LampSize};
}

// Each column's lamps from weight 1 at the bottom upwards.
const LampDesign SecondOnes[] = {{"rbtSecond21", lampAt(160, 88), 1},
                                 {"rbtSecond22", lampAt(160, 64), 2},
                                 {"rbtSecond24", lampAt(160, 40), 4},
                                 {"rbtSecond28", lampAt(160, 16), 8}};
// A tens digit of seconds or minutes is at most 5, so weights 4, 2 and 1 are enough.
const LampDesign SecondTens[] = {{"rbtSecond11", lampAt(136, 88), 1},
                                 {"rbtSecond12", lampAt(136, 64), 2},
                                 {"rbtSecond14", lampAt(136, 40), 4}};
const LampDesign MinuteOnes[] = {{"rbtMinute21", lampAt(104, 88), 1},
                                 {"rbtMinute22", lampAt(104, 64), 2},
                                 {"rbtMinute24", lampAt(104, 40), 4},
                                 {"rbtMinute28", lampAt(104, 16), 8}};
const LampDesign MinuteTens[] = {{"rbtMinute11", lampAt(80, 88), 1},
                                 {"rbtMinute12", lampAt(80, 64), 2},
                                 {"rbtMinute14", lampAt(80, 40), 4}};
const LampDesign HourOnes[] = {{"rbtHour21", lampAt(48, 88), 1},
                               {"rbtHour22", lampAt(48, 64), 2},
                               {"rbtHour24", lampAt(48, 40), 4},
                               {"rbtHour28", lampAt(48, 16), 8}};
// Hours end at 23, so this digit is at most 2 and two lamps hold it.
const LampDesign HourTens[] = {{"rbtHour11", lampAt(24, 88), 1}, {"rbtHour12", lampAt(24, 64), 2}};

struct ColumnDesign
{
    // Takes the whole time although each column reads one part of it, so that one pointer type
    // fits every row. The lambdas must capture nothing to convert to it.
    int (*digitOf)(int hour, int minute, int second);
    const char *caption;
    // Has to equal the left passed to lampAt for the same column, or the digit no longer stands
    // beneath its lamps.
    int left;
    const LampField &field;
    std::span<const LampDesign> lamps;
};

// In drawing order.
const ColumnDesign Columns[] = {
    {[](int, int, int s) { return splitDigits(s).ones; }, "lblSecond2", 160, SecondOnesField, SecondOnes},
    {[](int, int, int s) { return splitDigits(s).tens; }, "lblSecond1", 136, SecondTensField, SecondTens},
    {[](int, int m, int) { return splitDigits(m).ones; }, "lblMinute2", 104, MinuteOnesField, MinuteOnes},
    {[](int, int m, int) { return splitDigits(m).tens; }, "lblMinute1", 80, MinuteTensField, MinuteTens},
    {[](int h, int, int) { return splitDigits(h).ones; }, "lblHour2", 48, HourOnesField, HourOnes},
    {[](int h, int, int) { return splitDigits(h).tens; }, "lblHour1", 24, HourTensField, HourTens},
};

constexpr int CaptionTop = 128;
constexpr int CaptionHeight = 30;

struct FixedCaption
{
    const char *name;
    const char *text;
    QPoint topLeft;
};

// Columns of one pair are 24 pixels apart, but neighbouring pairs are 32 apart; the colons go into
// these wider gaps.
const FixedCaption Colons[] = {{"lblDeli1", ":", {66, CaptionTop}}, {"lblDeli2", ":", {124, CaptionTop}}};
// The tops keep the lamps' 24-pixel pitch, 6 pixels above each lamp, which lines up the centres:
// 10 + 15 = 25 for the label of weight 8, 16 + 10 = 26 for its lamp.
const FixedCaption Weights[] = {{"lblSys1Pot8", "8", {192, 10}},
                                {"lblSys1Pot4", "4", {192, 34}},
                                {"lblSys1Pot2", "2", {192, 58}},
                                {"lblSys1Pot1", "1", {192, 82}}};

} // namespace

Style1Panel::Style1Panel(QWidget *window)
    : StylePanel(
          window, "pnlSystem1Client",
          QT_TRANSLATE_NOOP("StylePanel",
                            "Binary-coded decimal: each digit of the time in binary on a column of lamps "
                            "worth 8, 4, 2 and 1 from the top"),
          {472, 16, 237, 168}, Bevel::Lowered, Qt::black)
{
    const QFont digitFont = pixelFont(21);
    const QColor lime(0, 255, 0);
    const QColor silver(192, 192, 192);

    for (const ColumnDesign &design : Columns) {
        QLabel *caption = addCaption(this, design.caption, QStringLiteral("0"), {design.left, CaptionTop},
                                     CaptionHeight, QStringLiteral("0"), digitFont, lime);
        addDecimalCaption(caption);
        m_columns.push_back({design.digitOf, caption, LampGroup(this, design.field, design.lamps)});
    }
    // The colons belong to the digits' decimal time, and go with them.
    for (const FixedCaption &colon : Colons)
        addDecimalCaption(addCaption(this, colon.name, QLatin1String(colon.text), colon.topLeft,
                                     CaptionHeight, QLatin1String(colon.text), digitFont, lime));
    // Not added as decimal captions, since they name the lamp rows and are no part of the time.
    for (const FixedCaption &weight : Weights)
        addCaption(this, weight.name, QLatin1String(weight.text), weight.topLeft, CaptionHeight,
                   QLatin1String(weight.text), pixelFont(21, true), silver);

    m_lamp = {new LampPicture(this, "imgLEDOn", {8, 8, 20, 20}, QStringLiteral(":/style1/imgLEDOn.bmp")),
              new LampPicture(this, "imgLEDOff", {8, 32, 20, 20}, QStringLiteral(":/style1/imgLEDOff.bmp"))};
}

void Style1Panel::UpdateStyle1(int hour, int minute, int second)
{
    showTime(hour, minute, second);
    for (const DigitColumn &column : m_columns) {
        // At minute 47 the tens column gets 4 and lights weight 4 alone, while the ones column
        // gets 7 and lights 4, 2 and 1.
        const int digit = column.digitOf(hour, minute, second);
        column.caption->setText(decimalText(digit));
        column.lamps.show(digit, m_lamp);
    }
}
