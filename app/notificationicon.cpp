#include "app/notificationicon.h"

#include "app/singleinstance.h"
#include "styles/trayicon.h"

#include <QAbstractNativeEventFilter>
#include <QDate>
#include <QGuiApplication>
#include <QLocale>
#include <QMenu>
#include <QSystemTrayIcon>
#include <QTime>
#include <QTimer>
#include <QWidget>


#ifdef ZENTIQ_HAVE_XCB
#include "app/x11desktop.h"
#endif
#ifdef ZENTIQ_HAVE_DBUS
#include <QDBusConnection>
#include <QDBusServiceWatcher>
#endif

#if defined(ZENTIQ_HAVE_XCB) || defined(ZENTIQ_HAVE_DBUS)

// Tells its icon each time the desktop may have gained or lost a notification area: on X11 when
// the tray selection (_NET_SYSTEM_TRAY_S<screen>) gets an owner, announced by a MANAGER client
// message on the root window, and when that owner's window is destroyed; on D-Bus desktops when
// the StatusNotifierWatcher or its host comes or goes. It waits on those events alone, so it
// costs no wake-up while nothing changes.
class NotificationAreaWatch final : public QObject, public QAbstractNativeEventFilter
{
    Q_OBJECT

public:
    explicit NotificationAreaWatch(std::function<void()> changed);
    ~NotificationAreaWatch() override;

    bool nativeEventFilter(const QByteArray &eventType, void *message, qintptr *result) override;

private slots:
    void areaMayHaveChanged();

private:
    std::function<void()> m_changed;
#ifdef ZENTIQ_HAVE_XCB
    void watchTrayOwner();

    X11Desktop m_desktop;
    xcb_atom_t m_selection = XCB_ATOM_NONE;
    xcb_atom_t m_manager = XCB_ATOM_NONE;
    xcb_window_t m_owner = XCB_WINDOW_NONE;
#endif
#ifdef ZENTIQ_HAVE_DBUS
    QDBusServiceWatcher m_statusNotifierWatcher;
#endif
};

#include "notificationicon.moc"

NotificationAreaWatch::NotificationAreaWatch(std::function<void()> changed) : m_changed(std::move(changed))
{
#ifdef ZENTIQ_HAVE_XCB
    // Qt already has the root window tell it of MANAGER messages; it is told of the owner's
    // destruction here. The offscreen platform has an X11 interface without a connection.
    m_desktop = X11Desktop::current();
    if (m_desktop.isValid()) {
        m_selection = m_desktop.atom("_NET_SYSTEM_TRAY_S" + QByteArray::number(m_desktop.screen));
        m_manager = m_desktop.atom("MANAGER");
        QCoreApplication::instance()->installNativeEventFilter(this);
        watchTrayOwner();
    }
#endif
#ifdef ZENTIQ_HAVE_DBUS
    const QString watcher = QStringLiteral("org.kde.StatusNotifierWatcher");
    QDBusConnection bus = QDBusConnection::sessionBus();
    m_statusNotifierWatcher.setConnection(bus);
    m_statusNotifierWatcher.setWatchMode(QDBusServiceWatcher::WatchForOwnerChange);
    m_statusNotifierWatcher.addWatchedService(watcher);
    connect(&m_statusNotifierWatcher, &QDBusServiceWatcher::serviceOwnerChanged, this,
            &NotificationAreaWatch::areaMayHaveChanged);
    // Qt shows its icon there only once a host, such as a panel's tray, has registered.
    for (const QString &signal :
         {QStringLiteral("StatusNotifierHostRegistered"), QStringLiteral("StatusNotifierHostUnregistered")})
        bus.connect(watcher, QStringLiteral("/StatusNotifierWatcher"), watcher, signal, this,
                    SLOT(areaMayHaveChanged()));
#endif
}

NotificationAreaWatch::~NotificationAreaWatch()
{
    if (QCoreApplication *application = QCoreApplication::instance())
        application->removeNativeEventFilter(this);
}

