#include "app/notificationicon.h"

#include "styles/trayicon.h"

#include <QDate>
#include <QLocale>
#include <QMenu>
#include <QSystemTrayIcon>
#include <QTime>
#include <QWidget>

namespace {

constexpr int AreaWatchMs = 3000;

} // namespace

NotificationIcon::NotificationIcon(QWidget &window, QMenu *menu,
                                   std::function<void(bool available)> availabilityChanged,
                                   std::function<bool()> areaAvailable)
    : m_window(window), m_menu(menu), m_availabilityChanged(std::move(availabilityChanged)),
      m_areaAvailable(std::move(areaAvailable)), m_available(m_areaAvailable())
{
    m_watch.setInterval(AreaWatchMs);
    QObject::connect(&m_watch, &QTimer::timeout, &m_window, [this] { watchArea(); });
}

NotificationIcon::~NotificationIcon() = default;

bool NotificationIcon::platformHasNotificationArea()
{
    return QSystemTrayIcon::isSystemTrayAvailable();
}

void NotificationIcon::setWanted(bool wanted)
{
    m_wanted = wanted;
    if (wanted)
        m_watch.start();
    else
        m_watch.stop();
    update();
}

bool NotificationIcon::isShown() const
{
    return m_icon && m_icon->isVisible();
}

void NotificationIcon::showTime(const TimeOfDay &time)
{
    if (time.hour == m_hour && time.minute == m_minute)
        return;
    m_hour = time.hour;
    m_minute = time.minute;
    redraw();
}

void NotificationIcon::setLampColour(const QColor &colour)
{
    m_lampColour = colour;
    redraw();
}

void NotificationIcon::takeMinimisedWindow()
{
    // Hidden once the state change is through, so the window manager is not left mid-way.
    if (isShown())
        QTimer::singleShot(0, &m_window, [this] {
            if (m_window.isMinimized() && isShown())
                m_window.hide();
        });
}

void NotificationIcon::watchArea()
{
    const bool available = m_areaAvailable();
    if (available == m_available)
        return;
    m_available = available;
    update();
    m_availabilityChanged(available);
}

void NotificationIcon::update()
{
    const bool show = m_wanted && m_available;
    if (show && !m_icon) {
        m_icon = std::make_unique<QSystemTrayIcon>(&m_window);
        m_icon->setObjectName(QStringLiteral("trayIcon"));
        m_icon->setContextMenu(m_menu);
        QObject::connect(m_icon.get(), &QSystemTrayIcon::activated, &m_window,
                         [this](QSystemTrayIcon::ActivationReason reason) {
                             if (reason == QSystemTrayIcon::Trigger)
                                 toggleWindow();
                         });
        redraw();
        m_icon->show();
    } else if (!show && m_icon) {
        m_icon.reset();
        // The window is never lost with the icon that could have brought it back.
        if (m_window.isHidden() || m_window.isMinimized())
            bringBackWindow();
    }
}

void NotificationIcon::redraw()
{
    if (!m_icon)
        return;
    m_icon->setIcon(trayIcon(m_hour, m_minute, m_lampColour.isValid() ? m_lampColour : DesignedTrayLit));
    const QLocale locale;
    //: The notification icon's tooltip: %1 the date in full ("Wednesday, 16 December 2026"), %2
    //: the time ("12:34"), both as the user's locale writes them.
    m_icon->setToolTip(tr("%1, %2").arg(locale.toString(QDate::currentDate(), QLocale::LongFormat),
                                        locale.toString(QTime(m_hour, m_minute), QLocale::ShortFormat)));
}

void NotificationIcon::toggleWindow()
{
    const bool inFront = m_window.isVisible() && !m_window.isMinimized() && m_window.isActiveWindow();
    if (inFront)
        m_window.hide();
    else
        bringBackWindow();
}

void NotificationIcon::bringBackWindow()
{
    m_window.setWindowState(m_window.windowState() & ~Qt::WindowMinimized);
    m_window.show();
    m_window.raise();
    m_window.activateWindow();
}
