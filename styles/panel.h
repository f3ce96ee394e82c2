#pragma once

#include <QColor>
#include <QFont>
#include <QFrame>
#include <QLabel>

// What every clock panel shares: a fixed-size frame at its stored bounds, in its own colour.
class StylePanel : public QFrame
{
public:
    enum class Bevel { Lowered, None };

    StylePanel(QWidget *window, const char *objectName, const QRect &bounds, Bevel bevel,
               const QColor &colour = QColor());
};

// The application's default face at a character height in pixels.
QFont pixelFont(int pixels, bool bold = false);

// A caption label at its stored top-left corner and height, in its own font and, where given,
// text colour, on a panel of one plain colour. Labels size themselves to their text; widestText is the longest text the label
// will show, so later texts are never clipped.
QLabel *addCaption(QWidget *panel, const char *objectName, const QString &text, const QPoint &topLeft,
                   int height, const QString &widestText, const QFont &font, const QColor &colour = QColor());
