#pragma once
// Keeps every window's geometry between runs (see services/window_state.hpp) and offers the
// "windowState" service of the bridge:
//   filename -> ".window-state.json"     saveWindowState -> writes the file now
//   restoreState{label} -> applies the saved record to that open window
//
// Output windows ("projector_…", "span") keep nothing: the control window places them.
// A window gets its saved record when it is created. Records follow the windows as they move
// and change; the file is written half a second after the last change (so a drag writes once),
// at once when a window is destroyed, and at exit. A file that cannot be read is reported and
// the windows open with their defaults. UI thread only.

#include <filesystem>

#include "app/bridge_router.hpp"
#include "services/window_state.hpp"
#include "shell/shell.hpp"

namespace hinova::host {

class WindowStateKeeper {
 public:
  // Loads the file and starts observing windows; create it before the first window.
  WindowStateKeeper(shell::Shell& shell, std::filesystem::path file);
  WindowStateKeeper(const WindowStateKeeper&) = delete;
  WindowStateKeeper& operator=(const WindowStateKeeper&) = delete;

  // Writes the file now, with the current status of every open window. Failures are logged
  // and returned.
  Result<void> save();
  // Applies the saved record of `label` to that open window.
  Result<void> restore(const std::string& label);
  const WindowStateStore& store() const { return store_; }

 private:
  void changed(const std::string& label, const shell::WindowStatus& status);

  shell::Shell& shell_;
  WindowStateStore store_;
  bool save_pending_ = false;
};

void register_window_state_service(BridgeRouter& router, WindowStateKeeper& keeper);

}  // namespace hinova::host
