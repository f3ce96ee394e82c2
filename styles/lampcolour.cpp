#include "styles/lampcolour.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

// A lamp pixel's hue lies within this many degrees of the centre's.
constexpr float HueReach = 40.0f;
// The chroma (largest channel less smallest, of 255) from which a pixel begins to belong to the
// lamp, and from which it belongs wholly; between the two lie the lamp's edges blended with a
// neutral frame, ring or highlight.
constexpr int NeutralChroma = 4;
constexpr int LampChroma = 16;
// Likewise for the largest channel: the faint noise and glow of a dark background stay as drawn.
constexpr int BackgroundValue = 24;
constexpr int LampValue = 48;
// CIELAB lightness runs from black at 0 to white at 100.
constexpr double White = 100.0;

float ramp(int value, int from, int to)
{
    return std::clamp(float(value - from) / float(to - from), 0.0f, 1.0f);
}

struct Lab
{
    double lightness;
    double a;
    double b;
};

// The reference white of sRGB, D65, in CIE XYZ.
constexpr double WhiteX = 0.95047;
constexpr double WhiteZ = 1.08883;
constexpr double Epsilon = 216.0 / 24389.0;
constexpr double Kappa = 24389.0 / 27.0;

double linearChannel(int channel)
{
    const double value = channel / 255.0;
    return value <= 0.04045 ? value / 12.92 : std::pow((value + 0.055) / 1.055, 2.4);
}

// The relative luminance of an sRGB colour, CIE Y: 0 for black, 1 for white.
double relativeLuminance(QRgb rgb)
{
    return 0.2126 * linearChannel(qRed(rgb)) + 0.7152 * linearChannel(qGreen(rgb)) +
           0.0722 * linearChannel(qBlue(rgb));
}

int encodedChannel(double linear)
{
    const double value = std::clamp(linear, 0.0, 1.0);
    return qRound(255.0 * (value <= 0.0031308 ? 12.92 * value : 1.055 * std::pow(value, 1.0 / 2.4) - 0.055));
}

Lab toLab(QRgb rgb)
{
    const double r = linearChannel(qRed(rgb));
    const double g = linearChannel(qGreen(rgb));
    const double b = linearChannel(qBlue(rgb));
    const auto f = [](double t) { return t > Epsilon ? std::cbrt(t) : (Kappa * t + 16.0) / 116.0; };
    const double fx = f((0.4124 * r + 0.3576 * g + 0.1805 * b) / WhiteX);
    const double fy = f(relativeLuminance(rgb));
    const double fz = f((0.0193 * r + 0.1192 * g + 0.9505 * b) / WhiteZ);
    return {116.0 * fy - 16.0, 500.0 * (fx - fy), 200.0 * (fy - fz)};
}

// The colour in sRGB. Outside it the colour gives up chroma, mixed in linear light with the grey
// of its own luminance: the lightness stays, and so does the hue, as a light of that hue seen paler.
QRgb toRgb(const Lab &lab)
{
    const auto inverse = [](double f) {
        return f * f * f > Epsilon ? f * f * f : (116.0 * f - 16.0) / Kappa;
    };
    const double fy = (lab.lightness + 16.0) / 116.0;
    const double x = WhiteX * inverse(fy + lab.a / 500.0);
    const double y = lab.lightness > Kappa * Epsilon ? fy * fy * fy : lab.lightness / Kappa;
    const double z = WhiteZ * inverse(fy - lab.b / 200.0);
    const double linear[] = {3.2406 * x - 1.5372 * y - 0.4986 * z, -0.9689 * x + 1.8758 * y + 0.0415 * z,
                             0.0557 * x - 0.2040 * y + 1.0570 * z};
    double share = 1.0;
    for (const double channel : linear) {
        if (channel > 1.0)
            share = std::min(share, (1.0 - y) / (channel - y));
        else if (channel < 0.0)
            share = std::min(share, y / (y - channel));
    }
    const auto shown = [y, share](double channel) { return encodedChannel(y + share * (channel - y)); };
    return qRgb(shown(linear[0]), shown(linear[1]), shown(linear[2]));
}

// A colour too dark (or too light) to read as lit moves in HSL lightness, in as many steps as a
// colour dialog has: so it keeps the hue and saturation that the user picked it by, where CIELAB's
// hue would turn a lightened blue towards violet.
constexpr int LightnessSteps = 255;

QRgb withLightness(const QColor &colour, int lightness)
{
    float hue = 0;
    float saturation = 0;
    float unused = 0;
    colour.getHslF(&hue, &saturation, &unused);
    return QColor::fromHslF(hue, saturation, float(lightness) / LightnessSteps).rgb();
}

double distance(const Lab &p, const Lab &q)
{
    return std::hypot(p.lightness - q.lightness, p.a - q.a, p.b - q.b);
}

