#pragma once

class QWidget;

// What the window system offers a window kept on the desk as an ornament. On X11 the window
// manager and the compositor are asked through EWMH; elsewhere the platform's known behaviour
// answers.
namespace DesktopWindow {

// Whether a compositor blends translucent windows with what lies beneath them: on X11 while a
// compositing manager owns its selection, always on Windows, never on the offscreen platform.
bool composites();

// Whether the window manager lets a program show its window on every workspace
// (_NET_WM_DESKTOP among the supported hints on X11); Windows offers no such thing to programs.
bool offersAllWorkspaces();

// Shows the window on every workspace, or on the current one only. A window not on screen gets it
// as it is mapped: call again after each show.
void setOnAllWorkspaces(QWidget &window, bool on);

} // namespace DesktopWindow
