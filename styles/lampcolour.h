#pragma once

// Lit lamps in a colour the user picks, made from the designed pictures without widgets.
//
// The lamp of a designed lit picture is the hue of the picture's centre pixel: every pixel of a
// like hue, coloured and bright enough to stand apart from the picture's neutral parts (frames,
// rings, the white of a highlight, a dark background's noise and glow) and from other hues (style
// 2's tile). Pixels on the lamp's edge, blended with those parts, belong to it in part.
// Recolouring works in CIELAB, where lightness is as the eye sees it: the lamp takes the chosen
// hue; the centre takes the chosen lightness, the darker pixels keeping their order below it and
// the lighter ones above it; the most colourful pixels take the chosen chroma and the paler ones,
// a highlight or a glow, stay as much paler. So the shading and the highlight stay. Every other
// pixel stays as designed.

#include <QColor>
#include <QImage>

// A lit lamp is distinguishable when the mean colour of its lamp's pixels lies at least this far,
// in CIELAB (CIE76, ΔE*ab), both from the mean colour of the same pixels in the unlit picture and
// from the mean colour of the pixels that border the lamp. Lamps are compared across a panel, not
// edge to edge, so this lies far beyond the 2 or so at which touching colours differ; every
// designed lamp lies beyond 60.
inline constexpr double DistinguishableDistance = 20.0;

// A lit lamp reads as lit when the mean CIELAB lightness (L*, black 0 to white 100) of its lamp's
// pixels lies at least this far from that of the same pixels unlit, on the side its design puts
// it: lighter where the unlit lamps are dark (styles 1 and 4, the notification icon), darker in
// style 2, whose dark dot sits on a tile paler when unlit. A colour merely distinguishable can
// read the wrong way round: a black lamp beside mid-grey unlit ones reads as the unlit one. The
// designed lamps lie 8.5 (style 4's ring lamps) to 30 (the icon) lighter, style 2's dot 25
// darker; this is the least of them to a whole unit, so every design reads as lit.
inline constexpr double LitLightnessMargin = 8.0;

// The smaller of those two distances for shownOn, the lit picture as drawn (as designed or
// recoloured), measured over the lamp of designedOn.
double lampDistinction(const QImage &designedOn, const QImage &designedOff, const QImage &shownOn);

// How far the mean L* of shownOn's pixels lies above that of designedOff's, both measured over
// the lamp of designedOn; negative where shownOn is the darker.
double litLightnessLead(const QImage &designedOn, const QImage &designedOff, const QImage &shownOn);

// The colour to draw the lamp of designedOn in for the chosen one, so that it reads as lit
// against designedOff and is distinguishable from it: the chosen colour where it is, else the
// chosen hue and saturation (HSL) at the nearest lightness that is, which lies lighter for a
// colour too dark to read as lit on a dark panel (the one that comes nearest, should none be).
// Every lamp of the window and the notification icon takes its colour from here. Invalid stays
// invalid: as designed.
QColor distinguishableLampColour(const QImage &designedOn, const QImage &designedOff, const QColor &chosen);

// designedOn with its lamp in the colour, at the picture's own resolution; an invalid colour
// gives designedOn itself.
QImage recolouredLamp(const QImage &designedOn, const QColor &colour);
