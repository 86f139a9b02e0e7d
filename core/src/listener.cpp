#include "hinova/net/listener.hpp"

#include <boost/asio/post.hpp>
#include <boost/asio/strand.hpp>

namespace hinova::net {

namespace asio = boost::asio;

Listener::Listener(asio::io_context& io, std::size_t max_connections, Session session)
    : io_(io),
      acceptor_(asio::make_strand(io)),
      connections_(ConnectionTable::create(max_connections)),
      session_(std::move(session)) {}

Result<std::shared_ptr<Listener>> Listener::open(asio::io_context& io, const asio::ip::tcp::endpoint& at,
                                                 std::size_t max_connections, Session session) {
  std::shared_ptr<Listener> listener(new Listener(io, max_connections, std::move(session)));
  boost::system::error_code ec;
  auto& acceptor = listener->acceptor_;
  acceptor.open(at.protocol(), ec);
  // SO_REUSEADDR lets a restarted program bind while old connections sit in TIME_WAIT; on Linux
  // it never lets two listeners share the port, so a port held by another program still fails.
  if (!ec) acceptor.set_option(asio::socket_base::reuse_address(true), ec);
  if (!ec) acceptor.bind(at, ec);
  if (!ec) acceptor.listen(asio::socket_base::max_listen_connections, ec);
  if (ec) return Error::make(ec == asio::error::address_in_use ? "port_in_use" : "listen", ec.message());
  listener->port_ = acceptor.local_endpoint().port();
  return listener;
}

void Listener::run() {
  asio::post(acceptor_.get_executor(), [self = shared_from_this()] { self->accept_next(); });
}

void Listener::stop() {
  asio::post(acceptor_.get_executor(), [self = shared_from_this()] {
    boost::system::error_code ignored;
    self->acceptor_.close(ignored);
  });
}

void Listener::accept_next() {
  acceptor_.async_accept(asio::make_strand(io_), [self = shared_from_this()](boost::system::error_code ec,
                                                                             asio::ip::tcp::socket socket) {
    if (ec == asio::error::operation_aborted || !self->acceptor_.is_open()) return;
    if (!ec) {
      if (auto slot = self->connections_->admit()) {
        // Answers and realtime pushes are small; waiting to coalesce them would add tens of ms.
        boost::system::error_code ignored;
        socket.set_option(asio::ip::tcp::no_delay(true), ignored);
        self->session_(std::move(socket), std::move(slot));
      }
      // Without a slot the socket closes as it goes out of scope.
    }
    self->accept_next();
  });
}

}  // namespace hinova::net
