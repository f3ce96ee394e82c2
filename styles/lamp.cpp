#include "styles/lamp.h"

#include "assets/pictures.h"

#include <QPaintEngine>
#include <QStyleOptionButton>
#include <QStylePainter>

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

LampGlyph::LampGlyph(const QString &designPath)
{
    constexpr int Double = 2;
    QImage doubled(picturePath(designPath, Double));
    doubled.setDevicePixelRatio(Double);
    m_design = QPixmap::fromImage(transparentGlyph(QImage(designPath)));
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
    setPixmap(QPixmap(resourcePath));
    hide();
}

LampButton::LampButton(QWidget *panel, const char *objectName, const QRect &bounds) : QToolButton(panel)
{
    setObjectName(QLatin1String(objectName));
    setFocusPolicy(Qt::NoFocus);
    setGeometry(bounds);
}

void LampButton::setGlyph(const LampGlyph &glyph)
{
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

void LampButton::paintEvent(QPaintEvent *)
{
    QStylePainter painter(this);
    QStyleOptionButton face;
    face.initFrom(this);
    face.state |= isDown() ? QStyle::State_Sunken : QStyle::State_Raised;
    painter.drawPrimitive(QStyle::PE_PanelButtonCommand, face);
    if (m_glyph.isNull())
        return;
    // The ratio of the device the pixels land on: the window's backing store, or the image that
    // a grab renders into.
    const qreal ratio = painter.paintEngine()->paintDevice()->devicePixelRatio();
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
