#pragma once
// The "backend" service of the bridge: tells the UI where the local backend listens.
//   config -> {"url": "http://127.0.0.1:47811", "anonKey": "..."}
// When the local backend could not start, the call is refused with the reason, so the UI can say
// why sync is unavailable and keep working from its local copy.

#include <functional>
#include <string>

#include "app/bridge_router.hpp"
#include "core/worker_pool.hpp"
#include "hinova/result.hpp"

namespace hinova::host {

struct BackendAddress {
  std::string url;
  std::string anon_key;
};

// `address` is asked at every call (the backend may still be starting or restarting) on one of
// `workers`: while the server starts it waits for the first report, which the window thread must
// never do.
void register_backend_service(BridgeRouter& router, WorkerPool& workers, std::function<Result<BackendAddress>()> address);

}  // namespace hinova::host
