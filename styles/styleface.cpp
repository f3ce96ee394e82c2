/*
 * Draws a control's face into a pixmap once and hands out the stored one whenever the same key
 * comes again. The reference returned points into the hash, and a later call that inserts a face
 * may move its entries, so use it at once and do not keep it.
 */
#include "styles/styleface.h"

#include <QHash>
#include <QPainter>
#include <QStyleOption>

#include <array>

namespace {

// Everything a face depends on.
struct FaceKey
{
    const QStyle *style;
    QStyle::PrimitiveElement element;
    QSize size;
    QSize drawnSize;
    qreal pixelRatio;
    int state;
    std::array<QRgb, QPalette::NColorRoles> colours;

    bool operator==(const FaceKey &) const = default;
};

// Stands in FaceKey's own namespace, where QHash finds it by argument-dependent lookup.
size_t qHash(const FaceKey &key, size_t seed = 0)
{
    return qHashMulti(seed, key.style, int(key.element), key.size.width(), key.size.height(),
                      key.drawnSize.width(), key.drawnSize.height(), key.pixelRatio, key.state,
                      qHashRange(key.colours.begin(), key.colours.end()));
}

} // namespace

const QPixmap &styleFace(const QStyle *style, QStyle::PrimitiveElement element, const QStyleOption &option,
                         const QWidget *widget, qreal pixelRatio, const QSize &drawnSize)
{
    static QHash<FaceKey, QPixmap> faces;
    FaceKey key{style, element, option.rect.size(), drawnSize, pixelRatio, int(option.state), {}};
    for (int role = 0; role < QPalette::NColorRoles; ++role)
        key.colours[role] = option.palette.color(QPalette::ColorRole(role)).rgba();
    if (const auto found = faces.constFind(key); found != faces.cend())
        return *found;

    QPixmap face(drawnSize * pixelRatio);
    face.setDevicePixelRatio(pixelRatio);
    face.fill(option.palette.color(QPalette::Window));
    QPainter painter(&face);
    // Set before the translation, so that the offset below counts in the option's units: a face of
    // 80 x 20 shown at 120 x 30 is scaled by 1.5.
    if (drawnSize != option.rect.size())
        painter.scale(qreal(drawnSize.width()) / option.rect.width(),
                      qreal(drawnSize.height()) / option.rect.height());
    // The face fills the pixmap wherever the option places it.
    painter.translate(-option.rect.topLeft());
    // Only the first widget to need a face gets here, and its drawing serves all later ones.
    style->drawPrimitive(element, &option, &painter, widget);
    painter.end();
    return *faces.insert(key, face);
}
