// Practice in reading and setting the notations: the checking of answers and of set lamps, the
// working shown for a wrong answer, the draw of questions and the best runs kept in the settings.
#include "app/storedsettings.h"
#include "styles/practice.h"

#include <QTest>

#include <map>
#include <set>

// Lets these types serve as columns of the test tables, which keep their values through Qt's
// meta-type system.
Q_DECLARE_METATYPE(PracticeLevel)
Q_DECLARE_METATYPE(TimeOfDay)
Q_DECLARE_METATYPE(ReadingAnswer)
Q_DECLARE_METATYPE(ShownTime)
Q_DECLARE_METATYPE(BinaryTexts)
Q_DECLARE_METATYPE(std::vector<LampState>)

class PracticeTest : public QObject
{
    Q_OBJECT

private slots:
    // QTest runs these slots in the order of their declaration. A slot whose name ends in _data is
    // not a test itself: it fills the table for the slot of the same name without the ending,
    // which then runs once for each row.
    void checkReading_data();
    void checkReading();
    void working_data();
    void working();
    void settingWorking_data();
    void settingWorking();
    void shownByLamps_data();
    void shownByLamps();
    void shownByTexts_data();
    void shownByTexts();
    void checkSetting_data();
    void checkSetting();
    void drawCoversTheDay_data();
    void drawCoversTheDay();
    void drawGivesTheTwelveHourPanelBothHalves();
    void sameSeedSameQuestions();
    void missedTimeComesBack_data();
    void missedTimeComesBack();
    void everyMissedTimeComesBack();
    void missedTimeComesBackOnItsPanel();
    void bestRunsPerPanel_data();
    void bestRunsPerPanel();
};

namespace {

constexpr auto Easy = PracticeLevel::HoursAndMinutes;
constexpr auto Hard = PracticeLevel::WithSeconds;
constexpr auto Am = HalfOfDay::Am;
constexpr auto Pm = HalfOfDay::Pm;
// Marks a part left empty in an answer, or a part whose lamps or digits show no value.
constexpr std::nullopt_t Empty = std::nullopt;

TimeOfDay at(int hour, int minute, int second = 0)
{
    // Braces allow no implicit narrowing from int, hence the casts. They check no range: -1 would
    // become 65535.
    return {quint16(hour), quint16(minute), quint16(second)};
}

// Times are compared through this text, so that a failed comparison prints both of them. The
// numbers are not padded; 9:05:00 reads 9:5:0.
QString timeText(const TimeOfDay &time)
{
    return QStringLiteral("%1:%2:%3").arg(time.hour).arg(time.minute).arg(time.second);
}

// Gives each time of the day its own number from 0 to 86399, for use as a map key: 13:37:42 is (13
// * 60 + 37) * 60 + 42 = 49062.
int secondOfDay(const TimeOfDay &time)
{
    return (time.hour * 60 + time.minute) * 60 + time.second;
}

// The lamps of one field, weights highestWeight down to 1, lit as the bits of value.
std::vector<LampState> fieldLamps(const LampField &field, int highestWeight, int value)
{
    // Each lamp receives the address of field, so callers must pass a field that outlives the
    // lamps, not a temporary.
    std::vector<LampState> lamps;
    // highestWeight must be a power of two for the halving to reach each lower bit. With 16 and
    // the value 5 the weights are 16, 8, 4, 2 and 1, of which 4 and 1 are lit. Bits of value above
    // highestWeight are dropped without notice.
    for (int weight = highestWeight; weight >= 1; weight /= 2)
        lamps.push_back({&field, weight, (value & weight) != 0});
    return lamps;
}

// Rows of lamps as styles 2 and 5 have them: five for the hour, six for minute and second.
std::vector<LampState> rowLamps(int hour, int minute, int second)
{
    // Five lamps reach 31 and six reach 63, which leaves room for the impossible values that the
    // tests need, such as hour 24 or minute 60. An hour of 32 would light no lamp at all.
    std::vector<LampState> lamps = fieldLamps(HourField, 16, hour);
    for (const auto &field : {fieldLamps(MinuteField, 32, minute), fieldLamps(SecondField, 32, second)})
        lamps.insert(lamps.end(), field.begin(), field.end());
    return lamps;
}

// Style 1's columns, each lit as the bits of its digit.
std::vector<LampState> digitLamps(int hourTens, int hourOnes, int minuteTens, int minuteOnes, int secondTens,
                                  int secondOnes)
{
    // Each column is as high as its digit needs, yet it can show more: the ones columns go up to
    // 15, the tens of minutes and seconds up to 7, the tens of hours up to 3. Rows use this for
    // digits that no time has.
    std::vector<LampState> lamps;
    for (const auto &column :
         {fieldLamps(HourTensField, 2, hourTens), fieldLamps(HourOnesField, 8, hourOnes),
          fieldLamps(MinuteTensField, 4, minuteTens), fieldLamps(MinuteOnesField, 8, minuteOnes),
          fieldLamps(SecondTensField, 4, secondTens), fieldLamps(SecondOnesField, 8, secondOnes)})
        lamps.insert(lamps.end(), column.begin(), column.end());
    return lamps;
}

// Style 4's lamps: the hour from 1 to 12 in bits, the marks, the minute, the twelves of seconds
// and the places of the lit ring lamps.
std::vector<LampState> twelveHourLamps(int hour, bool am, bool pm, int minute, int twelves,
                                       const std::set<int> &ringLit)
{
    // Four lamps reach 15, so rows can also set the hours 0 and 13, which a twelve-hour clock does
    // not have.
    std::vector<LampState> lamps = fieldLamps(HourField, 8, hour);
    // The two marks are separate arguments instead of one half of the day, so that a row can light
    // both or neither.
    lamps.push_back({&AmField, 0, am});
    lamps.push_back({&PmField, 0, pm});
    for (const auto &field : {fieldLamps(MinuteField, 32, minute), fieldLamps(TwelvesField, 4, twelves)})
        lamps.insert(lamps.end(), field.begin(), field.end());
    // For the ring the second member is the place from 1 to 12, not a power of two. All twelve
    // lamps are listed, lit or not; places outside that range in ringLit have no effect.
    for (int place = 1; place <= 12; ++place)
        lamps.push_back({&RingField, place, ringLit.contains(place)});
    return lamps;
}

// The places 1 to count without a gap, as a ring that fills up in order has them; a count of 0
// gives an empty set.
std::set<int> ringUpTo(int count)
{
    std::set<int> places;
    for (int place = 1; place <= count; ++place)
        places.insert(place);
    return places;
}

int partOrMinusOne(const std::optional<int> &part)
{
    // No hour, minute or second is negative, so -1 can stand for "no value" in the plain int
    // columns of the tables.
    return part.value_or(-1);
}

} // namespace

