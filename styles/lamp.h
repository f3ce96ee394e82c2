#pragma once

#include "styles/clock/encodings.h"

#include <QColor>
#include <QCoreApplication>
#include <QLabel>
#include <QPixmap>
#include <QToolButton>

#include <memory>
#include <span>
#include <vector>

// A lamp's glyph at any size and screen density, drawn from the stored resolution of its
// picture (assets/pictures.h) that has at least as many pixels as the glyph covers on the screen,
// scaled down to those pixels where it has more. The design-size picture at 100 % on a screen of
// density 1 and the larger ones at their own scale are drawn as they are. A picture is read, and
// its lamp recoloured, only when a glyph first needs it: most screens and sizes never need the
// larger ones, which hold many times the pixels. Copies share the pixels of every resolution.
class LampGlyph
{
public:
    LampGlyph() = default;
    explicit LampGlyph(const QString &designPath);
    // From the design-size picture, already read from designPath, with its lamp in lampColour at
    // each resolution (recolouredLamp in lampcolour.h); an invalid colour keeps the design's.
    LampGlyph(const QImage &design, const QString &designPath, const QColor &lampColour = QColor());

    bool isNull() const { return !m_pixels || m_pixels->design.isNull(); }
    // In design pixels; at a size, scaledSize (layout/clocksize.h) of it, in logical pixels.
    QSize size() const { return m_pixels ? m_pixels->design.size() : QSize(); }
    // Equal for copies of one glyph, different for glyphs of different pictures.
    qint64 cacheKey() const { return m_pixels ? m_pixels->design.cacheKey() : 0; }
    // The glyph at the size in percent for a device pixel ratio, carrying that ratio for the
    // painter: its pixels are exactly those it covers on such a device.
    const QPixmap &forSize(int percent, qreal devicePixelRatio) const;

private:
    struct Drawn
    {
        int percent;
        qreal devicePixelRatio;
        QPixmap pixmap;
    };
    struct Pixels
    {
        QString designPath;
        QColor lampColour;
        QPixmap design;
        // The latest sizes and ratios drawn, the latest first: one as a rule, two for a window
        // that stands across screens of different density.
        std::vector<Drawn> drawn;
    };
    QPixmap draw(int percent, qreal devicePixelRatio) const;

    std::shared_ptr<Pixels> m_pixels;
};

// A lamp picture as a panel holds it: the picture itself at its design size, never shown on
// the display, and the glyph made from it once.
class LampPicture : public QLabel
{
public:
    LampPicture(QWidget *panel, const char *objectName, const QRect &bounds, const QString &resourcePath);

    const LampGlyph &glyph() const { return m_glyph; }

    // Draws the lamp of this lit picture in the chosen colour, kept distinguishable from the
    // unlit picture (lampcolour.h), and gives the new glyph at once to the panel's lamps that
    // show this picture. An invalid colour: as designed. The colour already set changes nothing.
    void setLampColour(const QColor &chosen, const LampPicture &unlit);

private:
    QString m_resourcePath;
    QColor m_lampColour; // as chosen
    LampGlyph m_glyph;
};

// The two pictures of a lamp: one for a set bit, one for a clear bit.
struct LampPair
{
    LampPicture *on = nullptr;
    LampPicture *off = nullptr;

    void setLitColour(const QColor &chosen) const { on->setLampColour(chosen, *off); }
};

// The value a group of lamps shows, as a tooltip names it ("Minute") and as a screen reader
// says it ("minutes"). Both are marked for translation in the context "LampField".
struct LampField
{
    const char *caption;
    const char *spoken;

    QString translatedCaption() const { return QCoreApplication::translate("LampField", caption); }
    QString translatedSpoken() const { return QCoreApplication::translate("LampField", spoken); }
};

// The fields that several panels show.
inline constexpr LampField HourField{QT_TRANSLATE_NOOP("LampField", "Hour"),
                                     QT_TRANSLATE_NOOP("LampField", "hours")};
inline constexpr LampField MinuteField{QT_TRANSLATE_NOOP("LampField", "Minute"),
                                       QT_TRANSLATE_NOOP("LampField", "minutes")};
inline constexpr LampField SecondField{QT_TRANSLATE_NOOP("LampField", "Second"),
                                       QT_TRANSLATE_NOOP("LampField", "seconds")};

// A caption-less button that shows a glyph at the picture's own size, unscaled and centred,
// so that a picture as large as the button covers it whole; Qt's own tool-button painting
// would add margins and shrink it. It stands on a panel of one plain colour and paints all of
// its pixels itself.
class LampButton : public QToolButton
{
public:
    LampButton(QWidget *panel, const char *objectName, const QRect &bounds);

    void setGlyph(const LampGlyph &glyph);
    const LampGlyph &glyph() const { return m_glyph; }

    // What the lamp stands for: the bit of that weight in the field (weight 0: the lamp is the
    // field's whole mark, as AM and PM are). Sets the tooltip "Minute, 32".
    void setMeaning(const LampField *field, int weight);
    const LampField *field() const { return m_field; }
    int weight() const { return m_weight; }
    // Lights the lamp or puts it out, picture and state together.
    void showLit(bool lit, const LampPair &pictures);
    // The same with the pictures it showed last, for a lamp that the user switches by hand once
    // its panel has drawn a time.
    void setLit(bool lit) { showLit(lit, m_pictures); }
    bool isLit() const { return m_lit; }
    // As a screen reader says it: "minutes, 32, on". Made when asked, never per tick.
    QString spokenText() const;

protected:
    bool event(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    LampGlyph m_glyph;
    const LampField *m_field = nullptr;
    int m_weight = 0;
    bool m_lit = false;
    LampPair m_pictures;
};

// The one way every lamp of every panel is set.
inline void copyGlyph(LampButton *lamp, const LampPicture *picture)
{
    lamp->setGlyph(picture->glyph());
}

// Shows a bit: the on picture when the bit of that weight is set in value, else the off one.
inline void showBit(LampButton *lamp, int value, int weight, const LampPair &pictures)
{
    lamp->showLit(bitIsSet(value, weight), pictures);
}

// One row of a panel's lamp table: a lamp, where it stands and the bit weight it shows.
struct LampDesign
{
    const char *name;
    QRect bounds;
    int weight;
};

// The lamps that show one field, one bit each, made from their rows of a panel's table.
class LampGroup
{
public:
    LampGroup() = default;
    explicit LampGroup(const LampField &field) : m_field(&field) {}
    LampGroup(QWidget *panel, const LampField &field, std::span<const LampDesign> designs);

    void add(LampButton *lamp, int weight);
    void show(int value, const LampPair &pictures) const;

private:
    struct Lamp
    {
        LampButton *button;
        int weight;
    };
    const LampField *m_field = nullptr;
    std::vector<Lamp> m_lamps;
};
