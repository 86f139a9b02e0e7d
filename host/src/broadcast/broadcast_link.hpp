#pragma once
// The broadcast link of the process: the state store, and the server started at most once.
//
// start() may be called any number of times from any thread: the first success binds and starts
// the server; every later call answers the same port without binding again. A failed start
// leaves the link not started, so a later call tries again. publish() works whether or not the
// server runs; a state published before the start is served once it starts. Thread-safe.
// Once started the server runs until the link is destroyed (the program keeps it for its whole run).

#include <cstdint>
#include <memory>
#include <mutex>
#include <span>
#include <string>

#include "broadcast/broadcast_server.hpp"
#include "broadcast/broadcast_store.hpp"
#include "bundle/bundle.hpp"
#include "hinova/result.hpp"

namespace hinova::host::broadcast {

// The one port the link ever uses; OBS sources are set up with it once and for all.
inline constexpr std::uint16_t kBroadcastPort = 47800;

class BroadcastLink {
 public:
  // The program's link: port 47800, the embedded UI bundle.
  BroadcastLink();
  // Tests choose another port (0: any free one) and asset set.
  BroadcastLink(std::uint16_t port, std::span<const bundle::Asset> assets);

  // The port being served; the operating system's text when it cannot be bound.
  Result<std::uint16_t> start();

  // Replaces the state text and raises the version by one; returns the new version.
  std::uint64_t publish(std::string state) { return store_.publish(std::move(state)); }

  const BroadcastStore& store() const { return store_; }

 private:
  const std::uint16_t port_;
  const std::span<const bundle::Asset> assets_;
  BroadcastStore store_;
  std::mutex start_mutex_;
  std::unique_ptr<BroadcastServer> server_;  // guarded by start_mutex_; set once, never reset
};

}  // namespace hinova::host::broadcast