void PracticeTest::checkReading_data()
{
    QTest::addColumn<int>("panel");
    QTest::addColumn<PracticeLevel>("level");
    QTest::addColumn<TimeOfDay>("question");
    QTest::addColumn<ReadingAnswer>("answer");
    QTest::addColumn<int>("wrong");

    // The parts are flags: the column "wrong" holds the wrong ones joined with |, and 0 stands for
    // a right answer.
    const int hour = int(TimePart::Hour);
    const int minute = int(TimePart::Minute);
    const int second = int(TimePart::Second);
    const int half = int(TimePart::HalfOfDay);
    QTest::newRow("style 2 right") << 2 << Hard << at(13, 37, 42) << ReadingAnswer{13, 37, 42, Empty} << 0;
    QTest::newRow("style 2 wrong minute")
        << 2 << Easy << at(13, 37) << ReadingAnswer{13, 35, Empty, Empty} << minute;
    // Away from style 4 the hour is read from 0 to 23, so 1 for 13 is wrong.
    QTest::newRow("style 2 hour in twelve-hour form")
        << 2 << Easy << at(13, 37) << ReadingAnswer{1, 37, Empty, Empty} << hour;
    QTest::newRow("seconds ignored at the easy level")
        << 5 << Easy << at(13, 37) << ReadingAnswer{13, 37, 55, Empty} << 0;
    QTest::newRow("seconds count with seconds")
        << 5 << Hard << at(13, 37, 42) << ReadingAnswer{13, 37, 41, Empty} << second;
    QTest::newRow("empty seconds with seconds")
        << 3 << Hard << at(13, 37, 42) << ReadingAnswer{13, 37, Empty, Empty} << second;
    QTest::newRow("empty hour") << 1 << Easy << at(0, 7) << ReadingAnswer{Empty, 7, Empty, Empty} << hour;
    QTest::newRow("every field empty")
        << 3 << Hard << at(0, 0) << ReadingAnswer{} << (hour | minute | second);
    QTest::newRow("the half of the day counts only on style 4")
        << 2 << Easy << at(13, 10) << ReadingAnswer{13, 10, Empty, Am} << 0;
    QTest::newRow("style 4 midnight as 12 AM")
        << 4 << Easy << at(0, 5) << ReadingAnswer{12, 5, Empty, Am} << 0;
    // Midnight is hour 0 in the question, but the twelve-hour panel has no 0: only 12 counts as
    // its hour.
    QTest::newRow("style 4 midnight as 0 AM")
        << 4 << Easy << at(0, 5) << ReadingAnswer{0, 5, Empty, Am} << hour;
    // Hour and half are judged separately. 0:00 reads 12 AM, so the 12 is right here and only the
    // half is wrong.
    QTest::newRow("style 4 midnight as 12 PM")
        << 4 << Easy << at(0, 0) << ReadingAnswer{12, 0, Empty, Pm} << half;
    QTest::newRow("style 4 noon as 12 PM") << 4 << Easy << at(12, 0) << ReadingAnswer{12, 0, Empty, Pm} << 0;
    QTest::newRow("style 4 noon as 12 AM")
        << 4 << Easy << at(12, 0) << ReadingAnswer{12, 0, Empty, Am} << half;
    QTest::newRow("style 4 13 as 1 PM") << 4 << Easy << at(13, 10) << ReadingAnswer{1, 10, Empty, Pm} << 0;
    QTest::newRow("style 4 13 as 13 PM")
        << 4 << Easy << at(13, 10) << ReadingAnswer{13, 10, Empty, Pm} << hour;
    QTest::newRow("style 4 without half")
        << 4 << Easy << at(9, 10) << ReadingAnswer{9, 10, Empty, Empty} << half;
    // 23:59:59 reads 11:59:59 PM, so each of the four parts of this answer is wrong and all four
    // flags must be set.
    QTest::newRow("style 4 everything wrong")
        << 4 << Hard << at(23, 59, 59) << ReadingAnswer{10, 58, 0, Am} << (hour | minute | second | half);
}