bool NotificationAreaWatch::nativeEventFilter(const QByteArray &eventType, void *message, qintptr *)
{
#ifdef ZENTIQ_HAVE_XCB
    if (!m_desktop.isValid() || eventType != "xcb_generic_event_t")
        return false;
    bool changed = false;
    switch (static_cast<const xcb_generic_event_t *>(message)->response_type & 0x7f) {
    case XCB_CLIENT_MESSAGE: {
        const auto *manager = static_cast<const xcb_client_message_event_t *>(message);
        changed = manager->type == m_manager && manager->data.data32[1] == m_selection;
        break;
    }
    case XCB_DESTROY_NOTIFY:
        changed = m_owner != XCB_WINDOW_NONE &&
                  static_cast<const xcb_destroy_notify_event_t *>(message)->window == m_owner;
        break;
    default:
        break;
    }
    // Asked once Qt, which sees the event after this filter, has taken it in.
    if (changed)
        QMetaObject::invokeMethod(this, &NotificationAreaWatch::areaMayHaveChanged, Qt::QueuedConnection);
#else
    Q_UNUSED(eventType)
    Q_UNUSED(message)
#endif
    return false; // Qt's own icon needs the same events
}

void NotificationAreaWatch::areaMayHaveChanged()
{
#ifdef ZENTIQ_HAVE_XCB
    if (m_desktop.isValid())
        watchTrayOwner();
#endif
    m_changed();
}

#ifdef ZENTIQ_HAVE_XCB
void NotificationAreaWatch::watchTrayOwner()
{
    const xcb_window_t owner = m_desktop.selectionOwner(m_selection);
    if (owner == m_owner)
        return;
    m_owner = owner;
    if (owner == XCB_WINDOW_NONE)
        return;
    // The owner's destruction is the area's going. An owner already gone answers with an error
    // that nobody needs to hear of.
    const quint32 structure = XCB_EVENT_MASK_STRUCTURE_NOTIFY;
    xcb_discard_reply(m_desktop.connection, xcb_change_window_attributes_checked(
                                                m_desktop.connection, owner, XCB_CW_EVENT_MASK, &structure)
                                                .sequence);
    xcb_flush(m_desktop.connection);
}
#endif

#else

// Windows keeps its notification area, and Qt its icons when Explorer starts anew.
class NotificationAreaWatch
{
};

#endif

namespace {

// The locale's short time without its seconds: the icon changes once a minute, and the C
// locale's short format has seconds ("HH:mm:ss").
QString hoursAndMinutes(const QTime &time, const QLocale &locale)
{
    const QString format = locale.timeFormat(QLocale::ShortFormat);
    QString shown;
    bool quoted = false;
    for (qsizetype i = 0; i < format.size(); ++i) {
        const QChar c = format[i];
        if (c == u'\'')
            quoted = !quoted;
        if (quoted || c != u's') {
            shown += c;
            continue;
        }
        // The seconds go with the separator before them: "HH:mm:ss" -> "HH:mm".
        while (!shown.isEmpty() && !shown.back().isLetter() && shown.back() != u'\'')
            shown.chop(1);
        while (i + 1 < format.size() && format[i + 1] == u's')
            ++i;
    }
    return locale.toString(time, shown);
}

} // namespace

NotificationIcon::NotificationIcon(QWidget &window, QMenu *menu,
                                   std::function<void(bool available)> availabilityChanged,
                                   std::function<bool()> areaAvailable)
    : m_window(window), m_menu(menu), m_availabilityChanged(std::move(availabilityChanged)),
      m_areaAvailable(std::move(areaAvailable)), m_available(m_areaAvailable())
{
#if defined(ZENTIQ_HAVE_XCB) || defined(ZENTIQ_HAVE_DBUS)
    m_watch = std::make_unique<NotificationAreaWatch>([this] { areaMayHaveChanged(); });
#endif
}

NotificationIcon::~NotificationIcon() = default;

bool NotificationIcon::platformHasNotificationArea()
{
    return QSystemTrayIcon::isSystemTrayAvailable();
}

void NotificationIcon::setWanted(bool wanted)
{
    m_wanted = wanted;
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

void NotificationIcon::areaMayHaveChanged()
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
            bringToFront(m_window);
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
                                        hoursAndMinutes(QTime(m_hour, m_minute), locale)));
}

void NotificationIcon::toggleWindow()
{
    const bool inFront = m_window.isVisible() && !m_window.isMinimized() && m_window.isActiveWindow();
    if (inFront)
        m_window.hide();
    else
        bringToFront(m_window);
}
