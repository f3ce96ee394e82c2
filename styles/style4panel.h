#pragma once

#include "styles/lamp.h"
#include "styles/panel.h"

// The fields of style 4 besides the hour and the minute.
inline constexpr LampField TwelvesField{QT_TRANSLATE_NOOP("LampField", "Twelves of seconds"),
                                        QT_TRANSLATE_NOOP("LampField", "twelves of seconds")};
// Each ring lamp counts one second past the completed twelves; its weight is its place in the count.
inline constexpr LampField RingField{QT_TRANSLATE_NOOP("LampField", "Seconds past the twelves"),
                                     QT_TRANSLATE_NOOP("LampField", "seconds past the twelves")};
// The marks themselves are pictures of the letters AM and PM, the same in every language.
inline constexpr LampField AmField{QT_TRANSLATE_NOOP("LampField", "AM: before noon"),
                                   //: A screen reader's name of the lamp drawn as the letters AM.
                                   QT_TRANSLATE_NOOP("LampField", "AM")};
inline constexpr LampField PmField{QT_TRANSLATE_NOOP("LampField", "PM: from noon on"),
                                   //: A screen reader's name of the lamp drawn as the letters PM.
                                   QT_TRANSLATE_NOOP("LampField", "PM")};

// Style 4: a twelve-hour clock of flat lamps: four hour lamps with AM and PM marks, six minute
// lamps, three lamps counting the completed twelves of seconds and a ring of twelve lamps that
// fills up within the current twelve.
class Style4Panel : public StylePanel
{
public:
    explicit Style4Panel(QWidget *window);

    void drawTime(int hour, int minute, int second) override { UpdateStyle4(hour, minute, second); }
    void UpdateStyle4(int hour, int minute, int second);
    // The lamps only: the AM and PM marks are words and keep their design.
    void setLampColour(const QColor &colour) override;

    // Name prefix that marks the ring lamps, and only them.
    static constexpr QLatin1StringView RingPrefix{"sbtSys4Second0"};

private:
    LampGroup m_twelvesLamps;
    LampGroup m_minuteLamps;
    LampGroup m_hourLamps;
    LampButton *sbtSys4AM;
    LampButton *sbtSys4PM;
    LampPair m_flatLamp;    // imgSys4FlatLEDOn, imgSys4FlatLEDOff
    LampPair m_twelvesLamp; // imgSys4FlatTLEDOn, imgSys4FlatTLEDOff
    LampPair m_ringLamp;    // imgSys4FlatSmallLEDOn, imgSys4FlatSmallLEDOff
    LampPair m_amMark;      // imgSys4AMActive, imgSys4AMInActive
    LampPair m_pmMark;      // imgSys4PMActive, imgSys4PMInActive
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
