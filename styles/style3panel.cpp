#include "styles/style3panel.h"

#include "styles/clock/encodings.h"
#include "styles/lamp.h"
#include "styles/styleface.h"

#include <QPaintDevice>
#include <QPainter>
#include <QProxyStyle>
#include <QStyleOption>

namespace {

// The fields' style: the application's own, except that a field's frame and background are
// drawn once and then copied, and a field paints all of its pixels. A field whose text changes
// then repaints alone, without the panel and window beneath it.
class FieldStyle : public QProxyStyle
{
public:
    using QProxyStyle::polish;

    void polish(QWidget *widget) override
    {
        QProxyStyle::polish(widget);
        widget->setAttribute(Qt::WA_OpaquePaintEvent);
    }

    void drawPrimitive(PrimitiveElement element, const QStyleOption *option, QPainter *painter,
                       const QWidget *widget) const override
    {
        if (element != PE_PanelLineEdit) {
            QProxyStyle::drawPrimitive(element, option, painter, widget);
            return;
        }
        const qreal ratio = painter->device()->devicePixelRatio();
        painter->drawPixmap(option->rect.topLeft(), styleFace(baseStyle(), element, *option, widget, ratio));
    }
};

// Rows on a 38-pixel pitch; each label stands 6 pixels lower than its field.
constexpr int FieldTops[] = {10, 48, 86};
constexpr int LabelOffset = 6;
constexpr int FieldLeft = 8;
constexpr int LabelLeft = 120;
constexpr int LabelHeight = 25;

QLineEdit *addBinaryField(QWidget *panel, const char *objectName, const LampField &meaning, int top,
                          const QFont &font, QStyle *style)
{
    auto *field = new QLineEdit(QStringLiteral("00000000"), panel);
    field->setStyle(style);
    field->setObjectName(QLatin1String(objectName));
    field->setAccessibleName(meaning.translatedSpoken());
    field->setToolTip(meaning.translatedCaption());
    field->setGeometry(FieldLeft, top, 96, 34);
    field->setFont(font);
    field->setAlignment(Qt::AlignCenter);
    field->setReadOnly(true);
    field->setEnabled(false);
    field->setFocusPolicy(Qt::NoFocus);
    return field;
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
    auto *fieldStyle = new FieldStyle;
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
