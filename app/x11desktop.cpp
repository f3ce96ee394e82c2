/*
 * Finds the root window of the default screen on Qt's own X connection, which stays Qt's to close,
 * and puts blocking questions to the server through it. Each query waits for its reply, a full
 * round trip, and turns a failed one into none or an empty list. The queries use the connection
 * unchecked, so isValid() must hold first.
 */
#include "app/x11desktop.h"

#include <QGuiApplication>

#include <cstdlib>
#include <memory>

namespace {

// An XCB reply, freed as XCB asks.
template <typename Reply> using ReplyPointer = std::unique_ptr<Reply, decltype(&std::free)>;

template <typename Reply> ReplyPointer<Reply> reply(Reply *received)
{
    return ReplyPointer<Reply>(received, &std::free);
}

} // namespace

X11Desktop X11Desktop::current()
{
    X11Desktop desktop;
    const auto *x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (!x11 || !x11->connection())
        return desktop;
    desktop.connection = x11->connection();
    char *host = nullptr;
    int display = 0;
    // A null name means the DISPLAY variable; the host is allocated only on success.
    if (xcb_parse_display(nullptr, &host, &display, &desktop.screen))
        std::free(host);
    xcb_screen_iterator_t screens = xcb_setup_roots_iterator(xcb_get_setup(desktop.connection));
    // Screens can only be stepped through: for screen 1 of 2, one step leaves rem at 1. With too
    // few screens, root stays none.
    for (int i = 0; i < desktop.screen && screens.rem; ++i)
        xcb_screen_next(&screens);
    if (screens.rem)
        desktop.root = screens.data->root;
    return desktop;
}

xcb_atom_t X11Desktop::atom(const QByteArray &name) const
{
    // The 0 has the server create an unknown atom.
    const auto answer = reply(xcb_intern_atom_reply(
        connection, xcb_intern_atom(connection, 0, quint16(name.size()), name.constData()), nullptr));
    return answer ? answer->atom : xcb_atom_t(XCB_ATOM_NONE);
}

xcb_window_t X11Desktop::selectionOwner(xcb_atom_t selection) const
{
    const auto answer = reply(
        xcb_get_selection_owner_reply(connection, xcb_get_selection_owner(connection, selection), nullptr));
    return answer ? answer->owner : xcb_window_t(XCB_WINDOW_NONE);
}

std::vector<quint32> X11Desktop::rootValues(xcb_atom_t property) const
{
    const auto answer = reply(xcb_get_property_reply(
        connection, xcb_get_property(connection, 0, root, property, XCB_GET_PROPERTY_TYPE_ANY, 0, 1024),
        nullptr));
    // An unset property answers with format 0.
    if (!answer || answer->format != 32)
        return {};
    const auto *values = static_cast<const quint32 *>(xcb_get_property_value(answer.get()));
    // The length is in bytes: 12 give three values, copied before the reply is freed.
    return {values, values + xcb_get_property_value_length(answer.get()) / 4};
}
