#include "app/desktopwindow.h"

#include <QGuiApplication>
#include <QWidget>
#include <QWindow>

#ifdef ZENTIQ_HAVE_XCB
#include <xcb/xcb.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <vector>
#endif

namespace {

#ifdef ZENTIQ_HAVE_XCB
// Qt's own connection to the X server; none on other platforms or offscreen.
struct X11Desktop
{
    xcb_connection_t *connection = nullptr;
    xcb_window_t root = XCB_WINDOW_NONE;
    int screen = 0;

    static X11Desktop current()
    {
        X11Desktop desktop;
        const auto *x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
        if (!x11 || !x11->connection())
            return desktop;
        desktop.connection = x11->connection();
        char *host = nullptr;
        int display = 0;
        if (xcb_parse_display(nullptr, &host, &display, &desktop.screen))
            std::free(host);
        xcb_screen_iterator_t screens = xcb_setup_roots_iterator(xcb_get_setup(desktop.connection));
        for (int i = 0; i < desktop.screen && screens.rem; ++i)
            xcb_screen_next(&screens);
        if (screens.rem)
            desktop.root = screens.data->root;
        return desktop;
    }

    bool isValid() const { return connection && root != XCB_WINDOW_NONE; }

    xcb_atom_t atom(const char *name) const
    {
        const std::unique_ptr<xcb_intern_atom_reply_t, decltype(&std::free)> reply(
            xcb_intern_atom_reply(connection, xcb_intern_atom(connection, 0, uint16_t(qstrlen(name)), name),
                                  nullptr),
            &std::free);
        return reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
    }

    // The 32-bit values of the root window's property, up to a thousand of them.
    std::vector<quint32> rootValues(xcb_atom_t property) const
    {
        const std::unique_ptr<xcb_get_property_reply_t, decltype(&std::free)> reply(
            xcb_get_property_reply(
                connection,
                xcb_get_property(connection, 0, root, property, XCB_GET_PROPERTY_TYPE_ANY, 0, 1024), nullptr),
            &std::free);
        if (!reply || reply->format != 32)
            return {};
        const auto *values = static_cast<const quint32 *>(xcb_get_property_value(reply.get()));
        return {values, values + xcb_get_property_value_length(reply.get()) / 4};
    }
};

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
    const QByteArray selection = "_NET_WM_CM_S" + QByteArray::number(desktop.screen);
    const std::unique_ptr<xcb_get_selection_owner_reply_t, decltype(&std::free)> owner(
        xcb_get_selection_owner_reply(desktop.connection,
                                      xcb_get_selection_owner(desktop.connection, desktop.atom(selection)),
                                      nullptr),
        &std::free);
    return owner && owner->owner != XCB_WINDOW_NONE;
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
