#include "styles/panel.h"

#include <QApplication>

StylePanel::StylePanel(QWidget *window, const char *objectName, const QRect &bounds, Bevel bevel,
                       const QColor &colour)
    : QFrame(window)
{
    setObjectName(QLatin1String(objectName));
    setGeometry(bounds);
    if (bevel == Bevel::Lowered) {
        setFrameStyle(QFrame::Panel | QFrame::Sunken);
        setLineWidth(1);
    }
    if (colour.isValid()) {
        QPalette palette = this->palette();
        palette.setColor(QPalette::Window, colour);
        setPalette(palette);
        setAutoFillBackground(true);
    }
}

QFont pixelFont(int pixels, bool bold)
{
    QFont font = QApplication::font();
    font.setPixelSize(pixels);
    font.setBold(bold);
    return font;
}

QLabel *addCaption(QWidget *panel, const char *objectName, const QString &text, const QPoint &topLeft,
                   int height, const QString &widestText, const QFont &font, const QColor &colour)
{
    auto *caption = new QLabel(text, panel);
    caption->setObjectName(QLatin1String(objectName));
    caption->setFont(font);
    if (colour.isValid()) {
        QPalette palette = caption->palette();
        palette.setColor(QPalette::WindowText, colour);
        caption->setPalette(palette);
    }
    caption->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // The caption paints its own background in the panel's colour, which is what shows there
    // anyway; a caption that changes its text then repaints alone, without the panel beneath it.
    caption->setAutoFillBackground(true);
    const int width = caption->fontMetrics().horizontalAdvance(widestText) + 2;
    caption->setGeometry(QRect(topLeft, QSize(width, height)));
    return caption;
}
