/*
 * Builds a twelve-hour lamp clock out of child widgets and redraws it for a given time. The
 * constructor makes the lamps, captions and word pictures from the tables below, then the pairs of
 * on and off pictures. UpdateStyle4 splits the time into values and hands each to its lamps with
 * the pair to draw them in. Hour, minute and twelves lamps are kept in groups, while the ring
 * lamps are found again by object name, so the names given in the constructor and their parsing in
 * the update must stay in step.
 */
#include "styles/style4panel.h"

#include <QCoreApplication>

namespace {

struct CaptionDesign
{
    const char *name;
    const char *text;
    QPoint topLeft;
};

constexpr int CaptionHeight = 45;

// In the panel's own order, which the ring walk follows.
const LampDesign HourLamps[] = {{"sbtSys4Hour8", {24, 24, 32, 45}, 8},
                                {"sbtSys4Hour4", {24, 104, 32, 45}, 4},
                                {"sbtSys4Hour2", {24, 192, 32, 45}, 2},
                                {"sbtSys4Hour1", {24, 280, 32, 45}, 1}};
// Each caption repeats its lamp's weight and starts level with it, 8 pixels to its right: 24 + 32
// + 8 = 64.
const CaptionDesign HourCaptions[] = {{"lblSys4Hour8", "8", {64, 24}},
                                      {"lblSys4Hour4", "4", {64, 104}},
                                      {"lblSys4Hour2", "2", {64, 192}},
                                      {"lblSys4Hour1", "1", {64, 280}}};
const LampDesign MinuteLamps[] = {
    {"sbtSys4Minute32", {176, 280, 32, 45}, 32}, {"sbtSys4Minute16", {232, 280, 32, 45}, 16},
    {"sbtSys4Minute8", {288, 280, 32, 45}, 8},   {"sbtSys4Minute4", {344, 280, 32, 45}, 4},
    {"sbtSys4Minute2", {395, 280, 32, 45}, 2},   {"sbtSys4Minute1", {448, 280, 32, 45}, 1}};
const CaptionDesign MinuteCaptions[] = {
    {"lblSys4Min32", "32", {176, 216}}, {"lblSys4Min16", "16", {232, 216}}, {"lblSys4Min8", "8", {288, 216}},
    {"lblSys4Min4", "4", {344, 216}},   {"lblSys4Min2", "2", {395, 216}},   {"lblSys4Min1", "1", {448, 216}}};
// Three weights are enough, since readSeconds gives at most 4 twelves for seconds up to 59: (59 -
// 1) / 12 = 4.
const LampDesign TwelvesLamps[] = {{"sbtSys4Second4", {232, 24, 45, 32}, 4},
                                   {"sbtSys4Second2", {232, 70, 45, 32}, 2},
                                   {"sbtSys4Second1", {232, 117, 45, 32}, 1}};
const CaptionDesign TwelvesCaptions[] = {{"lblSys4Second4", "4", {288, 16}},
                                         {"lblSys4Second2", "2", {288, 62}},
                                         {"lblSys4Second1", "1", {288, 110}}};
// Outer circle clockwise from the top, then the centre block clockwise from its top left.
const QPoint RingPositions[12] = {{406, 24}, {442, 38}, {458, 75}, {442, 112}, {406, 126}, {370, 112},
                                  {354, 75}, {370, 38}, {396, 65}, {416, 65},  {416, 85},  {396, 85}};
constexpr int RingLampSize = 22;

} // namespace

