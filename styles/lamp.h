#pragma once

#include "styles/encodings.h"

#include <QLabel>
#include <QPixmap>
#include <QToolButton>

// A lamp picture as a panel holds it: the picture itself, never shown on the display, and
// the glyph made from it once, with every pixel of the picture's bottom-left colour
// transparent so the button face shows through there.
class LampPicture : public QLabel
{
public:
    LampPicture(QWidget *panel, const char *objectName, const QRect &bounds, const QString &resourcePath);

    const QPixmap &glyph() const { return m_glyph; }

private:
    QPixmap m_glyph;
};

// One of the program's BMP pictures.
QImage readPicture(const QString &resourcePath);

// Leaves out every pixel that has the colour of the picture's bottom-left pixel.
QImage transparentGlyph(const QImage &picture);

// A caption-less button that shows a glyph at the picture's own size, unscaled and centred,
// so that a picture as large as the button covers it whole; Qt's own tool-button painting
// would add margins and shrink it. It stands on a panel of one plain colour and paints all of
// its pixels itself.
class LampButton : public QToolButton
{
public:
    LampButton(QWidget *panel, const char *objectName, const QRect &bounds);

    // Repaints only when the picture is not the one shown already.
    void setGlyph(const QPixmap &glyph);
    const QPixmap &glyph() const { return m_glyph; }

protected:
    bool event(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    QPixmap m_glyph;
};

// The one way every lamp of every panel is set.
inline void copyGlyph(LampButton *lamp, const LampPicture *picture)
{
    lamp->setGlyph(picture->glyph());
}

// Shows a bit: the first picture when the bit of that weight is set in value, else the second.
inline void showBit(LampButton *lamp, int value, int weight, const LampPicture *on, const LampPicture *off)
{
    copyGlyph(lamp, bitIsSet(value, weight) ? on : off);
}

// Shows value on a row of lamps whose weights halve from highestWeight, in the row's order.
template <typename Lamps>
void showBitsFromHighest(const Lamps &lamps, int value, int highestWeight, const LampPicture *on,
                         const LampPicture *off)
{
    int weight = highestWeight;
    for (LampButton *lamp : lamps) {
        showBit(lamp, value, weight, on, off);
        weight /= 2;
    }
}
