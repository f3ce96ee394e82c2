#pragma once

#include "styles/lamp.h"
#include "styles/panel.h"

#include <array>

// Style 4: a twelve-hour clock of flat lamps: four hour lamps with AM and PM marks, six minute
// lamps, three lamps counting the completed twelves of seconds and a ring of twelve lamps that
// fills up within the current twelve.
class Style4Panel : public StylePanel
{
public:
    explicit Style4Panel(QWidget *window);

    void UpdateStyle4(int hour, int minute, int second);

    // Name prefix that marks the ring lamps, and only them.
    static constexpr QLatin1StringView RingPrefix{"sbtSys4Second0"};

private:
    std::array<LampButton *, 3> m_twelvesLamps; // weights 4, 2, 1
    std::array<LampButton *, 6> m_minuteLamps;  // weights 32 .. 1
    std::array<LampButton *, 4> m_hourLamps;    // weights 8 .. 1
    LampButton *sbtSys4AM;
    LampButton *sbtSys4PM;
    LampPicture *imgSys4FlatLEDOn;
    LampPicture *imgSys4FlatLEDOff;
    LampPicture *imgSys4FlatTLEDOn;
    LampPicture *imgSys4FlatTLEDOff;
    LampPicture *imgSys4FlatSmallLEDOn;
    LampPicture *imgSys4FlatSmallLEDOff;
    LampPicture *imgSys4AMActive;
    LampPicture *imgSys4AMInActive;
    LampPicture *imgSys4PMActive;
    LampPicture *imgSys4PMInActive;
};

// The seconds as the panel counts them: completed twelves and the lit lamps of the ring.
struct SecondsReading
{
    int twelves;   // 0 to 4
    int ringIndex; // ring lamps 0 .. ringIndex are lit, unless the second is 0
};

constexpr SecondsReading readSeconds(int second)
{
    const int v = second == 0 ? 0 : second - 1;
    return {v / 12, v % 12};
}

// 0 reads as 12 (with AM), 13 to 23 as 1 to 11.
constexpr int twelveHourValue(int hour)
{
    return hour > 12 ? hour - 12 : (hour == 0 ? 12 : hour);
}
