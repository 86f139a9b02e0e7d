#pragma once
// The "window" service of the bridge: operations a page performs on windows.
//   show   -> shows the caller's own window (the splash page shows itself after its first paint)

#include "app/bridge_router.hpp"
#include "shell/shell.hpp"

namespace hinova::host {

void register_window_service(BridgeRouter& router, shell::Shell& shell);

}  // namespace hinova::host
