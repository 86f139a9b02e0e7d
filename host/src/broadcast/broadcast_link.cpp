#include "broadcast/broadcast_link.hpp"

namespace hinova::host::broadcast {

BroadcastLink::BroadcastLink() : BroadcastLink(kBroadcastPort, bundle::all()) {}

BroadcastLink::BroadcastLink(std::uint16_t port, std::span<const bundle::Asset> assets) : port_(port), assets_(assets) {}

Result<std::uint16_t> BroadcastLink::start() {
  // The mutex makes concurrent first calls bind only once; a caller that waits then gets the port
  // from server_.
  std::lock_guard lock(start_mutex_);
  if (server_) return server_->port();
  auto started = BroadcastServer::start(store_, {.port = port_, .assets = assets_});
  // server_ stays null on failure, so the next call tries to bind again.
  if (!started.ok()) return started.error();
  server_ = std::move(started).value();
  return server_->port();
}

}  // namespace hinova::host::broadcast