class LabMean
{
public:
    void add(const Lab &colour, double weight)
    {
        m_sum.lightness += weight * colour.lightness;
        m_sum.a += weight * colour.a;
        m_sum.b += weight * colour.b;
        m_weight += weight;
    }
    Lab mean() const { return {m_sum.lightness / m_weight, m_sum.a / m_weight, m_sum.b / m_weight}; }

private:
    Lab m_sum{0.0, 0.0, 0.0};
    double m_weight = 0.0;
};

// The lamp of a designed lit picture: how much each pixel belongs to it, the lightness at its
// centre, its most colourful chroma, and the colour that borders it.
class DesignedLamp
{
public:
    explicit DesignedLamp(const QImage &designedOn);

    QImage recoloured(const Lab &colour) const;
    // The mean colour of the picture's pixels, each counted by how much it belongs to the lamp.
    Lab meanColour(const QImage &picture) const;
    // The smaller distance of a lit lamp's mean colour from the unlit one's and from the border's.
    double distinction(const Lab &lit, const Lab &unlit) const
    {
        return std::min(distance(lit, unlit), distance(lit, m_border));
    }

private:
    size_t index(int x, int y) const { return size_t(y) * size_t(m_design.width()) + size_t(x); }
    float weight(int x, int y) const { return m_weights[index(x, y)]; }
    Lab recolouredPixel(const Lab &designed, const Lab &colour) const;
    Lab borderColour() const;

    QImage m_design;
    std::vector<Lab> m_colours;
    std::vector<float> m_weights;
    double m_centreLightness = 0.0;
    double m_largestChroma = 0.0;
    Lab m_border;
};

// How much a pixel belongs to the lamp whose centre has the given hue (0 to 1).
float belonging(QRgb pixel, float lampHue)
{
    const float hue = QColor::fromRgba(pixel).hslHueF();
    // A picture whose centre is grey has no lamp.
    if (hue < 0 || lampHue < 0)
        return 0;
    const float apart = std::abs(hue - lampHue) * 360.0f;
    if (std::min(apart, 360.0f - apart) > HueReach)
        return 0;
    const int value = std::max({qRed(pixel), qGreen(pixel), qBlue(pixel)});
    const int chroma = value - std::min({qRed(pixel), qGreen(pixel), qBlue(pixel)});
    return std::min(ramp(chroma, NeutralChroma, LampChroma), ramp(value, BackgroundValue, LampValue));
}

DesignedLamp::DesignedLamp(const QImage &designedOn)
    : m_design(designedOn.convertToFormat(QImage::Format_ARGB32))
{
    const QRgb centre = m_design.pixel(m_design.width() / 2, m_design.height() / 2);
    const float lampHue = QColor::fromRgba(centre).hslHueF();
    m_centreLightness = toLab(centre).lightness;
    for (int y = 0; y < m_design.height(); ++y) {
        for (int x = 0; x < m_design.width(); ++x) {
            const QRgb pixel = m_design.pixel(x, y);
            m_colours.push_back(toLab(pixel));
            m_weights.push_back(belonging(pixel, lampHue));
            if (m_weights.back() == 1.0f)
                m_largestChroma =
                    std::max(m_largestChroma, std::hypot(m_colours.back().a, m_colours.back().b));
        }
    }
    m_border = borderColour();
}

Lab DesignedLamp::recolouredPixel(const Lab &designed, const Lab &colour) const
{
    // The centre takes the colour's lightness; the darker pixels keep their place between it and
    // black, the lighter ones theirs between it and white.
    const double lightness = designed.lightness <= m_centreLightness
                                 ? colour.lightness * designed.lightness / m_centreLightness
                                 : colour.lightness + (White - colour.lightness) *
                                                          (designed.lightness - m_centreLightness) /
                                                          (White - m_centreLightness);
    // The most colourful pixels take the colour's chroma; a paler glow or highlight stays paler.
    const double chroma = std::hypot(designed.a, designed.b) / m_largestChroma;
    return {lightness, chroma * colour.a, chroma * colour.b};
}

QImage DesignedLamp::recoloured(const Lab &colour) const
{
    QImage shown = m_design;
    for (int y = 0; y < shown.height(); ++y) {
        auto *line = reinterpret_cast<QRgb *>(shown.scanLine(y));
        for (int x = 0; x < shown.width(); ++x) {
            const float share = weight(x, y);
            if (share == 0.0f)
                continue;
            const QRgb designed = line[x];
            const QRgb lamp = toRgb(recolouredPixel(m_colours[index(x, y)], colour));
            const auto mixed = [share](int from, int to) {
                return qRound(float(from) + share * float(to - from));
            };
            line[x] = qRgba(mixed(qRed(designed), qRed(lamp)), mixed(qGreen(designed), qGreen(lamp)),
                            mixed(qBlue(designed), qBlue(lamp)), qAlpha(designed));
        }
    }
    return shown;
}

Lab DesignedLamp::meanColour(const QImage &picture) const
{
    const QImage pixels = picture.convertToFormat(QImage::Format_ARGB32);
    LabMean mean;
    for (int y = 0; y < m_design.height(); ++y) {
        for (int x = 0; x < m_design.width(); ++x) {
            if (weight(x, y) > 0.0f)
                mean.add(toLab(pixels.pixel(x, y)), weight(x, y));
        }
    }
    return mean.mean();
}

