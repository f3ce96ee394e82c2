#include "styles/style2panel.h"

#include "styles/encodings.h"

#include <array>

namespace {

struct RowDesign
{
    int top;
    int highestWeight;
    std::array<const char *, 6> lampsFromHighest;
};

const RowDesign HourRow = {16, 16, {"sbtHour16", "sbtHour8", "sbtHour4", "sbtHour2", "sbtHour1", nullptr}};
const RowDesign MinuteRow = {
    48, 32, {"sbtMinute32", "sbtMinute16", "sbtMinute8", "sbtMinute4", "sbtMinute2", "sbtMinute1"}};
const RowDesign SecondRow = {
    80, 32, {"sbtSecond32", "sbtSecond16", "sbtSecond8", "sbtSecond4", "sbtSecond2", "sbtSecond1"}};

// Equal weights stand in one column in all three rows, 26 pixels apart; weight 1 at the right.
constexpr int ColumnOfWeight1 = 142;
constexpr int ColumnPitch = 26;
constexpr int LampSize = 22;
constexpr int CaptionLeft = 176;
constexpr int CaptionHeight = 21;

int columnLeft(int weight)
{
    int left = ColumnOfWeight1;
    for (int w = 1; w < weight; w *= 2)
        left -= ColumnPitch;
    return left;
}

} // namespace

Style2Panel::Style2Panel(QWidget *window)
    : StylePanel(window, "pnlSystem2Client", {16, 16, 237, 120}, Bevel::Lowered, QColor(181, 253, 206))
{
    auto buildRow = [this](const RowDesign &design) {
        Row row{design.highestWeight, {}};
        int weight = design.highestWeight;
        for (const char *name : design.lampsFromHighest) {
            if (!name)
                break;
            row.lampsFromHighest.push_back(
                new LampButton(this, name, {columnLeft(weight), design.top, LampSize, LampSize}));
            weight /= 2;
        }
        return row;
    };
    m_hourRow = buildRow(HourRow);
    m_minuteRow = buildRow(MinuteRow);
    m_secondRow = buildRow(SecondRow);

    const QFont captionFont = pixelFont(16, true);
    const QColor magenta(220, 39, 220);
    const QString widest = QStringLiteral("00");
    lblSys2Hour = addCaption(this, "lblSys2Hour", QStringLiteral("0"), {CaptionLeft, HourRow.top},
                             CaptionHeight, widest, captionFont, magenta);
    lblSys2Minutes = addCaption(this, "lblSys2Minutes", QStringLiteral("0"), {CaptionLeft, MinuteRow.top},
                                CaptionHeight, widest, captionFont, magenta);
    lblSys2Seconds = addCaption(this, "lblSys2Seconds", QStringLiteral("0"), {CaptionLeft, SecondRow.top},
                                CaptionHeight, widest, captionFont, magenta);

    imgOn = new LampPicture(this, "imgOn", {5, 8, 16, 16}, QStringLiteral(":/style2/imgOn.bmp"));
    imgOff = new LampPicture(this, "imgOff", {5, 24, 16, 16}, QStringLiteral(":/style2/imgOff.bmp"));
}

void Style2Panel::UpdateStyle2(int hour, int minute, int second)
{
    showBitsFromHighest(m_secondRow.lampsFromHighest, second, m_secondRow.weight, imgOn, imgOff);
    showBitsFromHighest(m_minuteRow.lampsFromHighest, minute, m_minuteRow.weight, imgOn, imgOff);
    showBitsFromHighest(m_hourRow.lampsFromHighest, hour, m_hourRow.weight, imgOn, imgOff);
    lblSys2Seconds->setText(TwoDigitText(decimalText(second)));
    lblSys2Minutes->setText(TwoDigitText(decimalText(minute)));
    lblSys2Hour->setText(TwoDigitText(decimalText(hour)));
}
