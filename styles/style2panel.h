#pragma once

#include "styles/lamp.h"
#include "styles/panel.h"

// Style 2: hour, minute and second each as one plain binary number on a row of small lamps,
// most significant bit at the left, with the value in two decimal digits beside each row.
class Style2Panel : public StylePanel
{
public:
    explicit Style2Panel(QWidget *window);

    void drawTime(int hour, int minute, int second) override { UpdateStyle2(hour, minute, second); }
    void UpdateStyle2(int hour, int minute, int second);
    void setLampColour(const QColor &colour) override { m_lamp.setLitColour(colour); }

private:
    LampGroup m_hourLamps;
    LampGroup m_minuteLamps;
    LampGroup m_secondLamps;
    QLabel *lblSys2Hour;
    QLabel *lblSys2Minutes;
    QLabel *lblSys2Seconds;
    LampPair m_lamp; // imgOn, imgOff
};
