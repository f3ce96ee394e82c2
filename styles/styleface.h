#pragma once

#include <QPixmap>
#include <QStyle>

// A control's face (a button's panel, a field's frame and background) as a style draws it, laid
// on the control's background colour where the style leaves parts of it open, so that a control
// standing on a background of that one plain colour can paint all of its pixels and nothing
// beneath it repaints with it. Drawing a face afresh for every repaint costs more than the rest
// of the repaint, so each kind is drawn once: faces alike in style, element, size, state, colours
// and device pixel ratio are shared. Any other field of the option must be the same wherever
// the element is drawn. The style draws the face in option.rect, and the face is stretched to
// cover drawnSize, bevels and all: a control shown larger than designed passes its design
// rectangle and its own size.
const QPixmap &styleFace(const QStyle *style, QStyle::PrimitiveElement element, const QStyleOption &option,
                         const QWidget *widget, qreal pixelRatio, const QSize &drawnSize);
