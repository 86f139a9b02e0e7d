#pragma once
// Full screen across several monitors on X11: the window manager is asked (EWMH
// _NET_WM_FULLSCREEN_MONITORS) to stretch a window's full screen over the monitors whose edges
// make up one desktop rectangle, so panels and task bars stay under it and the window manager
// keeps it there, rather than a borderless window that merely happens to sit at that place.
// UI thread only.

#include <gtk/gtk.h>

#include "shell/shell.hpp"

namespace hinova::host::shell::gtk {

// For a mapped window: sends the four monitor indices for `area` (physical desktop pixels) and
// asks for full screen. False, with nothing asked, where that cannot give exactly `area`: not
// X11, a window manager that does not list the hint in _NET_SUPPORTED, no Xinerama, or a
// rectangle that is not made of whole monitors.
bool fullscreen_over_monitors(GtkWindow* window, const Area& area);

}  // namespace hinova::host::shell::gtk
