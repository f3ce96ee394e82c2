#include "app/desktopwindow.h"

#include <QGuiApplication>
#include <QWidget>
#include <QWindow>

#ifdef ZENTIQ_HAVE_XCB
#include "app/x11desktop.h"

#include <algorithm>
#endif

namespace {

#ifdef ZENTIQ_HAVE_XCB
// EWMH's "every workspace".
constexpr quint32 AllDesktops = 0xFFFFFFFF;
#endif

} // namespace

namespace DesktopWindow {

bool composites()
{
#ifdef Q_OS_WIN
    return true; // Windows 8 and later always compose
#elif defined(ZENTIQ_HAVE_XCB)
    const X11Desktop desktop = X11Desktop::current();
    if (!desktop.isValid())
        return false;
    return desktop.selectionOwner(desktop.atom("_NET_WM_CM_S" + QByteArray::number(desktop.screen))) !=
           XCB_WINDOW_NONE;
#else
    return false;
#endif
}

bool offersAllWorkspaces()
{
#ifdef ZENTIQ_HAVE_XCB
    const X11Desktop desktop = X11Desktop::current();
    if (!desktop.isValid())
        return false;
    const std::vector<quint32> supported = desktop.rootValues(desktop.atom("_NET_SUPPORTED"));
    return std::find(supported.begin(), supported.end(), desktop.atom("_NET_WM_DESKTOP")) != supported.end();
#else
    return false;
#endif
}

void setOnAllWorkspaces(QWidget &window, bool on)
{
#ifdef ZENTIQ_HAVE_XCB
    const X11Desktop desktop = X11Desktop::current();
    if (!desktop.isValid() || !window.windowHandle())
        return;
    quint32 workspace = AllDesktops;
    if (!on) {
        const std::vector<quint32> current = desktop.rootValues(desktop.atom("_NET_CURRENT_DESKTOP"));
        workspace = current.empty() ? 0 : current.front();
    }
    // A managed window moves at the window manager's hand, asked by a message to the root window;
    // the property is what it reads as it maps a window.
    const auto native = xcb_window_t(window.windowHandle()->winId());
    const xcb_atom_t wmDesktop = desktop.atom("_NET_WM_DESKTOP");
    xcb_change_property(desktop.connection, XCB_PROP_MODE_REPLACE, native, wmDesktop, XCB_ATOM_CARDINAL, 32,
                        1, &workspace);
    xcb_client_message_event_t message = {};
    message.response_type = XCB_CLIENT_MESSAGE;
    message.format = 32;
    message.window = native;
    message.type = wmDesktop;
    message.data.data32[0] = workspace;
    message.data.data32[1] = 2; // from a pager or the like: the user's own choice
    xcb_send_event(desktop.connection, 0, desktop.root,
                   XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY | XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT,
                   reinterpret_cast<const char *>(&message));
    xcb_flush(desktop.connection);
#else
    Q_UNUSED(window)
    Q_UNUSED(on)
#endif
}

} // namespace DesktopWindow
