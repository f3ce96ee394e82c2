#pragma once

#include "layout/clocksize.h"

#include <QColor>
#include <QFont>
#include <QFrame>
#include <QLabel>

#include <optional>
#include <vector>

// What every clock panel shares: a fixed-size frame at its stored bounds, in its own colour,
// that tells the time it shows in decimal and the notation it uses, to a screen reader and in
// the tooltip of its background.
class StylePanel : public QFrame
{
public:
    enum class Bevel { Lowered, None };

    // notation: marked for translation in the context "StylePanel".
    StylePanel(QWidget *window, const char *objectName, const char *notation, const QRect &bounds,
               Bevel bevel, const QColor &colour = QColor());

    // Draws the time: the panel's own update, UpdateStyle1 to UpdateStyle5.
    virtual void drawTime(int hour, int minute, int second) = 0;
    // Before the first time is drawn: clears what the design shows in its place, where it shows
    // anything.
    virtual void clearPlaceholders() {}
    // Shows the lit lamps in a colour the user picks, at once; an invalid colour shows them as
    // designed. Panels without such lamps keep their design.
    virtual void setLampColour(const QColor &) {}

    // Notes the time the panel now shows. A screen reader is told of a new minute, so one that
    // follows the panel hears the time at most once a minute unprompted; asked, it gets the
    // second, as decimalTime() reads it then.
    void showTime(int hour, int minute, int second);
    // Everything inside the panel at the size (layout/clocksize.h): the panel, its bevel, and each
    // control's place, size and font, all scaled from the design by one rule. The lamps draw their
    // pictures and faces at the size they are given.
    void setSizePercent(int percent);
    int sizePercent() const { return m_sizePercent; }

    // "12:34:56"; "00:00:00" before the first drawing.
    QString decimalTime() const;
    QString notation() const;

    // For practice in reading the panel: whether its tooltip and screen readers are given
    // decimalTime(), and whether the captions that write the time in decimal digits show.
    void setTellsTime(bool tells);
    bool tellsTime() const { return m_tellsTime; }

protected:
    bool event(QEvent *event) override;
    // A caption that writes the time, or a digit of it, in decimal, or stands between such.
    void addDecimalCaption(QLabel *caption) { m_decimalCaptions.push_back(caption); }

private:
    // A control as the design places it.
    struct DesignedControl
    {
        QWidget *control;
        QRect geometry;
        std::optional<QFont> font; // where the control has a font of its own
    };

    const char *m_notation;
    int m_sizePercent = DesignSize;
    // Taken when the size first changes; invalid until then.
    QSize m_designSize;
    int m_designLineWidth = 0;
    std::vector<DesignedControl> m_design;
    std::vector<QLabel *> m_decimalCaptions;
    bool m_tellsTime = true;
    int m_hour = 0;
    int m_minute = 0;
    int m_second = 0;
};

// The percentage at which the panel that the control stands on is drawn; 100 for a control on none.
int sizePercentOf(const QWidget *control);

// The application's default face at a character height in pixels.
QFont pixelFont(int pixels, bool bold = false);

// A caption label at its stored top-left corner and height, in its own font and, where given,
// text colour, on a panel of one plain colour. Labels size themselves to their text; widestText is the
// longest text the label will show, so later texts are never clipped.
QLabel *addCaption(QWidget *panel, const char *objectName, const QString &text, const QPoint &topLeft,
                   int height, const QString &widestText, const QFont &font, const QColor &colour = QColor());
