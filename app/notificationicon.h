#pragma once

#include "styles/clock/clock.h"

#include <QColor>
#include <QCoreApplication>
#include <QTimer>

#include <functional>
#include <memory>

class QMenu;
class QSystemTrayIcon;
class QWidget;

// The clock in the notification area: the hours and minutes as four BCD columns, the date and
// time as its tooltip. A click shows and raises the window when it is hidden or behind others
// and hides it when it is in front; its menu holds the window's commands and "Quit".
class NotificationIcon
{
    Q_DECLARE_TR_FUNCTIONS(TfrmDigitaleUhrForm)

public:
    // availabilityChanged hears when the desktop gains or loses its notification area while the
    // icon is wanted; areaAvailable tells whether it has one now.
    NotificationIcon(QWidget &window, QMenu *menu, std::function<void(bool available)> availabilityChanged,
                     std::function<bool()> areaAvailable);
    ~NotificationIcon();

    static bool platformHasNotificationArea();
    bool areaAvailable() const { return m_available; }

    // The user's choice; the icon shows while the desktop has a notification area.
    void setWanted(bool wanted);
    bool isShown() const;
    // After each drawn second; draws the icon anew only when the minute has changed.
    void showTime(const TimeOfDay &time);
    // Invalid: as designed.
    void setLampColour(const QColor &colour);
    // The window has just been minimised: with the icon shown, the window leaves the task bar
    // and the icon brings it back.
    void takeMinimisedWindow();

private:
    void watchArea();
    void update();
    void redraw();
    void toggleWindow();
    void bringBackWindow();

    QWidget &m_window;
    QMenu *m_menu;
    std::function<void(bool)> m_availabilityChanged;
    std::function<bool()> m_areaAvailable;
    std::unique_ptr<QSystemTrayIcon> m_icon;
    // A notification area can come and go with the panel that holds it; asked every few
    // seconds, only while the icon is wanted.
    QTimer m_watch;
    bool m_wanted = false;
    bool m_available = false;
    // As shown: 00:00 until the tick draws a time, as on the panels.
    int m_hour = 0;
    int m_minute = 0;
    QColor m_lampColour;
};
