#pragma once

#include "styles/lamp.h"
#include "styles/panel.h"

#include <vector>

// Style 5: a grid of symbol tiles, rings for the hour bits, crosses for the minute bits and
// squares for the second bits, inside a frame of plain tiles.
class Style5Panel : public StylePanel
{
public:
    explicit Style5Panel(QWidget *window);

    void drawTime(int hour, int minute, int second) override { UpdateStyle5(hour, minute, second); }
    void UpdateStyle5(int hour, int minute, int second);
    // Every tile, symbol and frame alike, plain and without its design caption.
    void clearPlaceholders() override;

private:
    std::vector<LampButton *> m_tiles;
    LampGroup m_hourLamps;   // weights 16 .. 1
    LampGroup m_minuteLamps; // weights 32 .. 1
    LampGroup m_secondLamps; // weights 32 .. 1
    LampPair m_hourTile;     // imgStGaHourOn, imgStGaHourOff
    LampPair m_minuteTile;   // imgStGaMinuteOn, imgStGaMinuteOff
    LampPair m_secondTile;   // imgStGaSecondOn, imgStGaSecondOff
    LampPicture *imgStGaNeutral;
};
