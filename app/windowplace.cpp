#include "app/windowplace.h"

#include "layout/screenplacement.h"

#include <QGuiApplication>
#include <QScreen>
#include <QStyle>
#include <QWidget>
#include <QWindow>

WindowPlace::WindowPlace(QWidget &window, std::function<bool()> positionKnown,
                         std::function<QList<QRect>()> availableAreas)
    : m_window(window), m_positionKnown(std::move(positionKnown)), m_availableAreas(std::move(availableAreas))
{
}

QList<QRect> WindowPlace::platformAvailableAreas()
{
    QList<QRect> areas;
    for (const QScreen *screen : QGuiApplication::screens())
        areas << screen->availableGeometry();
    return areas;
}

void WindowPlace::restore(QPoint frameCorner)
{
    m_frameCorner = frameCorner;
    m_framePlacementPending = true;
    m_window.move(frameCorner);
}

void WindowPlace::keepOnScreens()
{
    if (m_window.isVisible() && !m_framePlacementPending) {
        const QPoint corner = keptOnScreens(m_window.pos());
        if (corner != m_window.pos())
            m_window.move(corner);
        return;
    }
    // A hidden window that has been on screen before comes back where it was. Its place must be
    // given as the frame's: a size set while hidden would otherwise put the client area there.
    if (!m_framePlacementPending)
        holdFrame();
    m_frameCorner = keptOnScreens(m_frameCorner);
    if (!m_window.testAttribute(Qt::WA_WState_Created))
        m_window.move(m_frameCorner);
}

void WindowPlace::placeFrame()
{
    if (m_framePlacementPending && m_window.windowHandle()) {
        m_framePlacementPending = false;
        m_window.windowHandle()->setFramePosition(m_frameCorner);
    }
}

void WindowPlace::holdFrame()
{
    m_frameCorner = m_window.pos();
    m_framePlacementPending = true;
}

std::optional<QPoint> WindowPlace::placeToStore() const
{
    if (!m_positionKnown())
        return std::nullopt;
    return keptOnScreens(m_framePlacementPending ? m_frameCorner : m_window.pos());
}

QPoint WindowPlace::besideWindow(const QSize &size) const
{
    return placeBeside(m_window.frameGeometry(), size, m_availableAreas());
}

bool WindowPlace::fitsOnScreen(const QSize &windowSize) const
{
    const QRect frame = frameAt(m_framePlacementPending ? m_frameCorner : m_window.pos());
    return fitsOnScreenOf(frame, windowSize.grownBy(frameMargins()), m_availableAreas());
}

QRect WindowPlace::frameAt(QPoint corner) const
{
    return {corner, m_window.size().grownBy(frameMargins())};
}

QMargins WindowPlace::frameMargins() const
{
    if (const QWindow *native = m_window.windowHandle(); native && !native->frameMargins().isNull())
        m_frameMargins = native->frameMargins();
    if (!m_frameMargins.isNull())
        return m_frameMargins;
    // Not framed yet: the frame is estimated on the generous side.
    constexpr int Border = 8;
    return QMargins(Border, titleBarHeight(), Border, Border);
}

QPoint WindowPlace::keptOnScreens(QPoint corner) const
{
    return framePositionOnScreens(frameAt(corner), titleBarHeight(), m_availableAreas());
}

int WindowPlace::titleBarHeight() const
{
    return std::max(m_frameMargins.top(), m_window.style()->pixelMetric(QStyle::PM_TitleBarHeight));
}
