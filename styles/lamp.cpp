#include "styles/lamp.h"

#include "assets/pictures.h"
#include "layout/clocksize.h"
#include "styles/lampcolour.h"
#include "styles/panel.h"
#include "styles/styleface.h"

#include <QEvent>
#include <QPaintEngine>
#include <QPainter>
#include <QStyleOptionButton>

#include <algorithm>

namespace {

// The glyph a picture gives a lamp: the picture with every pixel of its bottom-left colour
// transparent, so the button face shows through there.
QImage transparentGlyph(const QImage &picture)
{
    if (picture.isNull())
        return {};
    QImage glyph = picture.convertToFormat(QImage::Format_ARGB32);
    const QRgb transparent = glyph.pixel(0, glyph.height() - 1);
    for (int y = 0; y < glyph.height(); ++y) {
        auto *line = reinterpret_cast<QRgb *>(glyph.scanLine(y));
        for (int x = 0; x < glyph.width(); ++x) {
            if (line[x] == transparent)
                line[x] = 0;
        }
    }
    return glyph;
}

// A lamp's field and weight, as the tooltip ("Minute, 32") and screen readers ("minutes, 32")
// give them; the field alone for a lamp without a weight.
QString withWeight(const QString &field, int weight)
{
    if (!weight)
        return field;
    //: A lamp's field and weight, as "Minute, 32" in its tooltip or "minutes, 32" for screen readers.
    return QCoreApplication::translate("LampButton", "%1, %2").arg(field, decimalText(weight));
}

} // namespace

LampGlyph::LampGlyph(const QString &designPath) : LampGlyph(readPicture(designPath), designPath) {}

LampGlyph::LampGlyph(const QImage &design, const QString &designPath, const QColor &lampColour)
    : m_pixels(std::make_shared<Pixels>(
          Pixels{designPath,
                 lampColour,
                 QPixmap::fromImage(transparentGlyph(recolouredLamp(design, lampColour))),
                 {}}))
{
}

const QPixmap &LampGlyph::forSize(int percent, qreal devicePixelRatio) const
{
    static const QPixmap none;
    if (!m_pixels)
        return none;
    if (percent == DesignSize && devicePixelRatio == 1)
        return m_pixels->design;
    std::vector<Drawn> &drawn = m_pixels->drawn;
    const auto found = std::find_if(drawn.begin(), drawn.end(), [&](const Drawn &glyph) {
        return glyph.percent == percent && glyph.devicePixelRatio == devicePixelRatio;
    });
    if (found != drawn.end()) {
        std::rotate(drawn.begin(), found, found + 1);
        return drawn.front().pixmap;
    }
    constexpr std::size_t Kept = 2;
    if (drawn.size() == Kept)
        drawn.pop_back();
    drawn.insert(drawn.begin(), {percent, devicePixelRatio, draw(percent, devicePixelRatio)});
    return drawn.front().pixmap;
}

