#include "styles/lamp.h"

#include "assets/pictures.h"

#include <QEvent>
#include <QHash>
#include <QPaintEngine>
#include <QPainter>
#include <QStyleOptionButton>

#include <array>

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

} // namespace

LampGlyph::LampGlyph(const QString &designPath)
{
    constexpr int Double = 2;
    QImage doubled = readPicture(picturePath(designPath, Double));
    doubled.setDevicePixelRatio(Double);
    m_design = QPixmap::fromImage(transparentGlyph(readPicture(designPath)));
    m_double = QPixmap::fromImage(transparentGlyph(doubled));
}

const QPixmap &LampGlyph::forRatio(qreal devicePixelRatio) const
{
    return pictureScale(devicePixelRatio) == 1 ? m_design : m_double;
}

LampPicture::LampPicture(QWidget *panel, const char *objectName, const QRect &bounds,
                         const QString &resourcePath)
    : QLabel(panel), m_glyph(resourcePath)
{
    setObjectName(QLatin1String(objectName));
    setGeometry(bounds);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setPixmap(QPixmap::fromImage(readPicture(resourcePath)));
    hide();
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
    // The face covers every pixel (see buttonFace), so nothing beneath needs repainting with the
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

void LampButton::setMeaning(const LampField *field, int weight)
{
    m_field = field;
    m_weight = weight;
    const QString caption = QLatin1String(field->caption);
    setToolTip(weight ? caption + QStringLiteral(", ") + decimalText(weight) : caption);
}

QString LampButton::spokenText() const
{
    if (!m_field)
        return QString();
    QString text = QLatin1String(m_field->spoken);
    if (m_weight)
        text += QStringLiteral(", ") + decimalText(m_weight);
    return text + (m_lit ? QStringLiteral(", on") : QStringLiteral(", off"));
}

namespace {

// Everything a button face depends on.
struct FaceKey
{
    QSize size;
    qreal pixelRatio;
    int state;
    const QStyle *style;
    std::array<QRgb, QPalette::NColorRoles> colours;

    bool operator==(const FaceKey &) const = default;
};

size_t qHash(const FaceKey &key, size_t seed = 0)
{
    return qHashMulti(seed, key.size.width(), key.size.height(), key.pixelRatio, key.state, key.style,
                      qHashRange(key.colours.begin(), key.colours.end()));
}

// The button face as the style draws it, laid on the lamp's background colour where the style
// leaves the corners open: the panels behind the lamps are of one plain colour, so this is what
// shows there anyway. Drawing the face afresh for every repaint would cost more than the rest of
// a lamp's repaint; lamps alike in size, state and colours share one face, and there are few
// such kinds.
const QPixmap &buttonFace(const LampButton *lamp, const QStyleOptionButton &option, qreal pixelRatio)
{
    static QHash<FaceKey, QPixmap> faces;
    FaceKey key{option.rect.size(), pixelRatio, int(option.state), lamp->style(), {}};
    for (int role = 0; role < QPalette::NColorRoles; ++role)
        key.colours[role] = option.palette.color(QPalette::ColorRole(role)).rgba();
    if (const auto found = faces.constFind(key); found != faces.cend())
        return *found;

    QPixmap face(option.rect.size() * key.pixelRatio);
    face.setDevicePixelRatio(key.pixelRatio);
    face.fill(option.palette.color(QPalette::Window));
    QPainter painter(&face);
    lamp->style()->drawPrimitive(QStyle::PE_PanelButtonCommand, &option, &painter, lamp);
    painter.end();
    return *faces.insert(key, face);
}

} // namespace

void LampButton::paintEvent(QPaintEvent *)
{
    QStyleOptionButton face;
    face.initFrom(this);
    face.state |= isDown() ? QStyle::State_Sunken : QStyle::State_Raised;
    QPainter painter(this);
    // The ratio of the device the pixels land on: the window's backing store, or the image that
    // a grab renders into.
    const qreal ratio = painter.paintEngine()->paintDevice()->devicePixelRatio();
    painter.drawPixmap(0, 0, buttonFace(this, face, ratio));
    if (m_glyph.isNull())
        return;
    const QPixmap &shown = m_glyph.forRatio(ratio);
    // Between the ratios the pictures are made for, the nearer picture is scaled; smoothly, so
    // that no pixel row is doubled or dropped on its own.
    painter.setRenderHint(QPainter::SmoothPixmapTransform, ratio != shown.devicePixelRatio());
    // Integer centring in logical pixels, so both resolutions land where the design puts them;
    // a picture wider than the button loses equal margins on both sides.
    const QSize size = m_glyph.size();
    painter.drawPixmap((width() - size.width()) / 2, (height() - size.height()) / 2, shown);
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