void PracticeTest::checkReading()
{
    QFETCH(int, panel);
    QFETCH(PracticeLevel, level);
    QFETCH(TimeOfDay, question);
    QFETCH(ReadingAnswer, answer);
    QFETCH(int, wrong);

    // The leading :: reaches the free function under test; without it the name would find this
    // slot of the class.
    const PracticeVerdict verdict = ::checkReading(panel, level, question, answer);
    QCOMPARE(verdict.wrong.toInt(), wrong);
    QCOMPARE(verdict.right(), wrong == 0);
}

void PracticeTest::working_data()
{
    QTest::addColumn<int>("panel");
    QTest::addColumn<PracticeLevel>("level");
    QTest::addColumn<TimeOfDay>("question");
    QTest::addColumn<ReadingAnswer>("answer");
    QTest::addColumn<QStringList>("lines");

    // Each line shows the sum of the lit weights and then what was answered. Parts that were right
    // get no line, here the hour.
    QTest::newRow("style 2 wrong minute") << 2 << Easy << at(13, 37) << ReadingAnswer{13, 35, Empty, Empty}
                                          << QStringList{"Minutes: 32 + 4 + 1 = 37; you wrote 35"};
    // Style 3 shows text instead of lamps, so the binary digits come before the sum.
    QTest::newRow("style 3 wrong minute") << 3 << Easy << at(13, 37) << ReadingAnswer{13, 35, Empty, Empty}
                                          << QStringList{"Minutes: 00100101 = 32 + 4 + 1 = 37; you wrote 35"};
    QTest::newRow("style 5 empty minute")
        << 5 << Easy << at(13, 37) << ReadingAnswer{13, Empty, Empty, Empty}
        << QStringList{"Minutes (crosses): 32 + 4 + 1 = 37; you wrote nothing"};
    // Style 1 adds up each digit by itself. Two wrong parts give two lines, the hour before the
    // second, and the right minute between them gives none.
    QTest::newRow("style 1 wrong hour and second")
        << 1 << Hard << at(13, 37, 42) << ReadingAnswer{12, 37, 24, Empty}
        << QStringList{"Tens of hours: 1 = 1, ones: 2 + 1 = 3; you wrote 12",
                       "Tens of seconds: 4 = 4, ones: 2 = 2; you wrote 24"};
    // The half has no line of its own. 21:05 reads 9 PM, so although the 9 is right, the wrong
    // half brings up the line of the hours.
    QTest::newRow("style 4 wrong half") << 4 << Easy << at(21, 5) << ReadingAnswer{9, 5, Empty, Am}
                                        << QStringList{"Hours: 8 + 1 = 9, PM; you wrote 9 AM"};
    QTest::newRow("style 4 hour without half") << 4 << Easy << at(0, 5) << ReadingAnswer{12, 5, Empty, Empty}
                                               << QStringList{"Hours: 8 + 4 = 12, AM; you wrote 12"};
    // Style 4 shows seconds as twelves plus a ring: 30 is 2 × 12 with 6 ring lamps lit.
    QTest::newRow("style 4 wrong seconds")
        << 4 << Hard << at(9, 5, 30) << ReadingAnswer{9, 5, 29, Am}
        << QStringList{"Seconds: twelves 2 = 2, so 2 × 12 = 24; ring: 6 lit; 24 + 6 = 30; you wrote 29"};
    QTest::newRow("right answer") << 2 << Hard << at(13, 37, 42) << ReadingAnswer{13, 37, 42, Empty}
                                  << QStringList();
    QTest::newRow("seconds ignored at the easy level")
        << 2 << Easy << at(13, 37) << ReadingAnswer{13, 37, 3, Empty} << QStringList();
}

