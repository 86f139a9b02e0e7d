#pragma once
// The shell services pages reach through the bridge, besides the commands and "window.show":
// dialogs, files, window state, events, windows and web views, paths, local media addresses
// ("asset": convertFileSrc{path} -> address, baseUrl -> the address prefix) and the media import
// job ("media", app/media_service.hpp). Only what is registered here is reachable; the router
// refuses everything else.
//
// Owns the file scope (the app folders, Documents, and whatever is picked in a dialog, but never
// the host's private stores such as the local backend's folder), the window-state keeper, the
// media server and the media importer. Create it on the UI thread before the first window; call
// shutdown() once the event loop has ended.

#include <memory>

#include "app/bridge_router.hpp"
#include "app/event_service.hpp"
#include "app/output_keep_awake.hpp"
#include "app/window_state_service.hpp"
#include "core/worker_pool.hpp"
#include "services/file_scope.hpp"
#include "services/media_import.hpp"
#include "services/media_server.hpp"
#include "shell/app_folders.hpp"
#include "shell/shell.hpp"

namespace hinova::host {

class HostServices {
 public:
  HostServices(BridgeRouter& router, shell::Shell& shell, const shell::AppFolders& folders);
  // Writes the window state a last time.
  void shutdown();

 private:
  FileScope scope_;
  HostEvents events_;
  OutputKeepAwake keep_awake_;
  WindowStateKeeper window_state_;
  std::unique_ptr<MediaServer> media_;  // empty when it could not start
  MediaImporter importer_;
  // File work runs here; declared last so its queued tasks finish while the scope still exists.
  WorkerPool file_workers_{2};
};

}  // namespace hinova::host
