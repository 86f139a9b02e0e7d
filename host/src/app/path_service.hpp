#pragma once
// The "path" service of the bridge.
//   resolveDirectory{directory} -> absolute path, for "document", "appConfig", "appData",
//       "appLocalData", "appCache" or "appLog"; the Documents folder must exist (writers then
//       fail with their own messages instead of creating a stray folder)
//   join{paths} normalize{path} dirname{path} basename{path, ext?} extname{path}
//   isAbsolute{path} resolve{paths}
// Pure text operations; they run in place on the UI thread.

#include "app/bridge_router.hpp"
#include "shell/app_folders.hpp"

namespace hinova::host {

void register_path_service(BridgeRouter& router, const shell::AppFolders& folders);

}  // namespace hinova::host
