#pragma once

// Practice in reading and setting the notations, free of widgets. Read: a panel stands still at a
// question time and the user writes what it shows; Set: a time is given and the user lights the
// panel's lamps (types its binary digits on style 3) until the panel shows it. Panels are numbered
// 1 to PanelCount as their styles (styles/notations.h).

#include "styles/clock/clock.h"
#include "styles/lamp.h"

#include <QFlags>
#include <QRandomGenerator>
#include <QString>
#include <QStringList>

#include <optional>
#include <span>
#include <vector>

enum class PracticeLevel { HoursAndMinutes, WithSeconds };

// The panel that shows the hour from 1 to 12 with AM and PM marks.
inline constexpr int TwelveHourPanel = 4;

enum class HalfOfDay { Am, Pm };

constexpr HalfOfDay halfOfDay(int hour)
{
    return hour < 12 ? HalfOfDay::Am : HalfOfDay::Pm;
}

// The parts of a time an answer gives.
enum class TimePart { Hour = 0x1, Minute = 0x2, Second = 0x4, HalfOfDay = 0x8 };
Q_DECLARE_FLAGS(TimeParts, TimePart)
Q_DECLARE_OPERATORS_FOR_FLAGS(TimeParts)

// What the user wrote; a field left empty is empty here. On the twelve-hour panel the hour is
// written as the panel shows it, 1 to 12, with the half of the day.
struct ReadingAnswer
{
    std::optional<int> hour;
    std::optional<int> minute;
    std::optional<int> second;
    std::optional<HalfOfDay> half; // the twelve-hour panel only
};

struct PracticeVerdict
{
    TimeParts wrong;

    bool right() const { return !wrong; }
};

// Compares the answer with the question: the seconds count only WithSeconds, the half of the day
// only on the twelve-hour panel, where 0 o'clock is 12 AM, 12 is 12 PM and 13 is 1 PM.
PracticeVerdict checkReading(int panel, PracticeLevel level, const TimeOfDay &question,
                             const ReadingAnswer &answer);

// The working of a wrong answer: for each wrong part, the line of the panel's reading (howtoread.h)
// followed by what the user wrote, as "Minutes: 32 + 4 + 1 = 37; you wrote 35". None for a right
// answer. readingParagraph joins the lines for display.
QStringList readingWorking(int panel, PracticeLevel level, const TimeOfDay &question,
                           const ReadingAnswer &answer);

// One lamp of a panel as the user left it: its field and weight as the lamp knows them
// (LampButton::setMeaning), and whether it is lit. Lamps without a field are frame and count for
// nothing.
struct LampState
{
    const LampField *field;
    int weight;
    bool lit;
};

// The binary digits typed into style 3's fields.
struct BinaryTexts
{
    QString hours;
    QString minutes;
    QString seconds;
};

// The time a panel shows, part by part; a part is empty where its lamps show no value of it (as
// minute 63, or on the twelve-hour panel both or neither of AM and PM), or where the panel has no
// lamps of it. The hour counts from 0 to 23, on the twelve-hour panel too.
struct ShownTime
{
    std::optional<int> hour;
    std::optional<int> minute;
    std::optional<int> second;

    // Empty unless every part is a valid value.
    std::optional<TimeOfDay> time() const;
};

ShownTime shownByLamps(int panel, std::span<const LampState> lamps);
// Style 3: up to eight binary digits per field, as many leading zeros left out as the user likes.
ShownTime shownByTexts(const BinaryTexts &texts);

// Compares what the panel shows with the question, part by part as checkReading does.
PracticeVerdict checkSetting(int panel, PracticeLevel level, const TimeOfDay &question,
                             const ShownTime &shown);
// The working of a wrong setting, as readingWorking gives it, with what the panel shows in place
// of what the user wrote: "Minutes: 32 + 4 + 1 = 37; you set 35".
QStringList settingWorking(int panel, PracticeLevel level, const TimeOfDay &question, const ShownTime &shown);

// The questions of a practice run, drawn at random from every time of the day; a time the user
// missed comes back after a few other questions of the same panel. The same seed gives the same
// questions.
class PracticeQuestions
{
public:
    explicit PracticeQuestions(quint32 seed);

    // The seconds are 0 at HoursAndMinutes.
    TimeOfDay next(int panel, PracticeLevel level);
    // The time was answered wrongly on the panel of the latest question.
    void missed(const TimeOfDay &time);

private:
    struct Pending
    {
        int panel;
        TimeOfDay time;
        int othersToGo; // questions of its panel still to come before it
    };
    bool isPending(int panel, const TimeOfDay &time) const;

    QRandomGenerator m_random;
    int m_panel = 0; // of the latest question
    std::vector<Pending> m_pending;
};
