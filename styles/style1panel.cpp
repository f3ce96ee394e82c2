#include "styles/style1panel.h"

#include "styles/encodings.h"

#include <array>

namespace {

struct ColumnDesign
{
    int (*digitOf)(int hour, int minute, int second);
    const char *caption;
    int left;
    std::array<const char *, 4> lampsFromWeight1; // nullptr where a tens column is short
};

// Drawing order; each column's lamps from weight 1 upwards.
const ColumnDesign Columns[] = {
    {[](int, int, int s) { return splitDigits(s).ones; },
     "lblSecond2",
     160,
     {"rbtSecond21", "rbtSecond22", "rbtSecond24", "rbtSecond28"}},
    {[](int, int, int s) { return splitDigits(s).tens; },
     "lblSecond1",
     136,
     {"rbtSecond11", "rbtSecond12", "rbtSecond14", nullptr}},
    {[](int, int m, int) { return splitDigits(m).ones; },
     "lblMinute2",
     104,
     {"rbtMinute21", "rbtMinute22", "rbtMinute24", "rbtMinute28"}},
    {[](int, int m, int) { return splitDigits(m).tens; },
     "lblMinute1",
     80,
     {"rbtMinute11", "rbtMinute12", "rbtMinute14", nullptr}},
    {[](int h, int, int) { return splitDigits(h).ones; },
     "lblHour2",
     48,
     {"rbtHour21", "rbtHour22", "rbtHour24", "rbtHour28"}},
    {[](int h, int, int) { return splitDigits(h).tens; },
     "lblHour1",
     24,
     {"rbtHour11", "rbtHour12", nullptr, nullptr}},
};

// Row tops for the weights 1, 2, 4, 8.
constexpr std::array<int, 4> RowTops = {88, 64, 40, 16};
constexpr int LampSize = 20;
constexpr int CaptionTop = 128;
constexpr int CaptionHeight = 30;

struct FixedCaption
{
    const char *name;
    const char *text;
    QPoint topLeft;
};

const FixedCaption Colons[] = {{"lblDeli1", ":", {66, CaptionTop}}, {"lblDeli2", ":", {124, CaptionTop}}};
const FixedCaption Weights[] = {{"lblSys1Pot8", "8", {192, 10}},
                                {"lblSys1Pot4", "4", {192, 34}},
                                {"lblSys1Pot2", "2", {192, 58}},
                                {"lblSys1Pot1", "1", {192, 82}}};

} // namespace

Style1Panel::Style1Panel(QWidget *window)
    : StylePanel(window, "pnlSystem1Client", {472, 16, 237, 168}, Bevel::Lowered, Qt::black)
{
    const QFont digitFont = pixelFont(21);
    const QColor lime(0, 255, 0);
    const QColor silver(192, 192, 192);

    for (const ColumnDesign &design : Columns) {
        DigitColumn column{design.digitOf, nullptr, {}};
        column.caption = addCaption(this, design.caption, QStringLiteral("0"), {design.left, CaptionTop},
                                    CaptionHeight, QStringLiteral("0"), digitFont, lime);
        for (int bit = 0; bit < 4 && design.lampsFromWeight1[bit]; ++bit)
            column.lampsFromWeight1.push_back(new LampButton(
                this, design.lampsFromWeight1[bit], {design.left, RowTops[bit], LampSize, LampSize}));
        m_columns.push_back(std::move(column));
    }
    for (const FixedCaption &colon : Colons)
        addCaption(this, colon.name, QLatin1String(colon.text), colon.topLeft, CaptionHeight,
                   QLatin1String(colon.text), digitFont, lime);
    for (const FixedCaption &weight : Weights)
        addCaption(this, weight.name, QLatin1String(weight.text), weight.topLeft, CaptionHeight,
                   QLatin1String(weight.text), pixelFont(21, true), silver);

    imgLEDOn = new LampPicture(this, "imgLEDOn", {8, 8, 20, 20}, QStringLiteral(":/style1/imgLEDOn.bmp"));
    imgLEDOff = new LampPicture(this, "imgLEDOff", {8, 32, 20, 20}, QStringLiteral(":/style1/imgLEDOff.bmp"));
}

void Style1Panel::UpdateStyle1(int hour, int minute, int second)
{
    for (const DigitColumn &column : m_columns) {
        const int digit = column.digitOf(hour, minute, second);
        column.caption->setText(decimalText(digit));
        int weight = 1;
        for (LampButton *lamp : column.lampsFromWeight1) {
            showBit(lamp, digit, weight, imgLEDOn, imgLEDOff);
            weight *= 2;
        }
    }
}
