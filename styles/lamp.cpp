#include "styles/lamp.h"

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

QPixmap glyphOf(const QImage &picture)
{
    return QPixmap::fromImage(transparentGlyph(picture));
}

LampPicture::LampPicture(QWidget *panel, const char *objectName, const QRect &bounds,
                         const QString &resourcePath)
    : QLabel(panel)
{
    setObjectName(QLatin1String(objectName));
    setGeometry(bounds);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    const QImage picture(resourcePath);
    setPixmap(QPixmap::fromImage(picture));
    m_glyph = glyphOf(picture);
    hide();
}

LampButton::LampButton(QWidget *panel, const char *objectName, const QRect &bounds) : QToolButton(panel)
{
    setObjectName(QLatin1String(objectName));
    setFocusPolicy(Qt::NoFocus);
    setGeometry(bounds);
}

void LampButton::setGlyph(const QPixmap &glyph)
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
    // Integer centring; a picture wider than the button loses equal margins on both sides.
    const QSize size = m_glyph.deviceIndependentSize().toSize();
    painter.drawPixmap((width() - size.width()) / 2, (height() - size.height()) / 2, m_glyph);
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
