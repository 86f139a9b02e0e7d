#pragma once
// Holding off the desktop's screen saver through the freedesktop.org ScreenSaver service on the
// session bus (GNOME, KDE and Xfce answer it). Asynchronous; a desktop without the service, or
// without a session bus, logs one line and nothing else happens. UI thread only.

#include <gio/gio.h>

#include <cstdint>
#include <string>

namespace hinova::host::shell::gtk {

class ScreenSaverInhibitor {
 public:
  ~ScreenSaverInhibitor();
  void set(bool inhibited, const std::string& reason);

 private:
  static void on_inhibited(GObject* source, GAsyncResult* result, gpointer self);
  void release();

  bool wanted_ = false;
  bool pending_ = false;         // an Inhibit call is on its way
  std::uint32_t cookie_ = 0;     // 0: nothing held
  GCancellable* cancel_ = nullptr;
};

}  // namespace hinova::host::shell::gtk
