#include "app/windowplace.h"

#include "layout/screenplacement.h"

#include <QGuiApplication>
#include <QScreen>
#include <QStyle>
#include <QWidget>
#include <QWindow>

void WindowPlace::restore(QPoint frameCorner)
{
    m_frameCorner = frameCorner;
    m_framePlacementPending = true;
    m_window.move(frameCorner);
}

void WindowPlace::keepOnScreens()
{
    if (!m_framePlacementPending)
        return;
    // The frame's margins are not known before the window manager has framed the window; they
    // are estimated on the generous side, the title bar's height from the style.
    const int titleBar = m_window.style()->pixelMetric(QStyle::PM_TitleBarHeight);
    constexpr int Border = 8;
    const QRect frame(m_frameCorner, m_window.size() + QSize(2 * Border, titleBar + Border));
    QList<QRect> areas;
    for (const QScreen *screen : QGuiApplication::screens())
        areas << screen->availableGeometry();
    m_frameCorner = reachableFramePosition(frame, titleBar, areas);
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
    return m_window.pos();
}
