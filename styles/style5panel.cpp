/*
 * Lays out a grid of tiles and shows hour, minute and second in binary on its three middle rows.
 * The constructor makes a tile for every cell, and those that stand for a bit also join the lamp
 * group of their row with a weight worked out from their column. UpdateStyle5 passes each value to
 * its group together with the pair of pictures for that row. The pictures are child widgets of the
 * panel too, and serve as the source from which the tiles get their look.
 */
#include "styles/style5panel.h"

namespace {

constexpr int Columns = 8;
constexpr int Rows = 5;
constexpr int TileWidth = 20;
constexpr int TileHeight = 22;

// The grid row by row; rows 1 to 3 carry the hour, minute and second bits in columns 2 to 6
// (minute and second also in column 1, weight 32); everything else is frame.
const char *const Grid[Rows][Columns] = {
    {"spbSys5Upper1", "spbSys5Upper2", "spbSys5Upper3", "spbSys5Upper4", "spbSys5Upper5", "spbSys5Upper6",
     "spbSys5Upper7", "spbSys5Upper8"},
    {"spbSys5Hour0", "spbSys5Hour1_", "spbSys5Hour16", "spbSys5Hour8", "spbSys5Hour4", "spbSys5Hour2",
     "spbSys5Hour1", "spbSys5Hour7"},
    {"spbSys5Minute0", "spbSys5Minute32", "spbSys5Minute16", "spbSys5Minute8", "spbSys5Minute4",
     "spbSys5Minute2", "spbSys5Minute1", "spbSys5Minute7"},
    {"spbSys5Second0", "spbSys5Second32", "spbSys5Second16", "spbSys5Second8", "spbSys5Second4",
     "spbSys5Second2", "spbSys5Second1", "spbSys5Second7"},
    {"spbSys5Lower1", "spbSys5Lower2", "spbSys5Lower3", "spbSys5Lower4", "spbSys5Lower5", "spbSys5Lower6",
     "spbSys5Lower8", "spbSys5Lower9"},
};

// No size is stored, because a picture is always made as large as a tile.
struct PictureDesign
{
    const char *name;
    QPoint topLeft;
};

// Beyond the panel's right edge, so the panel clips them and they are never seen.
constexpr PictureDesign HourOff = {"imgStGaHourOff", {184, 8}};
constexpr PictureDesign HourOn = {"imgStGaHourOn", {208, 8}};
constexpr PictureDesign MinuteOff = {"imgStGaMinuteOff", {184, 32}};
constexpr PictureDesign MinuteOn = {"imgStGaMinuteOn", {208, 32}};
constexpr PictureDesign SecondOff = {"imgStGaSecondOff", {184, 56}};
constexpr PictureDesign SecondOn = {"imgStGaSecondOn", {208, 56}};
constexpr PictureDesign Neutral = {"imgStGaNeutral", {184, 80}};

} // namespace

Style5Panel::Style5Panel(QWidget *window)
    : StylePanel(
          window, "pnlSystem5Client",
          QT_TRANSLATE_NOOP("StylePanel",
                            "Symbol grid: the hour bits as rings, the minute bits as crosses and the second "
                            "bits as squares, the highest bit at the left"),
          {12, 200, 160, 112}, Bevel::None, QColor(128, 128, 128)),
      m_hourLamps(HourField), m_minuteLamps(MinuteField), m_secondLamps(SecondField)
{
    struct SymbolRow
    {
        // The group collects the row's bit tiles; a null pointer makes the loop below treat the
        // whole row as frame.
        LampGroup *lamps; // nullptr for a frame row
        int firstColumn;
        QString designCaption;
    };
    // Indexed by grid row, so the order here must match the rows of Grid. The pointers refer to
    // the members set up in the initialiser list, which are filled through them.
    const SymbolRow symbolRows[Rows] = {{nullptr, 0, {}},
                                        {&m_hourLamps, 2, QStringLiteral("o")},
                                        {&m_minuteLamps, 1, QStringLiteral("x")},
                                        {&m_secondLamps, 1, QStringLiteral("\u25A1")},
                                        {nullptr, 0, {}}};
    // Weight 1 stands in this column, the weights doubling to the left.
    constexpr int LastSymbolColumn = 6;

    for (int row = 0; row < Rows; ++row) {
        const SymbolRow &symbols = symbolRows[row];
        for (int column = 0; column < Columns; ++column) {
            auto *tile = new LampButton(this, Grid[row][column],
                                        {column * TileWidth, row * TileHeight, TileWidth, TileHeight});
            // Frame tiles are kept as well, since clearPlaceholders has to reach all of them.
            m_tiles.push_back(tile);
            // The weight is a shift by the distance from column 6: column 1 gives 1 << 5 = 32,
            // column 6 gives 1 << 0 = 1. The hour row starts at column 2 with 16, as hours up to
            // 23 need only five bits; its column 1 stays frame.
            if (symbols.lamps && column >= symbols.firstColumn && column <= LastSymbolColumn) {
                tile->setText(symbols.designCaption);
                symbols.lamps->add(tile, 1 << (LastSymbolColumn - column));
            }
        }
    }

    auto picture = [this](const PictureDesign &design) {
        auto *shown = new LampPicture(this, design.name, {design.topLeft, QSize(TileWidth, TileHeight)},
                                      QStringLiteral(":/style5/%1.bmp").arg(QLatin1String(design.name)));
        shown->show();
        return shown;
    };
    m_hourTile.off = picture(HourOff);
    m_hourTile.on = picture(HourOn);
    m_minuteTile.off = picture(MinuteOff);
    m_minuteTile.on = picture(MinuteOn);
    m_secondTile.off = picture(SecondOff);
    m_secondTile.on = picture(SecondOn);
    imgStGaNeutral = picture(Neutral);
}

// Gives the symbol tiles the neutral picture too, wiping out any time they show, so the time has
// to be drawn after this call and not before it.
void Style5Panel::clearPlaceholders()
{
    for (LampButton *tile : m_tiles) {
        copyGlyph(tile, imgStGaNeutral);
        tile->setText(QString());
    }
}

// The hour is shown on the 24-hour scale without conversion: 23 is 16 + 4 + 2 + 1.
void Style5Panel::UpdateStyle5(int hour, int minute, int second)
{
    showTime(hour, minute, second);
    m_secondLamps.show(second, m_secondTile);
    m_minuteLamps.show(minute, m_minuteTile);
    m_hourLamps.show(hour, m_hourTile);
}