void PracticeTest::working()
{
    QFETCH(int, panel);
    QFETCH(PracticeLevel, level);
    QFETCH(TimeOfDay, question);
    QFETCH(ReadingAnswer, answer);
    QFETCH(QStringList, lines);

    QCOMPARE(readingWorking(panel, level, question, answer), lines);
}

void PracticeTest::settingWorking_data()
{
    QTest::addColumn<int>("panel");
    QTest::addColumn<PracticeLevel>("level");
    QTest::addColumn<TimeOfDay>("question");
    QTest::addColumn<ShownTime>("shown");
    QTest::addColumn<QStringList>("lines");

    QTest::newRow("style 2 one lamp short") << 2 << Easy << at(13, 37) << ShownTime{13, 36, 0}
                                            << QStringList{"Minutes: 32 + 4 + 1 = 37; you set 36"};
    QTest::newRow("style 3 digits of no value")
        << 3 << Hard << at(13, 37, 42) << ShownTime{13, 37, Empty}
        << QStringList{"Seconds: 00101010 = 32 + 8 + 2 = 42; what you set shows no value"};
    // Both or neither of AM and PM: the hour shows no value.
    QTest::newRow("style 4 without its half")
        << 4 << Easy << at(21, 5) << ShownTime{Empty, 5, 0}
        << QStringList{"Hours: 8 + 1 = 9, PM; what you set shows no value"};
    // ShownTime keeps the hour from 0 to 23 for style 4 too: 9 means 9 AM, and the right setting
    // would be 21.
    QTest::newRow("style 4 in the wrong half")
        << 4 << Easy << at(21, 5) << ShownTime{9, 5, 0} << QStringList{"Hours: 8 + 1 = 9, PM; you set 9 AM"};
    QTest::newRow("right, seconds ignored at the easy level")
        << 5 << Easy << at(13, 37) << ShownTime{13, 37, 12} << QStringList();
}

void PracticeTest::settingWorking()
{
    QFETCH(int, panel);
    QFETCH(PracticeLevel, level);
    QFETCH(TimeOfDay, question);
    QFETCH(ShownTime, shown);
    QFETCH(QStringList, lines);

    QCOMPARE(::settingWorking(panel, level, question, shown), lines);
}

