#include "styles/practice.h"

#include "styles/howtoread.h"
#include "styles/notations.h"
#include "styles/style1panel.h"
#include "styles/style4panel.h"

#include <QCoreApplication>

#include <algorithm>

namespace {

struct Practice
{
    Q_DECLARE_TR_FUNCTIONS(Practice)
};

// The highest value of each part, from 0.
constexpr int partLimit(TimePart part)
{
    return part == TimePart::Hour ? 23 : 59;
}

// The answer a reader of the panel gives for the time: on the twelve-hour panel the hour as it
// shows it, 1 to 12, and the half of the day.
ReadingAnswer answerFor(int panel, const ShownTime &shown)
{
    if (panel != TwelveHourPanel)
        return {shown.hour, shown.minute, shown.second, std::nullopt};
    ReadingAnswer answer{std::nullopt, shown.minute, shown.second, std::nullopt};
    if (shown.hour) {
        answer.hour = twelveHourValue(*shown.hour);
        answer.half = halfOfDay(*shown.hour);
    }
    return answer;
}

QStringList panelReading(int panel, const TimeOfDay &time)
{
    const PanelType *type = findPanelType(panel);
    return type ? type->reading(time) : QStringList();
}

QString writtenNumber(const std::optional<int> &value)
{
    return value ? QString::number(*value) : QString();
}

// What the user wrote of the line's part, empty for nothing. The twelve-hour panel's hour comes
// with its half of the day, AM and PM as the panel draws them.
QString writtenFor(int panel, ReadingLine line, const ReadingAnswer &answer)
{
    if (line == ReadingLine::Minutes)
        return writtenNumber(answer.minute);
    if (line == ReadingLine::Seconds)
        return writtenNumber(answer.second);
    if (panel != TwelveHourPanel || !answer.half)
        return writtenNumber(answer.hour);
    const QString half = *answer.half == HalfOfDay::Am ? QStringLiteral("AM") : QStringLiteral("PM");
    return answer.hour ? QStringLiteral("%1 %2").arg(*answer.hour).arg(half) : half;
}

// What the lamps of a field on some panels show: the value valueAt gives for a value of the part,
// in bits by the lamps' weights, or as a row of lamps that fills up to it (the weight a lamp's place).
struct FieldMeaning
{
    PanelSet panels;
    const LampField *field;
    TimePart part;
    int (*valueAt)(int partValue);
    bool fills = false;
};

constexpr int wholeValue(int value)
{
    return value;
}

constexpr int tensDigit(int value)
{
    return splitDigits(value).tens;
}

constexpr int onesDigit(int value)
{
    return splitDigits(value).ones;
}

const FieldMeaning FieldMeanings[] = {
    {panelBit(1), &HourTensField, TimePart::Hour, tensDigit},
    {panelBit(1), &HourOnesField, TimePart::Hour, onesDigit},
    {panelBit(1), &MinuteTensField, TimePart::Minute, tensDigit},
    {panelBit(1), &MinuteOnesField, TimePart::Minute, onesDigit},
    {panelBit(1), &SecondTensField, TimePart::Second, tensDigit},
    {panelBit(1), &SecondOnesField, TimePart::Second, onesDigit},
    {panelBit(2) | panelBit(3) | panelBit(5), &HourField, TimePart::Hour, wholeValue},
    {panelBit(2) | panelBit(3) | panelBit(4) | panelBit(5), &MinuteField, TimePart::Minute, wholeValue},
    {panelBit(2) | panelBit(3) | panelBit(5), &SecondField, TimePart::Second, wholeValue},
    {panelBit(4), &HourField, TimePart::Hour, twelveHourValue},
    {panelBit(4), &AmField, TimePart::Hour, [](int hour) { return int(halfOfDay(hour) == HalfOfDay::Am); }},
    {panelBit(4), &PmField, TimePart::Hour, [](int hour) { return int(halfOfDay(hour) == HalfOfDay::Pm); }},
    {panelBit(4), &TwelvesField, TimePart::Second, [](int second) { return readSeconds(second).twelves; }},
    {panelBit(4), &RingField, TimePart::Second,
     [](int second) { return second == 0 ? 0 : readSeconds(second).ringIndex + 1; }, true},
};

bool shownLit(const FieldMeaning &meaning, int partValue, int weight)
{
    const int value = meaning.valueAt(partValue);
    if (meaning.fills)
        return weight <= value;
    // A lamp without weight is its field's whole mark, as AM and PM are.
    return weight == 0 ? value != 0 : bitIsSet(value, weight);
}

const FieldMeaning *meaningOf(int panel, const LampField *field)
{
    const auto meaning = std::ranges::find_if(FieldMeanings, [&](const FieldMeaning &candidate) {
        return (candidate.panels & panelBit(panel)) && candidate.field == field;
    });
    return meaning == std::end(FieldMeanings) ? nullptr : meaning;
}

// The value of the part whose lamps the panel lights exactly as given; none where no value does,
// or where no lamp shows the part. Every panel shows each value of a part by its own lamps, so at
// most one value fits.
std::optional<int> shownPart(int panel, TimePart part, std::span<const LampState> lamps)
{
    struct PartLamp
    {
        const FieldMeaning *meaning;
        int weight;
        bool lit;
    };
    std::vector<PartLamp> partLamps;
    for (const LampState &lamp : lamps) {
        const FieldMeaning *meaning = meaningOf(panel, lamp.field);
        if (meaning && meaning->part == part)
            partLamps.push_back({meaning, lamp.weight, lamp.lit});
    }
    if (partLamps.empty())
        return std::nullopt;
    for (int value = 0; value <= partLimit(part); ++value) {
        if (std::ranges::all_of(partLamps, [value](const PartLamp &lamp) {
                return shownLit(*lamp.meaning, value, lamp.weight) == lamp.lit;
            }))
            return value;
    }
    return std::nullopt;
}

constexpr int TextDigits = 8;

// The field's lamps as its text writes them, or none for a text that is no binary number of up to
// eight digits.
void addTextLamps(std::vector<LampState> &lamps, const LampField &field, const QString &text)
{
    const QString digits = text.trimmed();
    if (digits.isEmpty() || digits.size() > TextDigits ||
        !std::ranges::all_of(digits, [](QChar digit) { return digit == u'0' || digit == u'1'; }))
        return;
    const QString padded = digits.rightJustified(TextDigits, u'0');
    for (int i = 0; i < TextDigits; ++i)
        lamps.push_back({&field, 1 << (TextDigits - 1 - i), padded.at(i) == u'1'});
}

TimeOfDay atLevel(TimeOfDay time, PracticeLevel level)
{
    if (level == PracticeLevel::HoursAndMinutes)
        time.second = 0;
    return time;
}

// A missed time comes back after this many other questions, or later where another missed time
// already takes that place.
constexpr int FewestOthers = 2;
constexpr int MostOthers = 4;

// The working of a wrong answer, a line for each wrong part: the panel's reading of the question
// followed by what the user gave, told by tell (empty: nothing given).
QStringList workingOf(int panel, PracticeLevel level, const TimeOfDay &question, const ReadingAnswer &answer,
                      QString (*tell)(const QString &given))
{
    struct PartLine
    {
        TimeParts wrong;
        ReadingLine line;
    };
    // The twelve-hour panel's hour line reads the half of the day too.
    static constexpr PartLine PartLines[] = {
        {TimePart::Hour | TimePart::HalfOfDay, ReadingLine::Hours},
        {TimePart::Minute, ReadingLine::Minutes},
        {TimePart::Second, ReadingLine::Seconds},
    };
    const TimeParts wrong = checkReading(panel, level, question, answer).wrong;
    const QStringList reading = panelReading(panel, question);
    QStringList working;
    for (const PartLine &partLine : PartLines) {
        if (wrong & partLine.wrong)
            working << readingLine(reading, partLine.line) + tell(writtenFor(panel, partLine.line, answer));
    }
    return working;
}

} // namespace