Lab DesignedLamp::borderColour() const
{
    const QRect picture = m_design.rect();
    const auto inLamp = [&](int x, int y) { return picture.contains(x, y) && weight(x, y) > 0.0f; };
    LabMean mean;
    for (int y = 0; y < m_design.height(); ++y) {
        for (int x = 0; x < m_design.width(); ++x) {
            if (!inLamp(x, y) &&
                (inLamp(x - 1, y) || inLamp(x + 1, y) || inLamp(x, y - 1) || inLamp(x, y + 1)))
                mean.add(m_colours[index(x, y)], 1.0);
        }
    }
    return mean.mean();
}

// A designed lit lamp against its unlit picture: how far a colour for the lamp clears the marks of
// lampcolour.h.
class LitReading
{
public:
    LitReading(const QImage &designedOn, const QImage &designedOff)
        : m_lamp(designedOn), m_unlit(m_lamp.meanColour(designedOff)),
          m_side(m_lamp.meanColour(designedOn).lightness >= m_unlit.lightness ? 1.0 : -1.0)
    {
    }

    // +1 where the design lights its lamp lighter than the unlit one, -1 where darker.
    double side() const { return m_side; }

    // How far the lamp in that colour clears the nearer of the two marks, the lightness margin on
    // the design's side and the distinguishable distance; negative where it falls short.
    double clearance(QRgb colour) const
    {
        const Lab lit = litColour(colour);
        return std::min(lightnessClearance(lit), m_lamp.distinction(lit, m_unlit) - DistinguishableDistance);
    }

    // The lightness (withLightness) from which on, towards the design's side, the lamp in the
    // colour's hue and saturation reads as lit; the last one there, should none. The lamp's
    // lightness rises with the colour's, so halving the range finds it.
    int leastLightnessReadAsLit(const QColor &colour) const
    {
        // Steps from the far end of the wrong side: reading as lit never stops along them.
        const auto lightnessAt = [this](int steps) { return m_side > 0 ? steps : LightnessSteps - steps; };
        int tooFew = -1;
        int enough = LightnessSteps;
        while (enough - tooFew > 1) {
            const int middle = (tooFew + enough) / 2;
            if (lightnessClearance(litColour(withLightness(colour, lightnessAt(middle)))) >= 0.0)
                enough = middle;
            else
                tooFew = middle;
        }
        return lightnessAt(enough);
    }

private:
    Lab litColour(QRgb colour) const { return m_lamp.meanColour(m_lamp.recoloured(toLab(colour))); }
    double lightnessClearance(const Lab &lit) const
    {
        return m_side * (lit.lightness - m_unlit.lightness) - LitLightnessMargin;
    }

    DesignedLamp m_lamp;
    Lab m_unlit;
    double m_side;
};

} // namespace

double lampDistinction(const QImage &designedOn, const QImage &designedOff, const QImage &shownOn)
{
    const DesignedLamp lamp(designedOn);
    return lamp.distinction(lamp.meanColour(shownOn), lamp.meanColour(designedOff));
}

double litLightnessLead(const QImage &designedOn, const QImage &designedOff, const QImage &shownOn)
{
    const DesignedLamp lamp(designedOn);
    return lamp.meanColour(shownOn).lightness - lamp.meanColour(designedOff).lightness;
}

QColor distinguishableLampColour(const QImage &designedOn, const QImage &designedOff, const QColor &chosen)
{
    if (!chosen.isValid())
        return chosen;
    const LitReading reading(designedOn, designedOff);
    double best = reading.clearance(chosen.rgb());
    if (best >= 0.0)
        return chosen;
    // The lamp reads as lit from one lightness on, towards the design's side: lighter on a dark
    // panel. Nothing short of it can do, so the search passes over those without drawing them.
    const int readsFrom = reading.leastLightnessReadAsLit(chosen);
    const auto shortOfLit = [&](int lightness) { return reading.side() * (lightness - readsFrom) < 0; };
    QColor nearest = chosen;
    // Of two equal shifts, the lighter comes first.
    const int start = qRound(chosen.toHsl().lightnessF() * LightnessSteps);
    for (int shift = 1; shift <= LightnessSteps; ++shift) {
        for (const int lightness : {start + shift, start - shift}) {
            if (lightness < 0 || lightness > LightnessSteps || shortOfLit(lightness))
                continue;
            const QRgb candidate = withLightness(chosen, lightness);
            const double cleared = reading.clearance(candidate);
            if (cleared >= 0.0)
                return QColor(candidate);
            if (cleared > best) {
                best = cleared;
                nearest = QColor(candidate);
            }
        }
    }
    return nearest;
}

QImage recolouredLamp(const QImage &designedOn, const QColor &colour)
{
    if (!colour.isValid())
        return designedOn;
    return DesignedLamp(designedOn).recoloured(toLab(colour.rgb()));
}
