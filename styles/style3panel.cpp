#include "styles/style3panel.h"

#include "styles/clock/encodings.h"
#include "styles/textfield.h"

namespace {

// Rows on a 38-pixel pitch; each label stands 6 pixels lower than its field.
constexpr int FieldTops[] = {10, 48, 86};
constexpr int LabelOffset = 6;
constexpr int FieldLeft = 8;
constexpr int LabelLeft = 120;
constexpr int LabelHeight = 25;

QLineEdit *addBinaryField(QWidget *panel, const char *objectName, const LampField &meaning, int top,
                          const QFont &font, TextFieldStyle *style)
{
    return addTextField(panel, objectName, meaning, {FieldLeft, top, 96, 34}, QStringLiteral("00000000"),
                        font, style);
}

} // namespace

Style3Panel::Style3Panel(QWidget *window)
    : StylePanel(window, "pnlSystem3Client",
                 QT_TRANSLATE_NOOP("StylePanel",
                                   "Binary digits: hour, minute and second each as eight binary digits"),
                 {280, 24, 168, 128}, Bevel::Lowered)
{
    const QFont font = pixelFont(19);
    // Eight digits of a 19-pixel sans face are wider than the field's inner width; a slightly
    // tighter spacing keeps every digit in view.
    QFont fieldFont = font;
    fieldFont.setLetterSpacing(QFont::AbsoluteSpacing, -1.5);
    auto *fieldStyle = new TextFieldStyle;
    edtSys3Hours = addBinaryField(this, "edtSys3Hours", HourField, FieldTops[0], fieldFont, fieldStyle);
    edtSys3Minutes = addBinaryField(this, "edtSys3Minutes", MinuteField, FieldTops[1], fieldFont, fieldStyle);
    edtSys3Seconds = addBinaryField(this, "edtSys3Seconds", SecondField, FieldTops[2], fieldFont, fieldStyle);
    // Made the panel's child after the fields, so the panel deletes it after them.
    fieldStyle->setParent(this);

    const QString widest = QStringLiteral("00");
    lblSys3Hour = addCaption(this, "lblSys3Hour", QStringLiteral("0"),
                             {LabelLeft, FieldTops[0] + LabelOffset}, LabelHeight, widest, font);
    lblSys3Minutes = addCaption(this, "lblSys3Minutes", QStringLiteral("0"),
                                {LabelLeft, FieldTops[1] + LabelOffset}, LabelHeight, widest, font);
    lblSys3Seconds = addCaption(this, "lblSys3Seconds", QStringLiteral("0"),
                                {LabelLeft, FieldTops[2] + LabelOffset}, LabelHeight, widest, font);
    for (QLabel *caption : {lblSys3Hour, lblSys3Minutes, lblSys3Seconds})
        addDecimalCaption(caption);
}

void Style3Panel::UpdateStyle3(int hour, int minute, int second)
{
    showTime(hour, minute, second);
    lblSys3Seconds->setText(TwoDigitText(decimalText(second)));
    lblSys3Minutes->setText(TwoDigitText(decimalText(minute)));
    lblSys3Hour->setText(TwoDigitText(decimalText(hour)));
    edtSys3Hours->setText(ByteToBinText(hour));
    edtSys3Minutes->setText(ByteToBinText(minute));
    edtSys3Seconds->setText(ByteToBinText(second));
}
