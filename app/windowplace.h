#pragma once

#include "layout/screenplacement.h"

#include <QList>
#include <QMargins>
#include <QPoint>
#include <QRect>

#include <functional>
#include <optional>

class QWidget;

// Where the window stands. The stored place is the outer corner of the frame, as pos() reports it
// at close: placed as a plain position, the client area would go there and the window would creep
// by the frame's size at every start. With it goes the monitor the frame stands on (FramePlace,
// layout/screenplacement.h). Wherever the window is placed, its frame keeps to the screens
// (framePositionOnScreens), and to that monitor, which it follows when the monitor moves and
// leaves for the primary screen when the monitor goes (framePositionForPlace).
class WindowPlace
{
public:
    // positionKnown: whether pos() tells where the window really is; screens: the screens as
    // they are now.
    WindowPlace(QWidget &window, std::function<bool()> positionKnown,
                std::function<QList<ScreenInfo>()> screens = platformScreens);

    static QList<ScreenInfo> platformScreens();

    // The place from the settings, before the first show.
    void restore(const FramePlace &place);
    // The window has its size now, or the screens have changed: the frame keeps to the screens.
    // Before the first show and while hidden the place waits for the next show; on screen the
    // window moves at once, and only where it must.
    void keepOnScreens();
    // On every show; the frame goes where it is waiting to go, which is only possible once the
    // window exists and before it is mapped.
    void placeFrame();
    // Before the native window is made anew: the frame is to come back where it is now.
    void holdFrame();
    // Whether the window at that size would fit whole on the screen it stands on.
    bool fitsOnScreen(const QSize &windowSize) const;
    // Where a window of that size goes beside this one, in view (placeBeside).
    QPoint besideWindow(const QSize &size) const;
    // The place to store, once the window has come to rest or closes; empty where the platform
    // keeps the window's place to itself, so the stored one is not overwritten with a
    // meaningless reading. The window rests there from now on.
    std::optional<FramePlace> placeToStore();

private:
    // The frame's rectangle with its corner there, at the window's present size.
    QRect frameAt(QPoint corner) const;
    QMargins frameMargins() const;
    // Where the frame standing at the corner goes on those screens.
    QPoint placedOn(QPoint corner, const QList<ScreenInfo> &screens) const;
    // The same on the screens as they are now; the frame rests there.
    QPoint placeOnScreens(QPoint corner);
    int titleBarHeight() const;

    QWidget &m_window;
    std::function<bool()> m_positionKnown;
    std::function<QList<ScreenInfo>()> m_screens;
    QPoint m_frameCorner;
    bool m_framePlacementPending = false;
    // Where the frame last came to rest, as read, placed or stored, with its monitor then.
    FramePlace m_rest;
    // The frame as the window system last drew it; empty until then.
    mutable QMargins m_frameMargins;
};
