#pragma once
// The one TCP listener of the program's local servers (local backend, broadcast link, media
// server): binds an address, accepts on a strand of its own, admits every connection through a
// ConnectionTable (so idle clients give way, see there) and hands the socket and its slot to
// the server's session. A connection refused for want of a slot is closed at once.
//
// Lifetime and threads: open() binds and listens; run() starts accepting on the io_context's
// threads; stop() may be called from any thread and closes the acceptor (sessions keep going
// until their own io_context stops).
//
// Failures: open() returns Error "port_in_use" when another program holds the port, "listen"
// for any other failure; the message is the operating system's text, for the caller to phrase.

#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <functional>
#include <memory>

#include "hinova/net/connection_table.hpp"
#include "hinova/result.hpp"

namespace hinova::net {

class Listener : public std::enable_shared_from_this<Listener> {
 public:
  using Session = std::function<void(boost::asio::ip::tcp::socket, std::unique_ptr<ConnectionTable::Slot>)>;

  static Result<std::shared_ptr<Listener>> open(boost::asio::io_context& io, const boost::asio::ip::tcp::endpoint& at,
                                                std::size_t max_connections, Session session);
  void run();
  void stop();
  unsigned short port() const { return port_; }

 private:
  Listener(boost::asio::io_context& io, std::size_t max_connections, Session session);
  void accept_next();

  boost::asio::io_context& io_;
  boost::asio::ip::tcp::acceptor acceptor_;
  std::shared_ptr<ConnectionTable> connections_;
  Session session_;
  unsigned short port_ = 0;
};

}  // namespace hinova::net
