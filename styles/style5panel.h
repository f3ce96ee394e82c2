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

    void UpdateStyle5(int hour, int minute, int second);

    const LampPicture *neutralTile() const { return imgStGaNeutral; }

private:
    std::vector<LampButton *> m_hourLamps;   // weights 16 .. 1
    std::vector<LampButton *> m_minuteLamps; // weights 32 .. 1
    std::vector<LampButton *> m_secondLamps; // weights 32 .. 1
    LampPicture *imgStGaHourOff;
    LampPicture *imgStGaHourOn;
    LampPicture *imgStGaMinuteOff;
    LampPicture *imgStGaMinuteOn;
    LampPicture *imgStGaSecondOff;
    LampPicture *imgStGaSecondOn;
    LampPicture *imgStGaNeutral;
};
