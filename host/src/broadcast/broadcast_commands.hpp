#pragma once
// The bridge commands of the broadcast link:
//   obs_start                -> the port (47800), or the operating system's text when it is taken
//   obs_publish {state: text} -> null; the text is stored byte for byte and the version raised
// Both run on the worker pool (binding and a large copy stay off the UI thread). The link and the
// pool must outlive the router's use.

#include "app/bridge_router.hpp"
#include "broadcast/broadcast_link.hpp"
#include "core/worker_pool.hpp"

namespace hinova::host::broadcast {

void register_broadcast_commands(BridgeRouter& router, BroadcastLink& link, WorkerPool& workers);

}  // namespace hinova::host::broadcast
