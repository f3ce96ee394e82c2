/*
 * Shows hour, minute and second as three rows of lamps, each row one binary number, with its
 * decimal value beside it. Lamp positions are worked out from the weights, so the rows line up bit
 * by bit. The constructor makes the three lamp groups first, then the captions and the pair of
 * pictures; UpdateStyle2 passes each group its whole value together with that shared pair.
 */
#include "styles/style2panel.h"

#include "styles/clock/encodings.h"

namespace {

constexpr int LampSize = 22;

// Equal weights stand in one column in all three rows, 26 pixels apart; weight 1 at the right.
constexpr QRect lampAt(int weight, int top)
{
    // Starts at the column of weight 1 and moves one column left per doubling: weight 8 takes
    // three steps, 142 - 78 = 64, and weight 32 takes five, to 12. The weight must be a power of
    // two; 3 would land on the column of 4.
    int left = 142;
    for (int w = 1; w < weight; w *= 2)
        left -= 26;
    return {left, top, LampSize, LampSize};
}

constexpr int HourTop = 16;
constexpr int MinuteTop = 48;
constexpr int SecondTop = 80;

// Five bits reach 31, enough for hour 23, so the column of weight 32 stays empty in this row.
const LampDesign HourLamps[] = {{"sbtHour16", lampAt(16, HourTop), 16},
                                {"sbtHour8", lampAt(8, HourTop), 8},
                                {"sbtHour4", lampAt(4, HourTop), 4},
                                {"sbtHour2", lampAt(2, HourTop), 2},
                                {"sbtHour1", lampAt(1, HourTop), 1}};
const LampDesign MinuteLamps[] = {
    {"sbtMinute32", lampAt(32, MinuteTop), 32}, {"sbtMinute16", lampAt(16, MinuteTop), 16},
    {"sbtMinute8", lampAt(8, MinuteTop), 8},    {"sbtMinute4", lampAt(4, MinuteTop), 4},
    {"sbtMinute2", lampAt(2, MinuteTop), 2},    {"sbtMinute1", lampAt(1, MinuteTop), 1}};
const LampDesign SecondLamps[] = {
    {"sbtSecond32", lampAt(32, SecondTop), 32}, {"sbtSecond16", lampAt(16, SecondTop), 16},
    {"sbtSecond8", lampAt(8, SecondTop), 8},    {"sbtSecond4", lampAt(4, SecondTop), 4},
    {"sbtSecond2", lampAt(2, SecondTop), 2},    {"sbtSecond1", lampAt(1, SecondTop), 1}};

// Clear of the lamps, whose rightmost column ends at 142 + 22 = 164.
constexpr int CaptionLeft = 176;
constexpr int CaptionHeight = 21;

} // namespace

Style2Panel::Style2Panel(QWidget *window)
    : StylePanel(window, "pnlSystem2Client",
                 QT_TRANSLATE_NOOP(
                     "StylePanel",
                     "Binary numbers: hour, minute and second each on a row of lamps, the highest bit at "
                     "the left"),
                 {16, 16, 237, 120}, Bevel::Lowered, QColor(181, 253, 206)),
      m_hourLamps(this, HourField, HourLamps), m_minuteLamps(this, MinuteField, MinuteLamps),
      m_secondLamps(this, SecondField, SecondLamps)
{
    const QFont captionFont = pixelFont(16, true);
    const QColor magenta(220, 39, 220);
    // Sizes the captions for two digits, as UpdateStyle2 writes them; the starting text "0" would
    // be too narrow a measure.
    const QString widest = QStringLiteral("00");
    lblSys2Hour = addCaption(this, "lblSys2Hour", QStringLiteral("0"), {CaptionLeft, HourTop}, CaptionHeight,
                             widest, captionFont, magenta);
    lblSys2Minutes = addCaption(this, "lblSys2Minutes", QStringLiteral("0"), {CaptionLeft, MinuteTop},
                                CaptionHeight, widest, captionFont, magenta);
    lblSys2Seconds = addCaption(this, "lblSys2Seconds", QStringLiteral("0"), {CaptionLeft, SecondTop},
                                CaptionHeight, widest, captionFont, magenta);
    for (QLabel *caption : {lblSys2Hour, lblSys2Minutes, lblSys2Seconds})
        addDecimalCaption(caption);

    m_lamp = {new LampPicture(this, "imgOn", {5, 8, 16, 16}, QStringLiteral(":/style2/imgOn.bmp")),
              new LampPicture(this, "imgOff", {5, 24, 16, 16}, QStringLiteral(":/style2/imgOff.bmp"))};
}

void Style2Panel::UpdateStyle2(int hour, int minute, int second)
{
    showTime(hour, minute, second);
    // The value goes in undivided, as the weights already split it: 37 lights 32, 4 and 1.
    m_secondLamps.show(second, m_lamp);
    m_minuteLamps.show(minute, m_lamp);
    m_hourLamps.show(hour, m_lamp);
    lblSys2Seconds->setText(TwoDigitText(decimalText(second)));
    lblSys2Minutes->setText(TwoDigitText(decimalText(minute)));
    lblSys2Hour->setText(TwoDigitText(decimalText(hour)));
}
