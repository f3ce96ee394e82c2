/*
 * Draws the frame and background of text fields from the shared faces and makes the fields
 * themselves. Setting the style on a field leads Qt to call polish, and each later repaint of its
 * panel goes through drawPrimitive, which copies a stored face.
 */
#include "styles/textfield.h"

#include "layout/clocksize.h"
#include "styles/panel.h"
#include "styles/styleface.h"

#include <QPaintDevice>
#include <QPainter>
#include <QStyleOption>

void TextFieldStyle::polish(QWidget *widget)
{
    QProxyStyle::polish(widget);
    // Qt no longer paints what lies beneath the field, which relies on styleFace filling the whole
    // pixmap.
    widget->setAttribute(Qt::WA_OpaquePaintEvent);
}

void TextFieldStyle::drawPrimitive(PrimitiveElement element, const QStyleOption *option, QPainter *painter,
                                   const QWidget *widget) const
{
    if (element != PE_PanelLineEdit) {
        QProxyStyle::drawPrimitive(element, option, painter, widget);
        return;
    }
    const qreal ratio = painter->device()->devicePixelRatio();
    const QSize shown = option->rect.size();
    const auto *frame = qstyleoption_cast<const QStyleOptionFrame *>(option);
    if (!frame) {
        // The face is drawn by the base style: passing this style would lead back into this method
        // without end.
        painter->drawPixmap(option->rect.topLeft(),
                            styleFace(baseStyle(), element, *option, widget, ratio, shown));
        return;
    }
    // The frame as designed, drawn larger or smaller with its bevel.
    QStyleOptionFrame designed = *frame;
    // The origin can replace the field's position, since styleFace shifts it out anyway.
    designed.rect = QRect(QPoint(), designSizeOf(shown, widget ? sizePercentOf(widget) : DesignSize));
    painter->drawPixmap(option->rect.topLeft(),
                        styleFace(baseStyle(), element, designed, widget, ratio, shown));
}

QLineEdit *addTextField(QWidget *panel, const char *objectName, const LampField &meaning, const QRect &bounds,
                        const QString &text, const QFont &font, TextFieldStyle *style)
{
    auto *field = new QLineEdit(text, panel);
    // The widget does not take ownership of the style, which must outlive the field.
    field->setStyle(style);
    field->setObjectName(QLatin1String(objectName));
    field->setAccessibleName(meaning.translatedSpoken());
    field->setToolTip(meaning.translatedCaption());
    field->setGeometry(bounds);
    field->setFont(font);
    field->setAlignment(Qt::AlignCenter);
    field->setReadOnly(true);
    field->setEnabled(false);
    field->setFocusPolicy(Qt::NoFocus);
    return field;
}
