#pragma once

#include "styles/lamp.h"
#include "styles/panel.h"

#include <vector>

// Style 2: hour, minute and second each as one plain binary number on a row of small lamps,
// most significant bit at the left, with the value in two decimal digits beside each row.
class Style2Panel : public StylePanel
{
public:
    explicit Style2Panel(QWidget *window);

    void UpdateStyle2(int hour, int minute, int second);

private:
    struct Row
    {
        int weight; // highest weight; the lamps follow with half the weight each
        std::vector<LampButton *> lampsFromHighest;
    };

    Row m_secondRow, m_minuteRow, m_hourRow;
    QLabel *lblSys2Hour;
    QLabel *lblSys2Minutes;
    QLabel *lblSys2Seconds;
    LampPicture *imgOn;
    LampPicture *imgOff;
};
