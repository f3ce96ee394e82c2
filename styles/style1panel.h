#pragma once

#include "styles/lamp.h"
#include "styles/panel.h"

#include <vector>

// The field of each digit column: the tens and the ones of the hours, minutes and seconds.
inline constexpr LampField HourTensField{QT_TRANSLATE_NOOP("LampField", "Tens digit of the hours"),
                                         QT_TRANSLATE_NOOP("LampField", "tens digit of the hours")};
inline constexpr LampField HourOnesField{QT_TRANSLATE_NOOP("LampField", "Ones digit of the hours"),
                                         QT_TRANSLATE_NOOP("LampField", "ones digit of the hours")};
inline constexpr LampField MinuteTensField{QT_TRANSLATE_NOOP("LampField", "Tens digit of the minutes"),
                                           QT_TRANSLATE_NOOP("LampField", "tens digit of the minutes")};
inline constexpr LampField MinuteOnesField{QT_TRANSLATE_NOOP("LampField", "Ones digit of the minutes"),
                                           QT_TRANSLATE_NOOP("LampField", "ones digit of the minutes")};
inline constexpr LampField SecondTensField{QT_TRANSLATE_NOOP("LampField", "Tens digit of the seconds"),
                                           QT_TRANSLATE_NOOP("LampField", "tens digit of the seconds")};
inline constexpr LampField SecondOnesField{QT_TRANSLATE_NOOP("LampField", "Ones digit of the seconds"),
                                           QT_TRANSLATE_NOOP("LampField", "ones digit of the seconds")};

// Style 1: each decimal digit of the time coded in binary on a column of round lamps
// (weights 8, 4, 2, 1 from the top), the digits printed beneath.
class Style1Panel : public StylePanel
{
public:
    explicit Style1Panel(QWidget *window);

    void drawTime(int hour, int minute, int second) override { UpdateStyle1(hour, minute, second); }
    void UpdateStyle1(int hour, int minute, int second);
    void setLampColour(const QColor &colour) override { m_lamp.setLitColour(colour); }

private:
    struct DigitColumn
    {
        int (*digitOf)(int hour, int minute, int second);
        QLabel *caption;
        LampGroup lamps;
    };

    // In drawing order: second ones, second tens, minute ones, minute tens, hour ones, hour tens.
    std::vector<DigitColumn> m_columns;
    LampPair m_lamp; // imgLEDOn, imgLEDOff
};