void PracticeTest::shownByLamps_data()
{
    QTest::addColumn<int>("panel");
    QTest::addColumn<std::vector<LampState>>("lamps");
    QTest::addColumn<int>("hour");
    QTest::addColumn<int>("minute");
    QTest::addColumn<int>("second");

    // Both styles have the same rows of lamps, so they share these rows of the table.
    for (int panel : {2, 5}) {
        const QByteArray style = "style " + QByteArray::number(panel);
        QTest::addRow("%s every lamp off", style.constData()) << panel << rowLamps(0, 0, 0) << 0 << 0 << 0;
        QTest::addRow("%s 13:37:42", style.constData()) << panel << rowLamps(13, 37, 42) << 13 << 37 << 42;
        QTest::addRow("%s 23:59:59", style.constData()) << panel << rowLamps(23, 59, 59) << 23 << 59 << 59;
        // 16 + 8 = 24 is the first hour past the end of the day. Only the hour loses its value;
        // minute and second must still be read.
        QTest::addRow("%s hour 24", style.constData()) << panel << rowLamps(24, 37, 42) << -1 << 37 << 42;
        QTest::addRow("%s hour 31", style.constData()) << panel << rowLamps(31, 0, 0) << -1 << 0 << 0;
        QTest::addRow("%s minute 63", style.constData()) << panel << rowLamps(13, 63, 42) << 13 << -1 << 42;
        QTest::addRow("%s second 60", style.constData()) << panel << rowLamps(13, 37, 60) << 13 << 37 << -1;
    }
    QTest::newRow("style 1 every lamp off") << 1 << digitLamps(0, 0, 0, 0, 0, 0) << 0 << 0 << 0;
    QTest::newRow("style 1 13:37:42") << 1 << digitLamps(1, 3, 3, 7, 4, 2) << 13 << 37 << 42;
    QTest::newRow("style 1 23:59:59") << 1 << digitLamps(2, 3, 5, 9, 5, 9) << 23 << 59 << 59;
    // Tens 0 and ones 12 would add up to the valid hour 12. The row makes sure that each digit is
    // checked by itself and not just the sum.
    QTest::newRow("style 1 hour ones digit 12") << 1 << digitLamps(0, 12, 3, 7, 4, 2) << -1 << 37 << 42;
    QTest::newRow("style 1 hour 24") << 1 << digitLamps(2, 4, 3, 7, 4, 2) << -1 << 37 << 42;
    // Both digits are decimal here, but together they make 60, so the sum needs its own check as
    // well.
    QTest::newRow("style 1 minute tens digit 6") << 1 << digitLamps(1, 3, 6, 0, 4, 2) << 13 << -1 << 42;
    // The same trap as for the hour: 4 * 10 + 10 would give the valid second 50.
    QTest::newRow("style 1 second ones digit 10") << 1 << digitLamps(1, 3, 3, 7, 4, 10) << 13 << 37 << -1;

    // The next three rows pin the change to the 24-hour day: 12 AM becomes 0, 12 PM stays 12 and 1
    // PM becomes 13.
    QTest::newRow("style 4 12 AM") << 4 << twelveHourLamps(12, true, false, 5, 0, {}) << 0 << 5 << 0;
    QTest::newRow("style 4 12 PM") << 4 << twelveHourLamps(12, false, true, 5, 0, {}) << 12 << 5 << 0;
    QTest::newRow("style 4 1 PM") << 4 << twelveHourLamps(1, false, true, 5, 0, {}) << 13 << 5 << 0;
    QTest::newRow("style 4 9:05:30 AM")
        << 4 << twelveHourLamps(9, true, false, 5, 2, ringUpTo(6)) << 9 << 5 << 30;
    // Second 12 is a full ring without a lit twelve, not one twelve with an empty ring. The ring
    // starts again at one lamp with second 13.
    QTest::newRow("style 4 second 12")
        << 4 << twelveHourLamps(9, true, false, 5, 0, ringUpTo(12)) << 9 << 5 << 12;
    // The highest second: 4 × 12 + 11 = 59.
    QTest::newRow("style 4 second 59")
        << 4 << twelveHourLamps(9, true, false, 5, 4, ringUpTo(11)) << 9 << 5 << 59;
    QTest::newRow("style 4 AM and PM") << 4 << twelveHourLamps(9, true, true, 5, 0, {}) << -1 << 5 << 0;
    QTest::newRow("style 4 neither AM nor PM")
        << 4 << twelveHourLamps(9, false, false, 5, 0, {}) << -1 << 5 << 0;
    QTest::newRow("style 4 hour 0") << 4 << twelveHourLamps(0, true, false, 5, 0, {}) << -1 << 5 << 0;
    QTest::newRow("style 4 hour 13") << 4 << twelveHourLamps(13, false, true, 5, 0, {}) << -1 << 5 << 0;
    QTest::newRow("style 4 minute 63") << 4 << twelveHourLamps(9, true, false, 63, 0, {}) << 9 << -1 << 0;
    // The sum would be 12, but that second is shown by the full ring, so this pattern belongs to
    // no time.
    QTest::newRow("style 4 a twelve without the ring")
        << 4 << twelveHourLamps(9, true, false, 5, 1, {}) << 9 << 5 << -1;
    // 4 × 12 + 12 = 60 is one past the last second.
    QTest::newRow("style 4 second 60")
        << 4 << twelveHourLamps(9, true, false, 5, 4, ringUpTo(12)) << 9 << 5 << -1;
    // 5 × 12 + 1 = 61, although each of the two counts is one that its lamps can show.
    QTest::newRow("style 4 five twelves")
        << 4 << twelveHourLamps(9, true, false, 5, 5, ringUpTo(1)) << 9 << 5 << -1;
    // Two lamps are lit, but not the first two. Counting the lit lamps alone would wrongly read
    // second 2.
    QTest::newRow("style 4 ring with a gap")
        << 4 << twelveHourLamps(9, true, false, 5, 0, {1, 3}) << 9 << 5 << -1;

    // A tile of the frame has no field. The reader must pass over the null pointer, and the lit
    // state of the tile must not change any part.
    std::vector<LampState> withFrame = rowLamps(7, 8, 9);
    withFrame.push_back({nullptr, 0, true});
    QTest::newRow("frame tiles count for nothing") << 5 << withFrame << 7 << 8 << 9;
    // A part without any lamps has no value, whereas lamps that are all off read 0, as in the rows
    // above.
    QTest::newRow("no lamps of the minute") << 2 << fieldLamps(HourField, 16, 5) << 5 << -1 << -1;
    QTest::newRow("no lamps") << 2 << std::vector<LampState>() << -1 << -1 << -1;
}

