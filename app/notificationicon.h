#pragma once

#include "styles/clock/clock.h"

#include <QColor>
#include <QCoreApplication>

#include <functional>
#include <memory>

class QMenu;
class QSystemTrayIcon;
class QWidget;
class NotificationAreaWatch;

// The clock in the notification area: the hours and minutes as four BCD columns, the date and
// time as its tooltip. A click shows and raises the window when it is hidden or behind others
// and hides it when it is in front; its menu holds the window's commands and "Quit".
//
// Whether the desktop has a notification area is asked again whenever the window system says
// that one came or went (on X11 the owner of the tray selection, on D-Bus desktops the
// StatusNotifierWatcher); nothing is polled. Windows always has its notification area.
class NotificationIcon
{
    Q_DECLARE_TR_FUNCTIONS(TfrmDigitaleUhrForm)

public:
    // availabilityChanged hears when the desktop gains or loses its notification area, whether
    // the icon is wanted or not; areaAvailable tells whether it has one now.
    NotificationIcon(QWidget &window, QMenu *menu, std::function<void(bool available)> availabilityChanged,
                     std::function<bool()> areaAvailable);
    ~NotificationIcon();

    static bool platformHasNotificationArea();
    // Asks areaAvailable anew; the window system's word calls it, and so may whoever else knows
    // that a notification area came or went.
    void areaMayHaveChanged();
    bool areaAvailable() const { return m_available; }

    // The user's choice; the icon shows while the desktop has a notification area.
    void setWanted(bool wanted);
    bool isShown() const;
    // Draws the icon anew when the minute has changed; called after each drawn second.
    void showTime(const TimeOfDay &time);
    // Invalid: as designed.
    void setLampColour(const QColor &colour);
    // The window has just been minimised: with the icon shown, the window leaves the task bar
    // and the icon brings it back.
    void takeMinimisedWindow();

private:
    void update();
    void redraw();
    void toggleWindow();

    QWidget &m_window;
    QMenu *m_menu;
    std::function<void(bool)> m_availabilityChanged;
    std::function<bool()> m_areaAvailable;
    std::unique_ptr<QSystemTrayIcon> m_icon;
    // The window system's word that a notification area came or went; none on Windows.
    std::unique_ptr<NotificationAreaWatch> m_watch;
    bool m_wanted = false;
    bool m_available = false;
    // As shown: 00:00 until the tick draws a time, as on the panels.
    int m_hour = 0;
    int m_minute = 0;
    QColor m_lampColour;
};
