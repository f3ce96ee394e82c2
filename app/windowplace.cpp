#include "app/windowplace.h"

#include <QGuiApplication>
#include <QScreen>
#include <QStyle>
#include <QWidget>
#include <QWindow>

WindowPlace::WindowPlace(QWidget &window, std::function<bool()> positionKnown,
                         std::function<QList<ScreenInfo>()> screens)
    : m_window(window), m_positionKnown(std::move(positionKnown)), m_screens(std::move(screens))
{
}

QList<ScreenInfo> WindowPlace::platformScreens()
{
    QList<ScreenInfo> screens;
    const QScreen *primary = QGuiApplication::primaryScreen();
    for (const QScreen *screen : QGuiApplication::screens())
        screens.append({screen->name(), screen->geometry(), screen->availableGeometry(), screen == primary});
    return screens;
}

void WindowPlace::restore(const FramePlace &place)
{
    m_rest = place;
    m_frameCorner = place.corner;
    m_framePlacementPending = true;
    m_window.move(place.corner);
}

void WindowPlace::keepOnScreens()
{
    if (m_window.isVisible() && !m_framePlacementPending) {
        const QPoint corner = placeOnScreens(m_window.pos());
        if (corner != m_window.pos())
            m_window.move(corner);
        return;
    }
    // A hidden window that has been on screen before comes back where it was. Its place must be
    // given as the frame's: a size set while hidden would otherwise put the client area there.
    if (!m_framePlacementPending)
        holdFrame();
    m_frameCorner = placeOnScreens(m_frameCorner);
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

std::optional<FramePlace> WindowPlace::placeToStore()
{
    if (!m_positionKnown())
        return std::nullopt;
    const QList<ScreenInfo> screens = m_screens();
    const QPoint corner = placedOn(m_framePlacementPending ? m_frameCorner : m_window.pos(), screens);
    m_rest = framePlaceOn(frameAt(corner), screens);
    return m_rest;
}

QPoint WindowPlace::besideWindow(const QSize &size) const
{
    return placeBeside(m_window.frameGeometry(), size, availableAreas(m_screens()));
}

bool WindowPlace::fitsOnScreen(const QSize &windowSize) const
{
    const QRect frame = frameAt(m_framePlacementPending ? m_frameCorner : m_window.pos());
    return fitsOnScreenOf(frame, windowSize.grownBy(frameMargins()), availableAreas(m_screens()));
}

QRect WindowPlace::frameAt(QPoint corner) const
{
    return {corner, m_window.size().grownBy(frameMargins())};
}

QMargins WindowPlace::frameMargins() const
{
    if (m_window.windowFlags().testFlag(Qt::FramelessWindowHint))
        return {};
    if (const QWindow *native = m_window.windowHandle(); native && !native->frameMargins().isNull())
        m_frameMargins = native->frameMargins();
    if (!m_frameMargins.isNull())
        return m_frameMargins;
    // Not framed yet: the frame is estimated on the generous side.
    constexpr int Border = 8;
    return QMargins(Border, titleBarHeight(), Border, Border);
}

QPoint WindowPlace::placedOn(QPoint corner, const QList<ScreenInfo> &screens) const
{
    const QRect frame = frameAt(corner);
    // The frame follows its monitor from where it rested, whatever moved it since: as the screens
    // change, the window system may already have moved it off the monitor that went.
    if (!monitorInPlace(m_rest, screens))
        return framePositionForPlace(m_rest, frame.size(), titleBarHeight(), screens);
    return framePositionOnScreens(frame, titleBarHeight(), availableAreas(screens));
}

QPoint WindowPlace::placeOnScreens(QPoint corner)
{
    const QList<ScreenInfo> screens = m_screens();
    const QPoint placed = placedOn(corner, screens);
    m_rest = framePlaceOn(frameAt(placed), screens);
    return placed;
}

int WindowPlace::titleBarHeight() const
{
    return std::max(m_frameMargins.top(), m_window.style()->pixelMetric(QStyle::PM_TitleBarHeight));
}
