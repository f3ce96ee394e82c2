#pragma once

#include <QPoint>

#include <functional>
#include <optional>

class QWidget;

// Where the window stands. The stored place is the outer corner of the frame, as pos() reports it
// at close: placed as a plain position, the client area would go there and the window would creep
// by the frame's size at every start.
class WindowPlace
{
public:
    // positionKnown: whether pos() tells where the window really is.
    WindowPlace(QWidget &window, std::function<bool()> positionKnown)
        : m_window(window), m_positionKnown(std::move(positionKnown))
    {
    }

    // The place from the settings, before the first show.
    void restore(QPoint frameCorner);
    // Once the window has its size, before it exists on the screen: a place off every screen
    // gives way to one where the title bar can be reached.
    void keepOnScreens();
    // On every show; the frame goes where it is waiting to go, which is only possible once the
    // window exists and before it is mapped.
    void placeFrame();
    // Before the native window is made anew: the frame is to come back where it is now.
    void holdFrame();
    // The place to store at close; empty where the platform keeps the window's place to itself,
    // so the stored one is not overwritten with a meaningless reading.
    std::optional<QPoint> placeToStore() const;

private:
    QWidget &m_window;
    std::function<bool()> m_positionKnown;
    QPoint m_frameCorner;
    bool m_framePlacementPending = false;
};