void PracticeTest::shownByLamps()
{
    QFETCH(int, panel);
    QFETCH(std::vector<LampState>, lamps);
    QFETCH(int, hour);
    QFETCH(int, minute);
    QFETCH(int, second);

    const ShownTime shown = ::shownByLamps(panel, lamps);
    QCOMPARE(partOrMinusOne(shown.hour), hour);
    QCOMPARE(partOrMinusOne(shown.minute), minute);
    QCOMPARE(partOrMinusOne(shown.second), second);
    // A whole time exists only when all three parts have a value; a single missing one must leave
    // time() empty.
    const bool isTime = hour >= 0 && minute >= 0 && second >= 0;
    QCOMPARE(shown.time().has_value(), isTime);
    // The condition guards both sides: an empty time() must not be dereferenced, and at() would
    // turn -1 into 65535.
    if (isTime)
        QCOMPARE(timeText(*shown.time()), timeText(at(hour, minute, second)));
}

void PracticeTest::shownByTexts_data()
{
    QTest::addColumn<BinaryTexts>("texts");
    QTest::addColumn<int>("hour");
    QTest::addColumn<int>("minute");
    QTest::addColumn<int>("second");

    QTest::newRow("all zero") << BinaryTexts{"00000000", "00000000", "00000000"} << 0 << 0 << 0;
    QTest::newRow("13:37:42") << BinaryTexts{"00001101", "00100101", "00101010"} << 13 << 37 << 42;
    // Fewer than eight digits and spaces around them are accepted, as in " 101010 " for 42.
    QTest::newRow("leading zeros left out") << BinaryTexts{"1101", "100101", " 101010 "} << 13 << 37 << 42;
    QTest::newRow("minute 63") << BinaryTexts{"00001101", "00111111", "00101010"} << 13 << -1 << 42;
    QTest::newRow("hour 24") << BinaryTexts{"00011000", "00000000", "00000000"} << -1 << 0 << 0;
    // Eight ones are 255: a well-formed text, but far beyond the last hour.
    QTest::newRow("eight ones") << BinaryTexts{"11111111", "00000000", "00000000"} << -1 << 0 << 0;
    // The digits still amount to 13, so it is the length alone that takes the value away.
    QTest::newRow("nine digits") << BinaryTexts{"000001101", "00100101", "00101010"} << -1 << 37 << 42;
    // Two faults in one row: a letter in the minute and the digit 2 in the second. The hour beside
    // them is still read.
    QTest::newRow("not binary") << BinaryTexts{"00001101", "0010x101", "00101012"} << 13 << -1 << -1;
    // An empty text has no value; it must not be taken for 0.
    QTest::newRow("empty") << BinaryTexts{"", "00100101", "00101010"} << -1 << 37 << 42;
}

void PracticeTest::shownByTexts()
{
    QFETCH(BinaryTexts, texts);
    QFETCH(int, hour);
    QFETCH(int, minute);
    QFETCH(int, second);

    // Takes no panel, unlike shownByLamps: one reading serves for all texts.
    const ShownTime shown = ::shownByTexts(texts);
    QCOMPARE(partOrMinusOne(shown.hour), hour);
    QCOMPARE(partOrMinusOne(shown.minute), minute);
    QCOMPARE(partOrMinusOne(shown.second), second);
}

