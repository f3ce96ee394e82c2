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

LampPicture::LampPicture(QWidget *panel, const char *objectName, const QRect &bounds,
                         const QString &resourcePath)
    : QLabel(panel)
{
    setObjectName(QLatin1String(objectName));
    setGeometry(bounds);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    const QImage picture(resourcePath);
    setPixmap(QPixmap::fromImage(picture));
    m_glyph = QPixmap::fromImage(transparentGlyph(picture));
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
    // Every drawing of a panel sets every lamp, and in most seconds only a few of them change:
    // repainting the others would be most of what the running clock costs. The same picture
    // shares its pixel data, and with it its cache key.
    if (glyph.cacheKey() == m_glyph.cacheKey())
        return;
    m_glyph = glyph;
    update();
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