QPixmap LampGlyph::draw(int percent, qreal devicePixelRatio) const
{
    const QSize design = size();
    const QSize covered = scaledSize(design, percent) * devicePixelRatio;
    const int scale = pictureScale(
        std::max(qreal(covered.width()) / design.width(), qreal(covered.height()) / design.height()));
    QImage glyph = scale == 1 ? m_pixels->design.toImage()
                              : transparentGlyph(recolouredLamp(
                                    readPictureAtScale(m_pixels->designPath, scale), m_pixels->lampColour));
    if (glyph.size() != covered) {
        // Averaged over the larger picture's pixels, transparent edges blending as they should.
        glyph = glyph.convertToFormat(QImage::Format_ARGB32_Premultiplied)
                    .scaled(covered, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    }
    QPixmap pixmap = QPixmap::fromImage(glyph);
    pixmap.setDevicePixelRatio(devicePixelRatio);
    return pixmap;
}

LampPicture::LampPicture(QWidget *panel, const char *objectName, const QRect &bounds,
                         const QString &resourcePath)
    : QLabel(panel), m_resourcePath(resourcePath)
{
    setObjectName(QLatin1String(objectName));
    setGeometry(bounds);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    const QImage picture = readPicture(resourcePath);
    setPixmap(QPixmap::fromImage(picture));
    m_glyph = LampGlyph(picture, resourcePath);
    hide();
}

void LampPicture::setLampColour(const QColor &chosen, const LampPicture &unlit)
{
    // A colour counts by its red, green and blue alone, however it was given.
    const QColor wanted = chosen.isValid() ? QColor(chosen.rgb()) : QColor();
    if (wanted == m_lampColour)
        return;
    m_lampColour = wanted;
    // The pixmaps this picture and the unlit one hold are their designs, never recoloured.
    const QImage design = pixmap().toImage();
    const QColor shown = distinguishableLampColour(design, unlit.pixmap().toImage(), wanted);
    const qint64 previous = m_glyph.cacheKey();
    m_glyph = LampGlyph(design, m_resourcePath, shown);
    // The lamps lit now show the new colour without waiting for the next drawing.
    for (QToolButton *button : parentWidget()->findChildren<QToolButton *>(Qt::FindDirectChildrenOnly)) {
        auto *lamp = dynamic_cast<LampButton *>(button);
        if (lamp && lamp->glyph().cacheKey() == previous)
            lamp->setGlyph(m_glyph);
    }
}

LampButton::LampButton(QWidget *panel, const char *objectName, const QRect &bounds) : QToolButton(panel)
{
    setObjectName(QLatin1String(objectName));
    setFocusPolicy(Qt::NoFocus);
    setGeometry(bounds);
}

bool LampButton::event(QEvent *event)
{
    const bool handled = QToolButton::event(event);
    // The face covers every pixel (see styleFace), so nothing beneath needs repainting with the
    // lamp. The style's polishing of a button clears this, so it is set again after each.
    if (event->type() == QEvent::Polish || event->type() == QEvent::StyleChange)
        setAttribute(Qt::WA_OpaquePaintEvent);
    return handled;
}

void LampButton::setGlyph(const LampGlyph &glyph)
{
    // Every drawing of a panel sets every lamp, and in most seconds only a few of them change:
    // repainting the others would be most of what the running clock costs. The same picture
    // shares its pixel data, and with it its cache key.
    if (glyph.cacheKey() == m_glyph.cacheKey())
        return;
    m_glyph = glyph;
    update();
}

void LampButton::showLit(bool lit, const LampPair &pictures)
{
    m_lit = lit;
    m_pictures = pictures;
    setGlyph((lit ? pictures.on : pictures.off)->glyph());
}

void LampButton::setMeaning(const LampField *field, int weight)
{
    m_field = field;
    m_weight = weight;
    setToolTip(withWeight(field->translatedCaption(), weight));
}

QString LampButton::spokenText() const
{
    if (!m_field)
        return QString();
    const QString text = withWeight(m_field->translatedSpoken(), m_weight);
    if (m_lit) {
        //: A screen reader's words for a lit lamp; %1 is its field and weight, as "minutes, 32".
        return QCoreApplication::translate("LampButton", "%1, on").arg(text);
    }
    //: A screen reader's words for a dark lamp; %1 is its field and weight, as "minutes, 32".
    return QCoreApplication::translate("LampButton", "%1, off").arg(text);
}

void LampButton::paintEvent(QPaintEvent *)
{
    const int percent = sizePercentOf(this);
    QStyleOptionButton face;
    face.initFrom(this);
    face.state |= isDown() ? QStyle::State_Sunken : QStyle::State_Raised;
    // The face as designed, drawn larger or smaller with its bevel.
    face.rect = QRect(QPoint(), designSizeOf(size(), percent));
    QPainter painter(this);
    // The ratio of the device the pixels land on: the window's backing store, or the image that
    // a grab renders into.
    const qreal ratio = painter.paintEngine()->paintDevice()->devicePixelRatio();
    painter.drawPixmap(0, 0, styleFace(style(), QStyle::PE_PanelButtonCommand, face, this, ratio, size()));
    if (!m_glyph.isNull()) {
        // Integer centring in logical pixels, so every resolution lands where the design puts it; a
        // picture wider than the button loses equal margins on both sides.
        const QSize glyphSize = scaledSize(m_glyph.size(), percent);
        painter.drawPixmap((width() - glyphSize.width()) / 2, (height() - glyphSize.height()) / 2,
                           m_glyph.forSize(percent, ratio));
    }
    // Only a lamp that the user sets by hand ever has the focus; the face has no room for the
    // style's own mark, which dark panels would hide anyway.
    if (hasFocus()) {
        const int line = std::max(2, scaledPixels(2, percent));
        painter.setPen(QPen(palette().color(QPalette::Highlight), line));
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(QRectF(rect()).adjusted(line / 2.0, line / 2.0, -line / 2.0, -line / 2.0));
    }
}

LampGroup::LampGroup(QWidget *panel, const LampField &field, std::span<const LampDesign> designs)
    : m_field(&field)
{
    for (const LampDesign &design : designs)
        add(new LampButton(panel, design.name, design.bounds), design.weight);
}

void LampGroup::add(LampButton *lamp, int weight)
{
    lamp->setMeaning(m_field, weight);
    m_lamps.push_back({lamp, weight});
}

void LampGroup::show(int value, const LampPair &pictures) const
{
    for (const Lamp &lamp : m_lamps)
        showBit(lamp.button, value, lamp.weight, pictures);
}