void PracticeTest::checkSetting_data()
{
    QTest::addColumn<int>("panel");
    QTest::addColumn<PracticeLevel>("level");
    QTest::addColumn<TimeOfDay>("question");
    QTest::addColumn<ShownTime>("shown");
    QTest::addColumn<int>("wrong");

    const int hour = int(TimePart::Hour);
    const int minute = int(TimePart::Minute);
    const int second = int(TimePart::Second);
    const int half = int(TimePart::HalfOfDay);
    QTest::newRow("right") << 2 << Easy << at(13, 37) << ShownTime{13, 37, 0} << 0;
    QTest::newRow("seconds ignored at the easy level")
        << 5 << Easy << at(13, 37) << ShownTime{13, 37, 5} << 0;
    // At the easy level the seconds are not looked at, so even a pattern without a value does no
    // harm.
    QTest::newRow("seconds lamps no time at the easy level")
        << 5 << Easy << at(13, 37) << ShownTime{13, 37, Empty} << 0;
    QTest::newRow("wrong second") << 5 << Hard << at(13, 37, 42) << ShownTime{13, 37, 43} << second;
    QTest::newRow("minute no value") << 3 << Easy << at(13, 37) << ShownTime{13, Empty, 0} << minute;
    QTest::newRow("style 4 right after noon") << 4 << Hard << at(21, 5, 7) << ShownTime{21, 5, 7} << 0;
    // 9 and 21 are the same hour on the twelve-hour panel, so only the half is wrong. The next row
    // does the same with 0 and 12, which both read 12.
    QTest::newRow("style 4 wrong half") << 4 << Easy << at(9, 5) << ShownTime{21, 5, 0} << half;
    QTest::newRow("style 4 midnight set as noon") << 4 << Easy << at(0, 0) << ShownTime{12, 0, 0} << half;
    // Without a value for the hour its half is unknown too, so both flags are set, although only
    // one part is empty.
    QTest::newRow("style 4 hour no value")
        << 4 << Easy << at(9, 5) << ShownTime{Empty, 5, 0} << (hour | half);
}

void PracticeTest::checkSetting()
{
    QFETCH(int, panel);
    QFETCH(PracticeLevel, level);
    QFETCH(TimeOfDay, question);
    QFETCH(ShownTime, shown);
    QFETCH(int, wrong);

    QCOMPARE(::checkSetting(panel, level, question, shown).wrong.toInt(), wrong);
}

void PracticeTest::drawCoversTheDay_data()
{
    QTest::addColumn<PracticeLevel>("level");
    QTest::newRow("hours and minutes") << Easy;
    QTest::newRow("with seconds") << Hard;
}

void PracticeTest::drawCoversTheDay()
{
    QFETCH(PracticeLevel, level);

    // A fixed seed gives the same questions on each run, so the test cannot fail by chance. In an
    // even draw each of the 60 minutes would come up about 50 times in 3000 questions.
    PracticeQuestions questions(20240611);
    std::set<int> hours;
    std::set<int> minutes;
    std::set<int> seconds;
    for (int i = 0; i < 3000; ++i) {
        const TimeOfDay time = questions.next(2, level);
        QVERIFY(time.hour < 24 && time.minute < 60 && time.second < 60);
        hours.insert(time.hour);
        minutes.insert(time.minute);
        seconds.insert(time.second);
    }
    QCOMPARE(int(hours.size()), 24);
    QCOMPARE(int(minutes.size()), 60);
    // At the easy level there must be a single second, and the check below makes sure that it is
    // 0.
    QCOMPARE(int(seconds.size()), level == Easy ? 1 : 60);
    if (level == Easy)
        QCOMPARE(*seconds.begin(), 0);
}

void PracticeTest::drawGivesTheTwelveHourPanelBothHalves()
{
    PracticeQuestions questions(4);
    std::set<HalfOfDay> halves;
    // With an even chance for each half, 40 questions would almost never all fall into the same
    // one.
    for (int i = 0; i < 40; ++i)
        halves.insert(halfOfDay(questions.next(TwelveHourPanel, Easy).hour));
    QCOMPARE(int(halves.size()), 2);
}

void PracticeTest::sameSeedSameQuestions()
{
    PracticeQuestions first(77);
    PracticeQuestions second(77);
    PracticeQuestions other(78);
    // Another seed may give the same time now and then, so one difference in all the rounds is
    // enough.
    bool otherDiffers = false;
    for (int i = 0; i < 50; ++i) {
        const TimeOfDay time = first.next(1, Hard);
        QCOMPARE(timeText(second.next(1, Hard)), timeText(time));
        // The operator |= calls other.next() in each round, even once a difference is known, where
        // || would stop drawing.
        otherDiffers |= timeText(other.next(1, Hard)) != timeText(time);
        // Missed times come back alike too.
        if (i % 3 == 0) {
            // Both must hear of the same missed times, or their questions would drift apart. The
            // third one is told of none.
            first.missed(time);
            second.missed(time);
        }
    }
    QVERIFY(otherDiffers);
}

