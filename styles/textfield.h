#pragma once

#include "styles/lamp.h"

#include <QLineEdit>
#include <QProxyStyle>

// The style of a panel's text fields: the application's own, except that a field's frame and
// background are drawn once and then copied, and a field paints all of its pixels. A field whose
// text changes then repaints alone, without the panel and window beneath it. One serves all the
// fields of a panel; made the panel's child after them, it is deleted after them.
class TextFieldStyle : public QProxyStyle
{
public:
    using QProxyStyle::polish;

    void polish(QWidget *widget) override;
    void drawPrimitive(PrimitiveElement element, const QStyleOption *option, QPainter *painter,
                       const QWidget *widget) const override;
};

// A field at its stored bounds that shows one value of the time as centred text, named after that
// value for screen readers and in its tooltip. It takes neither input nor focus.
QLineEdit *addTextField(QWidget *panel, const char *objectName, const LampField &meaning, const QRect &bounds,
                        const QString &text, const QFont &font, TextFieldStyle *style);