PracticeVerdict checkReading(int panel, PracticeLevel level, const TimeOfDay &question,
                             const ReadingAnswer &answer)
{
    const bool twelveHours = panel == TwelveHourPanel;
    PracticeVerdict verdict;
    const int hour = twelveHours ? twelveHourValue(question.hour) : question.hour;
    verdict.wrong.setFlag(TimePart::Hour, answer.hour != hour);
    verdict.wrong.setFlag(TimePart::Minute, answer.minute != question.minute);
    verdict.wrong.setFlag(TimePart::Second,
                          level == PracticeLevel::WithSeconds && answer.second != question.second);
    verdict.wrong.setFlag(TimePart::HalfOfDay, twelveHours && answer.half != halfOfDay(question.hour));
    return verdict;
}

QStringList readingWorking(int panel, PracticeLevel level, const TimeOfDay &question,
                           const ReadingAnswer &answer)
{
    return workingOf(panel, level, question, answer, [](const QString &written) {
        return written.isEmpty()
                   //: Follows a line of the working of a wrong answer, as "Minutes: 32 + 4 + 1 =
                   //: 37", when the user left the field empty.
                   ? Practice::tr("; you wrote nothing")
                   //: Follows a line of the working of a wrong answer, as "Minutes: 32 + 4 + 1 =
                   //: 37"; %1 is what the user wrote there, as "35", or on the twelve-hour panel
                   //: "9 PM".
                   : Practice::tr("; you wrote %1").arg(written);
    });
}

