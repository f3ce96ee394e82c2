#include "styles/style4panel.h"

namespace {

struct LampDesign
{
    const char *name;
    QRect bounds;
};

struct CaptionDesign
{
    const char *name;
    const char *text;
    QPoint topLeft;
};

constexpr int CaptionHeight = 45;

// In the panel's own order, which the ring walk follows.
const LampDesign HourLamps[] = {{"sbtSys4Hour8", {24, 24, 32, 45}},
                                {"sbtSys4Hour4", {24, 104, 32, 45}},
                                {"sbtSys4Hour2", {24, 192, 32, 45}},
                                {"sbtSys4Hour1", {24, 280, 32, 45}}};
const CaptionDesign HourCaptions[] = {{"lblSys4Hour8", "8", {64, 24}},
                                      {"lblSys4Hour4", "4", {64, 104}},
                                      {"lblSys4Hour2", "2", {64, 192}},
                                      {"lblSys4Hour1", "1", {64, 280}}};
const LampDesign MinuteLamps[] = {
    {"sbtSys4Minute32", {176, 280, 32, 45}}, {"sbtSys4Minute16", {232, 280, 32, 45}},
    {"sbtSys4Minute8", {288, 280, 32, 45}},  {"sbtSys4Minute4", {344, 280, 32, 45}},
    {"sbtSys4Minute2", {395, 280, 32, 45}},  {"sbtSys4Minute1", {448, 280, 32, 45}}};
const CaptionDesign MinuteCaptions[] = {
    {"lblSys4Min32", "32", {176, 216}}, {"lblSys4Min16", "16", {232, 216}}, {"lblSys4Min8", "8", {288, 216}},
    {"lblSys4Min4", "4", {344, 216}},   {"lblSys4Min2", "2", {395, 216}},   {"lblSys4Min1", "1", {448, 216}}};
const LampDesign TwelvesLamps[] = {{"sbtSys4Second4", {232, 24, 45, 32}},
                                   {"sbtSys4Second2", {232, 70, 45, 32}},
                                   {"sbtSys4Second1", {232, 117, 45, 32}}};
const CaptionDesign TwelvesCaptions[] = {{"lblSys4Second4", "4", {288, 16}},
                                         {"lblSys4Second2", "2", {288, 62}},
                                         {"lblSys4Second1", "1", {288, 110}}};
// Outer circle clockwise from the top, then the centre block clockwise from its top left.
const QPoint RingPositions[12] = {{406, 24}, {442, 38}, {458, 75}, {442, 112}, {406, 126}, {370, 112},
                                  {354, 75}, {370, 38}, {396, 65}, {416, 65},  {416, 85},  {396, 85}};
constexpr int RingLampSize = 22;

QPixmap designGlyph(const char *resource)
{
    return QPixmap::fromImage(transparentGlyph(readPicture(QLatin1String(resource))));
}

} // namespace