void PracticeTest::missedTimeComesBack_data()
{
    QTest::addColumn<quint32>("seed");
    for (quint32 seed = 1; seed <= 12; ++seed)
        QTest::addRow("seed %u", seed) << seed;
}

void PracticeTest::missedTimeComesBack()
{
    QFETCH(quint32, seed);

    PracticeQuestions questions(seed);
    // One question goes ahead, so that the missed time is not the very first of the run.
    questions.next(2, Easy);
    const TimeOfDay missed = questions.next(2, Easy);
    questions.missed(missed);
    int others = 0;
    // Counts the questions between the miss and its return. The check inside leaves the test at
    // the fifth, so the loop ends even if the time never comes back.
    while (timeText(questions.next(2, Easy)) != timeText(missed)) {
        ++others;
        QVERIFY2(others <= 4, qPrintable(timeText(missed) + " has not come back"));
    }
    // Coming back at once or after a single question would be too early.
    QVERIFY2(others >= 2, qPrintable(QString::number(others)));
}

void PracticeTest::everyMissedTimeComesBack()
{
    // Missing every question keeps several times waiting at once; each still comes back after two
    // to four others.
    PracticeQuestions questions(5);
    std::map<int, int> askedAt; // by the second of the day
    // The final check follows from this number: a time last asked at index 54 would have five
    // others after it, 55 to 59, one more than the four allowed. Index 55 is therefore the
    // earliest that may still be waiting.
    constexpr int Count = 60;
    int repeats = 0;
    for (int i = 0; i < Count; ++i) {
        const TimeOfDay time = questions.next(3, Hard);
        if (const auto before = askedAt.find(secondOfDay(time)); before != askedAt.end()) {
            // Asked at index 3 and again at 6, a time has 6 - 3 - 1 = 2 others in between.
            const int others = i - before->second - 1;
            QVERIFY2(others >= 2 && others <= 4, qPrintable(timeText(time) + QString::number(others)));
            ++repeats;
        }
        // Keeps only the latest index, because a time that came back is missed again below and
        // starts a new wait.
        askedAt[secondOfDay(time)] = i;
        questions.missed(time);
    }
    // Every time asked before the last few came back; none is waiting for longer.
    for (const auto &[second, index] : askedAt)
        QVERIFY2(index >= Count - 5, qPrintable(QString::number(second)));
    // Counts returns, not different times: a time asked three times adds two.
    QVERIFY(repeats > Count / 2);
}

void PracticeTest::missedTimeComesBackOnItsPanel()
{
    PracticeQuestions questions(9);
    const TimeOfDay missed = questions.next(2, Easy);
    // missed() is given no panel, so the time has to return on the panel that the question was
    // drawn for.
    questions.missed(missed);
    // Six questions are more than the longest wait of four, so a time that ignored its panel would
    // turn up here.
    for (int i = 0; i < 6; ++i)
        QVERIFY(timeText(questions.next(TwelveHourPanel, Easy)) != timeText(missed));
    // The count starts afresh: the six questions of the other panel must not shorten the wait, so
    // two others are still due on this one.
    int others = 0;
    while (timeText(questions.next(2, Easy)) != timeText(missed)) {
        ++others;
        QVERIFY2(others <= 4, qPrintable(timeText(missed) + " has not come back"));
    }
    QVERIFY(others >= 2);
}

void PracticeTest::bestRunsPerPanel_data()
{
    QTest::addColumn<int>("panel");
    // Panels are numbered from 1, so PanelCount itself is included.
    for (int panel = 1; panel <= PanelCount; ++panel)
        QTest::addRow("panel %d", panel) << panel;
}

void PracticeTest::bestRunsPerPanel()
{
    QFETCH(int, panel);

    const IntegerSetting &best = StoredSettings::practiceBest(panel);
    QCOMPARE(best.section, "Common");
    // Each panel has a key of its own, such as PracticeBest3, so that a run on one does not
    // overwrite the best of another.
    QCOMPARE(best.key, QByteArray("PracticeBest" + QByteArray::number(panel)));
    // Without a stored text the best run is 0, and a negative number, which no run can have, reads
    // as 0 as well.
    QCOMPARE(best.fromText(std::nullopt), 0);
    QCOMPARE(best.fromText("17"), 17);
    QCOMPARE(best.fromText("-3"), 0);
}

QTEST_GUILESS_MAIN(PracticeTest)
#include "practice_test.moc"
