/*
 * Asks an X11 window manager to stretch a window's full screen over the Xinerama monitors that
 * exactly make up a rectangle. The checks run in order: an X11 display with a realised window, the
 * hint advertised, then monitors that match the area. Only when all pass is the
 * _NET_WM_FULLSCREEN_MONITORS client message sent to the root window, followed by the ordinary
 * full-screen request.
 */
#include "shell/gtk/fullscreen_span.hpp"

#include <X11/Xlib.h>
#include <X11/extensions/Xinerama.h>
#include <gdk/gdkx.h>

#include <vector>

#include "shell/fullscreen_monitors.hpp"

namespace hinova::host::shell::gtk {

namespace {

constexpr const char* kFullscreenMonitors = "_NET_WM_FULLSCREEN_MONITORS";
constexpr long kSourceApplication = 1;  // EWMH source indication: a normal application

// The monitors as the window manager numbers them: EWMH indices are Xinerama's, which need not
// follow GDK's order. Physical pixels, as the X server counts them.
std::vector<Area> xinerama_monitors(Display* display) {
  std::vector<Area> monitors;
  // Without Xinerama the list stays empty, so fullscreen_monitors finds nothing and the caller
  // returns false.
  if (!XineramaIsActive(display)) return monitors;
  int count = 0;
  XineramaScreenInfo* screens = XineramaQueryScreens(display, &count);
  for (int i = 0; i < count; ++i) {
    monitors.push_back(Area{{screens[i].x_org, screens[i].y_org}, {screens[i].width, screens[i].height}});
  }
  // XFree is called only when the query returned a list.
  if (screens) XFree(screens);
  return monitors;
}

}  // namespace

bool fullscreen_over_monitors(GtkWindow* window, const Area& area) {
  GtkWidget* widget = GTK_WIDGET(window);
  GdkDisplay* display = gtk_widget_get_display(widget);
  GdkWindow* gdk_window = gtk_widget_get_window(widget);
  // The GDK window is null until the widget is realised, and the message needs its X window id.
  if (!GDK_IS_X11_DISPLAY(display) || !gdk_window) return false;
  GdkScreen* screen = gtk_widget_get_screen(widget);
  if (!gdk_x11_screen_supports_net_wm_hint(screen, gdk_atom_intern_static_string(kFullscreenMonitors))) return false;

  Display* xdisplay = GDK_DISPLAY_XDISPLAY(display);
  const auto edges = fullscreen_monitors(xinerama_monitors(xdisplay), area);
  if (!edges) return false;

  XClientMessageEvent message{};
  message.type = ClientMessage;
  message.window = GDK_WINDOW_XID(gdk_window);
  message.message_type = gdk_x11_get_xatom_by_name_for_display(display, kFullscreenMonitors);
  message.format = 32;
  // The data slots are top, bottom, left and right, with the source indication fifth, in the order
  // EWMH lays out.
  message.data.l[0] = static_cast<long>(edges->top);
  message.data.l[1] = static_cast<long>(edges->bottom);
  message.data.l[2] = static_cast<long>(edges->left);
  message.data.l[3] = static_cast<long>(edges->right);
  message.data.l[4] = kSourceApplication;
  // Sent to the root window with the substructure masks, the way EWMH requests reach the window
  // manager, which then applies the spans.
  XSendEvent(xdisplay, GDK_WINDOW_XID(gdk_screen_get_root_window(screen)), False,
             SubstructureRedirectMask | SubstructureNotifyMask, reinterpret_cast<XEvent*>(&message));
  // The hint only names the monitors; full screen itself is still requested through GTK.
  gtk_window_fullscreen(window);
  return true;
}

}  // namespace hinova::host::shell::gtk
