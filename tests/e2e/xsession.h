#pragma once

#include <QImage>
#include <QProcess>
#include <QRect>
#include <QString>
#include <QStringList>

#include <functional>

// This machine's environment with the program's language and regional settings set to the
// locale ("de_DE.UTF-8"), whatever the machine's own: LANGUAGE, LC_ALL and LC_MESSAGES, which
// come before LANG, are removed. Without a locale, C.UTF-8: the English texts the tests expect.
QProcessEnvironment environmentInLocale(const QString &locale = QStringLiteral("C.UTF-8"));
// The same with no display at all: no DISPLAY, WAYLAND_DISPLAY or QT_QPA_PLATFORM.
QProcessEnvironment environmentWithoutDisplay(const QString &locale);

// A private X server (Xvfb) with a window manager (openbox), and the command-line tools that
// drive programs on it from outside, as a user would.
class XSession
{
public:
    // The screen has that size in pixels; by default one monitor of 1280 x 1024.
    explicit XSession(QSize screenSize = QSize(1280, 1024));
    ~XSession();

    bool isReady() const { return !m_display.isEmpty(); }
    // Why the session did not start, for the test's failure message.
    QString failure() const { return m_failure; }
    QString display() const { return m_display; }
    // For a program on this display, in the locale (see environmentInLocale).
    QProcessEnvironment environment(const QString &locale = QStringLiteral("C.UTF-8")) const;

    // Runs a tool on this display; returns its standard output, empty on failure.
    QString run(const QString &program, const QStringList &arguments) const;

    // The first window on the screen whose title is exactly the given one; 0 if none.
    qulonglong findWindow(const QString &title) const;
    // Every such window.
    QList<qulonglong> findWindows(const QString &title) const;
    // The same, waiting for it at most the timeout; 0 if none came.
    qulonglong waitForWindow(const QString &title, int timeoutMs) const;
    // The window's client area in screen coordinates.
    QRect clientGeometry(qulonglong window) const;
    // The window's outer corner, frame included.
    QPoint frameTopLeft(qulonglong window) const;
    // The lowest panelsHeight rows of the window's client area, below its menu bar, as the screen
    // shows them: grabbed from the root window, since Wine draws its windows' content where
    // grabbing the window alone finds none. A null image when the grab fails within the timeout.
    QImage panelArea(qulonglong window, int panelsHeight, int timeoutMs) const;
    // How many windows of the class are mapped: a program's windows and its open menus.
    int visibleWindows(const QString &windowClass) const;
    // The window that has the focus, as the window manager says (_NET_ACTIVE_WINDOW); 0 if none.
    qulonglong activeWindow() const;
    // The managed window in front of all others but the panels (docks) kept above everything; 0 if
    // none.
    qulonglong frontWindow() const;
    // Whether the window manager keeps the window above others (_NET_WM_STATE_ABOVE).
    bool keptAbove(qulonglong window) const;
    // Opens the window's context menu with the Menu key, which chooses no item, and takes the
    // item of that object name. stops are the names of the items the arrow keys stop at, top to
    // bottom; the item is reached with Up presses, the first of which wraps to the last item.
    // False when the name is not among them or no menu of the class opened within the timeout.
    bool chooseFromContextMenu(qulonglong window, const QString &windowClass, const QStringList &stops,
                               const QString &item, int timeoutMs) const;
    // The same for a menu that open() opens, such as a notification icon's on a right click;
    // when reopenAfterMs is set and no menu has shown by then, open() is called again.
    bool chooseFromMenu(const std::function<void()> &open, const QString &windowClass,
                        const QStringList &stops, const QString &item, int timeoutMs,
                        int reopenAfterMs = 0) const;
    // Starts a notification area (trayer, by the XEmbed protocol) in a panel at the top of the
    // screen, for the session's lifetime; returns the panel window its icons are embedded in,
    // 0 when none came up within the timeout.
    qulonglong startNotificationArea(int timeoutMs);
    // Ends that notification area, as when its panel quits; true once its panel has gone from the
    // screen within the timeout.
    bool stopNotificationArea(int timeoutMs);
    // Clicks the mouse button at the point of the screen.
    void click(QPoint at, int button = 1) const;
    // The windows that others have embedded in the window (a notification area's icons), with
    // their places on the screen.
    QList<QRect> embeddedWindows(qulonglong window) const;
    // In place of a window: the root window.
    static constexpr qulonglong Root = 0;
    // The 32-bit values of the window's property, such as _NET_FRAME_EXTENTS or _NET_WM_DESKTOP;
    // empty when the window has none.
    QList<quint32> cardinals(qulonglong window, const QString &property) const;
    // The atoms of the window's _NET_WM_STATE, such as "_NET_WM_STATE_BELOW".
    QStringList windowStates(qulonglong window) const;
    // The window's ancestor that is a child of the root window: the frame the window manager put
    // around it, or the window itself.
    qulonglong topLevelWindow(qulonglong window) const;
    // The windows of the class that are mapped (see visibleWindows).
    QList<qulonglong> windowsOfClass(const QString &windowClass) const;
    // Makes that part of the screen a monitor of the name (RandR's xrandr --setmonitor), in place
    // of one so named. The primary monitor takes the screen's output, so that the monitor the
    // server keeps for an output no other monitor takes does not remain beside it. False when
    // xrandr refused.
    bool setMonitor(const QString &name, const QRect &area, bool primary = false) const;
    // Takes the monitor of the name away, as when it is unplugged; false when there was none.
    bool removeMonitor(const QString &name) const;

private:
    // The windows a property of the root window names, in its order.
    QList<qulonglong> windowsOf(const QString &rootProperty) const;
    // Runs a tool on this display; whether it succeeded.
    bool succeeds(const QString &program, const QStringList &arguments) const;

    QProcess m_server;
    QProcess m_windowManager;
    QProcess m_notificationArea;
    QString m_display;
    QString m_failure;
};
