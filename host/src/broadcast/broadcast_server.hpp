#pragma once
// The broadcast link's HTTP server: bound to 127.0.0.1 only, on one thread of its own that
// serves every connection's requests one after another (asynchronous I/O, so a keep-alive
// connection held open by one OBS source never starves another), answering each request with
// answer_request(). Connections go through the program's shared loopback listener: a request
// must arrive whole within seconds of its first byte, a keep-alive connection idle too long is
// closed, and when the connection cap is reached the longest-idle connection gives way to the
// newcomer, so idle or trickling clients never silence the page. Oversized requests are
// closed; a failed send is ignored.
//
// Ownership: start() returns the running server; destroying it stops the thread and closes every
// connection (the program keeps it for the whole run; tests end it). The store and the asset set
// must outlive the server.

#include <cstdint>
#include <memory>
#include <span>

#include "broadcast/broadcast_store.hpp"
#include "bundle/bundle.hpp"
#include "hinova/result.hpp"

namespace hinova::host::broadcast {

class BroadcastServer {
 public:
  struct Options {
    std::uint16_t port = 0;                    // 0 lets the system choose (tests only)
    std::span<const bundle::Asset> assets;     // what the page and asset paths are served from
  };

  // Binds 127.0.0.1:port and starts the server thread. On a bind failure the Error's message is
  // the operating system's text ("Address already in use"); nothing else is tried. Failing to
  // create the thread aborts the process: the link would silently never answer otherwise.
  static Result<std::unique_ptr<BroadcastServer>> start(BroadcastStore& store, Options options);

  ~BroadcastServer();
  BroadcastServer(const BroadcastServer&) = delete;
  BroadcastServer& operator=(const BroadcastServer&) = delete;

  // The port actually bound.
  std::uint16_t port() const;

  struct Impl;

 private:
  explicit BroadcastServer(std::unique_ptr<Impl> impl);
  std::unique_ptr<Impl> impl_;
};

}  // namespace hinova::host::broadcast
