#pragma once

// Qt's own connection to the X server, and the few questions the clock asks of it beside Qt:
// atoms, selection owners and the root window's properties. Built only with XCB.

#include <QByteArray>
#include <QtGlobal>

#include <xcb/xcb.h>

#include <vector>

struct X11Desktop
{
    xcb_connection_t *connection = nullptr;
    xcb_window_t root = XCB_WINDOW_NONE;
    int screen = 0; // the display's default screen

    // The X11 platform's connection; none on other platforms, the offscreen one included.
    static X11Desktop current();
    bool isValid() const { return connection && root != XCB_WINDOW_NONE; }

    xcb_atom_t atom(const QByteArray &name) const;
    // The window that owns the selection; none where nobody does.
    xcb_window_t selectionOwner(xcb_atom_t selection) const;
    // The 32-bit values of the root window's property, up to a thousand of them.
    std::vector<quint32> rootValues(xcb_atom_t property) const;
};
