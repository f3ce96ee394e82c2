#pragma once

#include <QList>
#include <QMargins>
#include <QPoint>
#include <QRect>

#include <functional>
#include <optional>

class QWidget;

// Where the window stands. The stored place is the outer corner of the frame, as pos() reports it
// at close: placed as a plain position, the client area would go there and the window would creep
// by the frame's size at every start. Wherever the window is placed, its frame keeps to the
// screens (framePositionOnScreens, layout/screenplacement.h).
class WindowPlace
{
public:
    // positionKnown: whether pos() tells where the window really is; availableAreas: each
    // screen's area that windows may take.
    WindowPlace(QWidget &window, std::function<bool()> positionKnown,
                std::function<QList<QRect>()> availableAreas = platformAvailableAreas);

    static QList<QRect> platformAvailableAreas();

    // The place from the settings, before the first show.
    void restore(QPoint frameCorner);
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
    // The place to store; empty where the platform keeps the window's place to itself, so the
    // stored one is not overwritten with a meaningless reading.
    std::optional<QPoint> placeToStore() const;

private:
    // The frame's rectangle with its corner there, at the window's present size.
    QRect frameAt(QPoint corner) const;
    QMargins frameMargins() const;
    QPoint keptOnScreens(QPoint corner) const;
    int titleBarHeight() const;

    QWidget &m_window;
    std::function<bool()> m_positionKnown;
    std::function<QList<QRect>()> m_availableAreas;
    QPoint m_frameCorner;
    bool m_framePlacementPending = false;
    // The frame as the window system last drew it; empty until then.
    mutable QMargins m_frameMargins;
};