Style4Panel::Style4Panel(QWidget *window)
    : StylePanel(
          window, "pnlSystem4Client",
          QT_TRANSLATE_NOOP("StylePanel",
                            "Twelve-hour lamps: the hour with AM and PM marks, the minute, the completed "
                            "twelves of seconds and a ring of the seconds past them"),
          {216, 200, 520, 424}, Bevel::Lowered, QColor(10, 6, 7))
{
    // The lamp faces take the panel's near-black, so only the pictures stand out.
    QPalette palette = this->palette();
    palette.setColor(QPalette::Button, palette.color(QPalette::Window));
    setPalette(palette);

    const QFont captionFont = pixelFont(32, true);
    const QColor silver(192, 192, 192);
    // Takes the table by reference to its array type, so one lambda loops over tables of 4, 6 and
    // 3 captions.
    auto addCaptions = [&](const auto &designs) {
        for (const CaptionDesign &design : designs)
            addCaption(this, design.name, QLatin1String(design.text), design.topLeft, CaptionHeight,
                       QLatin1String(design.text), captionFont, silver);
    };
    // A word lamp gets one fixed picture and joins no group, so the updates leave it alone. The
    // context in translate() must equal the one in QT_TRANSLATE_NOOP at the calls, or the
    // translation is not found.
    auto addWord = [this](const char *name, const QRect &bounds, const char *resource, const char *word) {
        auto *shown = new LampButton(this, name, bounds);
        shown->setGlyph(LampGlyph(QLatin1String(resource)));
        shown->setAccessibleName(QCoreApplication::translate("Style4Panel", word));
    };

    m_hourLamps = LampGroup(this, HourField, HourLamps);
    addCaptions(HourCaptions);
    sbtSys4AM = new LampButton(this, "sbtSys4AM", {104, 24, 82, 45});
    // The marks carry no bit of a value, hence weight 0: UpdateStyle4 switches them directly by
    // the half of the day.
    sbtSys4AM->setMeaning(&AmField, 0);
    sbtSys4PM = new LampButton(this, "sbtSys4PM", {104, 104, 82, 45});
    sbtSys4PM->setMeaning(&PmField, 0);
    // The words are pictures, the same in every language; a screen reader says them in the user's.
    addWord("sbtSys4Hour", {24, 352, 99, 45}, ":/style4/sbtSys4Hour.bmp",
            QT_TRANSLATE_NOOP("Style4Panel", "Hour"));
    m_minuteLamps = LampGroup(this, MinuteField, MinuteLamps);
    addCaptions(MinuteCaptions);
    addWord("sbtSys4Minute", {176, 352, 150, 45}, ":/style4/sbtSys4Minute.bmp",
            QT_TRANSLATE_NOOP("Style4Panel", "Minute"));
    m_twelvesLamps = LampGroup(this, TwelvesField, TwelvesLamps);
    addCaptions(TwelvesCaptions);
    addWord("sbtSys4Second", {232, 160, 170, 45}, ":/style4/sbtSys4Second.bmp",
            QT_TRANSLATE_NOOP("Style4Panel", "Second"));
    // k picks the position, ends the object name and, plus one, gives the place in the count. Lamp
    // 0 at the top is sbtSys4Second00 and lamp 11 is sbtSys4Second011.
    for (int k = 0; k < 12; ++k) {
        const QByteArray name = QByteArray(RingPrefix.data(), RingPrefix.size()) + QByteArray::number(k);
        auto *ringLamp =
            new LampButton(this, name.constData(), {RingPositions[k], QSize(RingLampSize, RingLampSize)});
        ringLamp->setMeaning(&RingField, k + 1);
    }

    auto pair = [this](const char *on, const char *off) {
        // The object name is also the file name: imgSys4FlatLEDOn loads
        // :/style4/imgSys4FlatLEDOn.bmp, so renaming one means renaming the other.
        auto picture = [this](const char *name) {
            return new LampPicture(this, name, {0, 0, 90, 90},
                                   QStringLiteral(":/style4/%1.bmp").arg(QLatin1String(name)));
        };
        return LampPair{picture(on), picture(off)};
    };
    m_flatLamp = pair("imgSys4FlatLEDOn", "imgSys4FlatLEDOff");
    m_twelvesLamp = pair("imgSys4FlatTLEDOn", "imgSys4FlatTLEDOff");
    m_ringLamp = pair("imgSys4FlatSmallLEDOn", "imgSys4FlatSmallLEDOff");
    m_amMark = pair("imgSys4AMActive", "imgSys4AMInActive");
    m_pmMark = pair("imgSys4PMActive", "imgSys4PMInActive");
}

// The hour and minute lamps share m_flatLamp, so these two groups always change colour together.
void Style4Panel::setLampColour(const QColor &colour)
{
    for (const LampPair *lamp : {&m_flatLamp, &m_twelvesLamp, &m_ringLamp})
        lamp->setLitColour(colour);
}

void Style4Panel::UpdateStyle4(int hour, int minute, int second)
{
    showTime(hour, minute, second);
    // Second 59 gives 4 twelves and ringIndex 10, that is 48 + 11 lit ring lamps. Second 12 gives
    // 0 twelves and a full ring; the first twelve counts as completed only at 13.
    const SecondsReading seconds = readSeconds(second);
    m_twelvesLamps.show(seconds.twelves, m_twelvesLamp);

    // The ring lamps are found by their names on every update, not kept in a group like the
    // others: the name alone makes a lamp part of the ring, and the walk over some forty children
    // once a second costs next to nothing.
    for (QObject *child : children()) {
        auto *lamp = dynamic_cast<LampButton *>(child);
        if (!lamp)
            continue;
        const QString name = lamp->objectName();
        // The trailing 0 of the prefix keeps out the twelves lamps, such as sbtSys4Second4, and
        // the word picture sbtSys4Second.
        if (!name.startsWith(RingPrefix))
            continue;
        // Up to two characters follow the prefix, so both "7" and "11" are read whole.
        const int k = QStringView(name).mid(RingPrefix.size(), 2).toInt();
        // Seconds 0 and 1 both give ringIndex 0; the test for 0 is what keeps lamp 0 dark at the
        // full minute.
        const bool lit = k <= seconds.ringIndex && second != 0;
        lamp->showLit(lit, m_ringLamp);
    }

    m_minuteLamps.show(minute, m_flatLamp);

    const bool morning = hour < 12;
    sbtSys4AM->showLit(morning, m_amMark);
    sbtSys4PM->showLit(!morning, m_pmMark);

    // Midnight and noon both show 12, and only the marks above tell them apart: hour 0 is 12 with
    // AM, hour 12 is 12 with PM, hour 23 is 11 with PM.
    m_hourLamps.show(twelveHourValue(hour), m_flatLamp);
}
