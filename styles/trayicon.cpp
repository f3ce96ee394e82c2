#include "styles/trayicon.h"

#include "styles/clock/encodings.h"
#include "styles/lampcolour.h"

#include <QIconEngine>
#include <QPainter>
#include <QPixmap>

#include <algorithm>

namespace {

constexpr int Columns = 4;
constexpr int Rows = 4;
constexpr int FirstMinuteColumn = 2;
// Lamps per column from tens of hours to ones of minutes: the most each digit needs.
constexpr std::array<int, Columns> LampsPerColumn{2, 4, 3, 4};

constexpr QColor Rim{0xa8, 0xa8, 0xb0};
constexpr QColor Plate{0x1a, 0x1a, 0x1e};
constexpr QColor Unlit{0x3c, 0x3c, 0x44};

struct Layout
{
    int rim;
    int left;   // of the first column
    int bottom; // one past the bottom row
    int cellWidth;
    int cellHeight;
    int gap;
    int groupWidening; // added to the gap between hours and minutes
};

// Rim, margin and gaps grow with the size in whole pixels and the lamps take what is left. The
// pixels that four lamps do not divide widen the gap between hours and minutes, then the margins;
// an odd one left over vertically goes above, where the short columns leave room anyway.
Layout layoutFor(int pixels)
{
    Layout layout{};
    layout.rim = std::max(1, pixels / 32);
    layout.gap = std::max(1, pixels / 16);
    const int margin = layout.rim + std::max(1, pixels / 16);
    const int inside = pixels - 2 * margin;
    const int gapsAcross = (Columns - 1) * layout.gap;
    const int gapsUp = (Rows - 1) * layout.gap;

    const int minGroupWidening = std::max(1, pixels / 32);
    layout.cellWidth = (inside - gapsAcross - minGroupWidening) / Columns;
    const int spareX = inside - gapsAcross - Columns * layout.cellWidth;
    layout.groupWidening = minGroupWidening + (spareX - minGroupWidening) % 2;
    layout.left = margin + (spareX - layout.groupWidening) / 2;

    layout.cellHeight = (inside - gapsUp) / Rows;
    const int spareY = inside - gapsUp - Rows * layout.cellHeight;
    layout.bottom = pixels - margin - spareY / 2;
    return layout;
}

QRect cellRect(const Layout &layout, int column, int row)
{
    const int x = layout.left + column * (layout.cellWidth + layout.gap) +
                  (column >= FirstMinuteColumn ? layout.groupWidening : 0);
    const int y = layout.bottom - (row + 1) * layout.cellHeight - row * layout.gap;
    return {x, y, layout.cellWidth, layout.cellHeight};
}

// One lamp on the plate: the picture the lit colour is judged in, as the window's lamps are.
QImage lampOnPlate(const QColor &lamp)
{
    QImage picture(3, 3, QImage::Format_ARGB32);
    picture.fill(Plate);
    picture.setPixelColor(1, 1, lamp);
    return picture;
}

// The lit colour opaque, made to read as lit against an unlit lamp by the same rule as the
// window's lamps, so that the icon and the window agree.
QColor shownLitColour(const QColor &lit)
{
    static const QImage designedOn = lampOnPlate(DesignedTrayLit);
    static const QImage designedOff = lampOnPlate(Unlit);
    return distinguishableLampColour(designedOn, designedOff, QColor(lit.rgb()));
}

// The picture of those cells, the lit ones in a colour that already stands out.
QImage drawCells(const TrayIconCells &cells, int pixels, const QColor &shownLit)
{
    QImage image(pixels, pixels, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    const Layout layout = layoutFor(pixels);

    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    const QRectF outline(0, 0, pixels, pixels);
    const qreal radius = pixels / 8.0;
    painter.setBrush(Rim);
    painter.drawRoundedRect(outline, radius, radius);
    painter.setBrush(Plate);
    painter.drawRoundedRect(outline.adjusted(layout.rim, layout.rim, -layout.rim, -layout.rim),
                            radius - layout.rim, radius - layout.rim);

    for (int column = 0; column < Columns; ++column) {
        for (int row = 0; row < LampsPerColumn[column]; ++row)
            painter.fillRect(cellRect(layout, column, row), cells[column][row] ? shownLit : Unlit);
    }
    return image;
}

} // namespace

TrayIconCells trayIconCells(int hour, int minute)
{
    const DecimalDigits hours = splitDigits(hour);
    const DecimalDigits minutes = splitDigits(minute);
    const std::array<int, Columns> digits{hours.tens, hours.ones, minutes.tens, minutes.ones};
    TrayIconCells cells{};
    for (int column = 0; column < Columns; ++column) {
        for (int row = 0; row < LampsPerColumn[column]; ++row)
            cells[column][row] = bitIsSet(digits[column], 1 << row);
    }
    return cells;
}

QRect trayIconCellRect(int column, int row, int pixels)
{
    if (column < 0 || column >= Columns || row < 0 || row >= LampsPerColumn[column])
        return {};
    return cellRect(layoutFor(pixels), column, row);
}

QImage drawTrayIcon(int hour, int minute, int pixels, const QColor &lit)
{
    return drawCells(trayIconCells(hour, minute), pixels, shownLitColour(lit));
}

namespace {

// Draws the picture at the size asked for, each time it is asked, from the cells and the lit
// colour worked out once. QIcon's own engine keeps each size it hands out in QPixmapCache, keyed
// by the pixmap, which is new with every minute's picture: the cache grew by a few KB each
// minute up to its limit.
class TrayIconEngine final : public QIconEngine
{
public:
    TrayIconEngine(const TrayIconCells &cells, const QColor &shownLit) : m_cells(cells), m_shownLit(shownLit)
    {
    }

    QIconEngine *clone() const override { return new TrayIconEngine(*this); }

    QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override
    {
        QList<QSize> sizes;
        for (const int pixels : TrayIconPixelSizes)
            sizes << QSize(pixels, pixels);
        return sizes;
    }

    QSize actualSize(const QSize &size, QIcon::Mode, QIcon::State) override
    {
        const int side = std::min(size.width(), size.height());
        return {side, side};
    }

    QPixmap pixmap(const QSize &size, QIcon::Mode, QIcon::State) override
    {
        return QPixmap::fromImage(picture(std::min(size.width(), size.height())));
    }

    void paint(QPainter *painter, const QRect &rect, QIcon::Mode, QIcon::State) override
    {
        const int side = std::min(rect.width(), rect.height());
        const qreal ratio = painter->device()->devicePixelRatioF();
        QImage image = picture(qRound(side * ratio));
        image.setDevicePixelRatio(ratio);
        painter->drawImage(
            QPoint(rect.x() + (rect.width() - side) / 2, rect.y() + (rect.height() - side) / 2), image);
    }

private:
    QImage picture(int pixels) const
    {
        // Below the smallest size the lamps have no room of their own: that size, made smaller.
        const int smallest = TrayIconPixelSizes.front();
        if (pixels >= smallest)
            return drawCells(m_cells, pixels, m_shownLit);
        return drawCells(m_cells, smallest, m_shownLit)
            .scaled(pixels, pixels, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    }

    TrayIconCells m_cells;
    QColor m_shownLit;
};

} // namespace

QIcon trayIcon(int hour, int minute, const QColor &lit)
{
    return QIcon(new TrayIconEngine(trayIconCells(hour, minute), shownLitColour(lit)));
}