Style4Panel::Style4Panel(QWidget *window)
    : StylePanel(window, "pnlSystem4Client", {216, 200, 520, 424}, Bevel::Lowered, QColor(10, 6, 7))
{
    // The lamp faces take the panel's near-black, so only the pictures stand out.
    QPalette palette = this->palette();
    palette.setColor(QPalette::Button, palette.color(QPalette::Window));
    setPalette(palette);

    const QFont captionFont = pixelFont(32, true);
    const QColor silver(192, 192, 192);
    auto addCaptions = [&](const auto &designs) {
        for (const CaptionDesign &design : designs)
            addCaption(this, design.name, QLatin1String(design.text), design.topLeft, CaptionHeight,
                       QLatin1String(design.text), captionFont, silver);
    };
    auto addWord = [this](const char *name, const QRect &bounds, const char *resource) {
        (new LampButton(this, name, bounds))->setGlyph(designGlyph(resource));
    };

    for (size_t i = 0; i < m_hourLamps.size(); ++i)
        m_hourLamps[i] = new LampButton(this, HourLamps[i].name, HourLamps[i].bounds);
    addCaptions(HourCaptions);
    sbtSys4AM = new LampButton(this, "sbtSys4AM", {104, 24, 82, 45});
    sbtSys4PM = new LampButton(this, "sbtSys4PM", {104, 104, 82, 45});
    addWord("sbtSys4Hour", {24, 352, 99, 45}, ":/style4/sbtSys4Hour.bmp");
    for (size_t i = 0; i < m_minuteLamps.size(); ++i)
        m_minuteLamps[i] = new LampButton(this, MinuteLamps[i].name, MinuteLamps[i].bounds);
    addCaptions(MinuteCaptions);
    addWord("sbtSys4Minute", {176, 352, 150, 45}, ":/style4/sbtSys4Minute.bmp");
    for (size_t i = 0; i < m_twelvesLamps.size(); ++i)
        m_twelvesLamps[i] = new LampButton(this, TwelvesLamps[i].name, TwelvesLamps[i].bounds);
    addCaptions(TwelvesCaptions);
    addWord("sbtSys4Second", {232, 160, 170, 45}, ":/style4/sbtSys4Second.bmp");
    for (int k = 0; k < 12; ++k) {
        const QByteArray name = QByteArray(RingPrefix.data(), RingPrefix.size()) + QByteArray::number(k);
        new LampButton(this, name.constData(), {RingPositions[k], QSize(RingLampSize, RingLampSize)});
    }

    auto picture = [this](const char *name) {
        return new LampPicture(this, name, {0, 0, 90, 90},
                               QStringLiteral(":/style4/%1.bmp").arg(QLatin1String(name)));
    };
    imgSys4FlatLEDOn = picture("imgSys4FlatLEDOn");
    imgSys4FlatLEDOff = picture("imgSys4FlatLEDOff");
    imgSys4FlatTLEDOn = picture("imgSys4FlatTLEDOn");
    imgSys4FlatTLEDOff = picture("imgSys4FlatTLEDOff");
    imgSys4FlatSmallLEDOn = picture("imgSys4FlatSmallLEDOn");
    imgSys4FlatSmallLEDOff = picture("imgSys4FlatSmallLEDOff");
    imgSys4AMActive = picture("imgSys4AMActive");
    imgSys4AMInActive = picture("imgSys4AMInActive");
    imgSys4PMActive = picture("imgSys4PMActive");
    imgSys4PMInActive = picture("imgSys4PMInActive");
}

void Style4Panel::UpdateStyle4(int hour, int minute, int second)
{
    const SecondsReading seconds = readSeconds(second);
    showBitsFromHighest(m_twelvesLamps, seconds.twelves, 4, imgSys4FlatTLEDOn, imgSys4FlatTLEDOff);

    // The ring lamps are found by their names on every update.
    for (QObject *child : children()) {
        auto *lamp = dynamic_cast<LampButton *>(child);
        if (!lamp)
            continue;
        const QString name = lamp->objectName();
        if (!name.startsWith(RingPrefix))
            continue;
        const int k = QStringView(name).mid(RingPrefix.size(), 2).toInt();
        const bool lit = k <= seconds.ringIndex && second != 0;
        copyGlyph(lamp, lit ? imgSys4FlatSmallLEDOn : imgSys4FlatSmallLEDOff);
    }

    showBitsFromHighest(m_minuteLamps, minute, 32, imgSys4FlatLEDOn, imgSys4FlatLEDOff);

    const bool morning = hour < 12;
    copyGlyph(sbtSys4AM, morning ? imgSys4AMActive : imgSys4AMInActive);
    copyGlyph(sbtSys4PM, morning ? imgSys4PMInActive : imgSys4PMActive);

    showBitsFromHighest(m_hourLamps, twelveHourValue(hour), 8, imgSys4FlatLEDOn, imgSys4FlatLEDOff);
}
