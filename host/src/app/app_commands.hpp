#pragma once
// The application's own commands: `close_splashscreen` and `open_url`.
//
// Both run as tasks on the worker pool and post their window work to the UI thread; both always
// resolve with null (their failures are logged, never returned).

#include "app/bridge_router.hpp"
#include "core/worker_pool.hpp"
#include "shell/shell.hpp"

namespace hinova::host {

// Shows and focuses "main", then closes "splashscreen". A missing window is skipped silently,
// so a second call is harmless; a failing step is logged and the next one still runs.
// UI thread only.
void close_splashscreen(shell::Shell& shell);

// Hands `url` to the system when it is a web or e-mail address; refuses anything else
// silently. Returns whether a launch was attempted. UI thread only.
bool open_url(shell::Shell& shell, const std::string& url);

void register_app_commands(BridgeRouter& router, shell::Shell& shell, WorkerPool& workers);

}  // namespace hinova::host
