#pragma once
// Accepts TCP connections and starts an HttpSession for each, each on its own strand, refusing
// connections beyond limits::kMaxConnections. Thread-safe to stop from any thread.

#include <atomic>
#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <hinova/result.hpp>
#include <memory>

#include "backend_context.hpp"

namespace hinova::server {

class Listener : public std::enable_shared_from_this<Listener> {
 public:
  // Binds and listens; Error "port_in_use" (with a Portuguese message naming host and port)
  // when another program holds the port, "listen" for any other failure.
  static Result<std::shared_ptr<Listener>> open(boost::asio::io_context& io, const boost::asio::ip::tcp::endpoint& at,
                                                BackendContext& context);
  void run();
  void stop();
  unsigned short port() const { return port_; }

 private:
  Listener(boost::asio::io_context& io, BackendContext& context);
  void accept_next();

  boost::asio::io_context& io_;
  boost::asio::ip::tcp::acceptor acceptor_;
  BackendContext& context_;
  std::shared_ptr<std::atomic<std::size_t>> connections_;
  unsigned short port_ = 0;
};

}  // namespace hinova::server
