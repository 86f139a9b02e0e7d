/*
 * Accepts TCP connections and starts one HttpSession for each accepted socket. Each session gets
 * its own fresh strand of the same io_context. open() runs open, reuse_address, bind and listen in
 * that order and stops at the first error. run() starts an accept loop that re-arms itself after
 * every completion until stop() closes the acceptor. A counter shared through a shared_ptr limits
 * how many sessions ConnectionSlot::acquire lets through.
 */
#include "http/listener.hpp"

#include <boost/asio/post.hpp>
#include <boost/asio/strand.hpp>

#include "http/http_session.hpp"
#include "limits.hpp"

namespace hinova::server {

namespace net = boost::asio;

// The acceptor lives on its own strand, so accept completions and the close posted by stop() never
// run at the same time.
Listener::Listener(net::io_context& io, BackendContext& context)
    : io_(io),
      acceptor_(net::make_strand(io)),
      context_(context),
      connections_(std::make_shared<std::atomic<std::size_t>>(0)) {}

Result<std::shared_ptr<Listener>> Listener::open(net::io_context& io, const net::ip::tcp::endpoint& at,
                                                 BackendContext& context) {
  // Built with new because the constructor is private and make_shared could not reach it.
  std::shared_ptr<Listener> listener(new Listener(io, context));
  boost::system::error_code ec;
  const std::string where = at.address().to_string() + ":" + std::to_string(at.port());
  listener->acceptor_.open(at.protocol(), ec);
  if (!ec) listener->acceptor_.set_option(net::socket_base::reuse_address(true), ec);
  if (!ec) listener->acceptor_.bind(at, ec);
  // While ec is set, every later step is skipped. So a taken port yields "port_in_use", and any
  // other failure reaches the generic "listen" error below.
  if (ec == net::error::address_in_use) {
    return Error::make("port_in_use", "A porta " + std::to_string(at.port()) + " de " + at.address().to_string() +
                                          " já está em uso por outro programa; feche-o ou escolha outra porta para "
                                          "o servidor local.");
  }
  if (!ec) listener->acceptor_.listen(net::socket_base::max_listen_connections, ec);
  if (ec) return Error::make("listen", "Não foi possível abrir o servidor local em " + where + ": " + ec.message());
  // Reading the bound port back gives the real one when `at` asked for port 0.
  listener->port_ = listener->acceptor_.local_endpoint().port();
  return listener;
}

void Listener::run() { accept_next(); }

void Listener::stop() {
  // The pending async_accept then completes with operation_aborted, and the accept loop ends.
  net::post(acceptor_.get_executor(), [self = shared_from_this()] {
    boost::system::error_code ignored;
    self->acceptor_.close(ignored);
  });
}

void Listener::accept_next() {
  acceptor_.async_accept(net::make_strand(io_),
                         [self = shared_from_this()](boost::system::error_code ec, net::ip::tcp::socket socket) {
                           // A single failed accept falls through to accept_next, so one bad
                           // connection does not end the listener.
                           if (ec == net::error::operation_aborted || !self->acceptor_.is_open()) return;
                           if (!ec) {
                             // Realtime pushes are small frames; waiting for Nagle's algorithm would add tens of ms.
                             boost::system::error_code ignored;
                             socket.set_option(net::ip::tcp::no_delay(true), ignored);
                             // A null slot means kMaxConnections sessions are already counted.
                             if (auto slot = ConnectionSlot::acquire(self->connections_, limits::kMaxConnections)) {
                               std::make_shared<HttpSession>(std::move(socket), self->context_, std::move(slot))->run();
                             }
                             // Without a slot the socket closes as it goes out of scope.
                           }
                           self->accept_next();
                         });
}

}  // namespace hinova::server