QStringList settingWorking(int panel, PracticeLevel level, const TimeOfDay &question, const ShownTime &shown)
{
    return workingOf(panel, level, question, answerFor(panel, shown), [](const QString &set) {
        return set.isEmpty()
                   //: Follows a line of the working of a wrong setting, as "Minutes: 32 + 4 + 1 =
                   //: 37", when the lamps (or binary digits) the user set show no value of that part.
                   ? Practice::tr("; what you set shows no value")
                   //: Follows a line of the working of a wrong setting, as "Minutes: 32 + 4 + 1 =
                   //: 37"; %1 is the value the user's lamps show, as "35", or on the twelve-hour
                   //: panel "9 PM".
                   : Practice::tr("; you set %1").arg(set);
    });
}

std::optional<TimeOfDay> ShownTime::time() const
{
    if (!hour || !minute || !second)
        return std::nullopt;
    return TimeOfDay{quint16(*hour), quint16(*minute), quint16(*second)};
}

ShownTime shownByLamps(int panel, std::span<const LampState> lamps)
{
    return {shownPart(panel, TimePart::Hour, lamps), shownPart(panel, TimePart::Minute, lamps),
            shownPart(panel, TimePart::Second, lamps)};
}

ShownTime shownByTexts(const BinaryTexts &texts)
{
    std::vector<LampState> lamps;
    addTextLamps(lamps, HourField, texts.hours);
    addTextLamps(lamps, MinuteField, texts.minutes);
    addTextLamps(lamps, SecondField, texts.seconds);
    return shownByLamps(3, lamps);
}

PracticeVerdict checkSetting(int panel, PracticeLevel level, const TimeOfDay &question,
                             const ShownTime &shown)
{
    return checkReading(panel, level, question, answerFor(panel, shown));
}

PracticeQuestions::PracticeQuestions(quint32 seed) : m_random(seed) {}

TimeOfDay PracticeQuestions::next(int panel, PracticeLevel level)
{
    m_panel = panel;
    TimeOfDay time;
    const auto due = std::ranges::find_if(m_pending, [panel](const Pending &pending) {
        return pending.panel == panel && pending.othersToGo == 0;
    });
    if (due != m_pending.end()) {
        time = atLevel(due->time, level);
        m_pending.erase(due);
    } else {
        // Not a time still to come back, which would then come back sooner than meant.
        do {
            time = atLevel(
                {quint16(m_random.bounded(24)), quint16(m_random.bounded(60)), quint16(m_random.bounded(60))},
                level);
        } while (isPending(panel, time));
    }
    for (Pending &pending : m_pending) {
        if (pending.panel == panel)
            --pending.othersToGo;
    }
    return time;
}

void PracticeQuestions::missed(const TimeOfDay &time)
{
    if (isPending(m_panel, time))
        return;
    auto taken = [this](int others) {
        return std::ranges::any_of(m_pending, [&](const Pending &pending) {
            return pending.panel == m_panel && pending.othersToGo == others;
        });
    };
    std::vector<int> free;
    for (int others = FewestOthers; others <= MostOthers; ++others) {
        if (!taken(others))
            free.push_back(others);
    }
    int others = MostOthers + 1;
    if (!free.empty())
        others = free.at(m_random.bounded(int(free.size())));
    while (taken(others))
        ++others;
    m_pending.push_back({m_panel, time, others});
}

bool PracticeQuestions::isPending(int panel, const TimeOfDay &time) const
{
    return std::ranges::any_of(m_pending, [&](const Pending &pending) {
        return pending.panel == panel && sameSecond(pending.time, time);
    });
}
