/*
 * Puts a proxy around a named style that answers one request itself: for the tool bar's horizontal
 * extension arrow without an option it returns an icon that holds the style and the icon's number,
 * not a picture. The first drawing or measuring goes through icon(), which asks the base style and
 * keeps what it gets; later calls use that kept icon. Other requests go straight on to
 * QProxyStyle.
 */
#include "app/applicationstyle.h"

#include <QApplication>
#include <QIconEngine>
#include <QPointer>

namespace {

// An icon that asks a style for its pictures when it is first drawn or measured.
class DeferredStandardIcon : public QIconEngine
{
public:
    DeferredStandardIcon(QStyle *style, QStyle::StandardPixmap which) : m_style(style), m_which(which) {}

    void paint(QPainter *painter, const QRect &rect, QIcon::Mode mode, QIcon::State state) override
    {
        icon().paint(painter, rect, Qt::AlignCenter, mode, state);
    }
    QPixmap pixmap(const QSize &size, QIcon::Mode mode, QIcon::State state) override
    {
        return icon().pixmap(size, mode, state);
    }
    QPixmap scaledPixmap(const QSize &size, QIcon::Mode mode, QIcon::State state, qreal scale) override
    {
        return icon().pixmap(size, scale, mode, state);
    }
    QSize actualSize(const QSize &size, QIcon::Mode mode, QIcon::State state) override
    {
        return icon().actualSize(size, mode, state);
    }
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override
    {
        return icon().availableSizes(mode, state);
    }
    // Not read just to be asked: the style is known to have the icon.
    bool isNull() override { return m_read ? m_icon.isNull() : m_style.isNull(); }
    QString key() const override { return QStringLiteral("DeferredStandardIcon"); }
    QIconEngine *clone() const override { return new DeferredStandardIcon(*this); }

private:
    // m_read is set before the style is asked, so an empty result is kept as well and the style is
    // asked at most once. If the style is already gone, the icon stays null and draws nothing.
    const QIcon &icon()
    {
        if (!m_read) {
            m_read = true;
            if (m_style)
                m_icon = m_style->standardIcon(m_which);
        }
        return m_icon;
    }

    // Becomes null when the style is deleted, since an icon may outlive the style that it came
    // from.
    QPointer<QStyle> m_style;
    QStyle::StandardPixmap m_which;
    QIcon m_icon;
    bool m_read = false;
};

} // namespace

ApplicationStyle::ApplicationStyle(const QString &baseStyleName) : QProxyStyle(baseStyleName) {}

// The deferred icon gets baseStyle(), not this proxy: asking the proxy later would come back here
// and give yet another deferred icon.
QIcon ApplicationStyle::standardIcon(StandardPixmap standardIcon, const QStyleOption *option,
                                     const QWidget *widget) const
{
    // The arrow's direction follows the application's layout direction, not the widget.
    if (standardIcon == SP_ToolBarHorizontalExtensionButton && !option)
        return QIcon(new DeferredStandardIcon(baseStyle(), standardIcon));
    return QProxyStyle::standardIcon(standardIcon, option, widget);
}

void installApplicationStyle()
{
    // The application takes ownership of the new style and may delete the old one, so the proxy is
    // given a name to build its own base from, not a pointer to the current style.
    QApplication::setStyle(new ApplicationStyle(QApplication::style()->name()));
}
