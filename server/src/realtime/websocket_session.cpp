/*
 * Drives one realtime WebSocket. run() accepts the upgrade and starts a read loop that decodes
 * each frame and passes it to the hub. The hub's deliveries are encoded on the calling thread and
 * posted to the session's executor, where a queue writes them one at a time. Every read error ends
 * in on_closed, which leaves the hub's channels and gives back a LAN socket's place. shut_down
 * sets closing_, which stops further queuing.
 */
#include "realtime/websocket_session.hpp"

#include <boost/asio/post.hpp>
#include <iostream>

#include "limits.hpp"

namespace hinova::server {
namespace {

namespace beast = boost::beast;
namespace websocket = boost::beast::websocket;

}  // namespace

WebSocketSession::WebSocketSession(boost::asio::ip::tcp::socket socket, BackendContext& context,
                                   std::unique_ptr<net::ConnectionTable::Slot> slot, PhoenixVersion version,
                                   Claims socket_claims, std::optional<LanPeer> lan)
    : ws_(std::move(socket)),
      context_(context),
      slot_(std::move(slot)),
      version_(version),
      socket_claims_(std::move(socket_claims)),
      lan_(std::move(lan)),
      lan_messages_(limits::kMaxLanMessagesPerSecond, std::chrono::seconds(1)) {}

void WebSocketSession::run(http::request<http::empty_body> upgrade) {
  websocket::stream_base::timeout timeout{};
  timeout.handshake_timeout = limits::kHeaderDeadline;
  timeout.idle_timeout = limits::kWebSocketIdleTimeout;
  // The server sends no pings, so a peer that sends nothing for kWebSocketIdleTimeout is dropped.
  timeout.keep_alive_pings = false;
  ws_.set_option(timeout);
  ws_.read_message_max(lan_ ? limits::kMaxLanFrameBytes : limits::kMaxRealtimeMessageBytes);
  ws_.set_option(websocket::stream_base::decorator(
      [](websocket::response_type& response) { response.set(http::field::server, "hinova-server"); }));
  // The request is shared into the handler because async_accept reads it until the handshake
  // completes.
  auto shared_upgrade = std::make_shared<http::request<http::empty_body>>(std::move(upgrade));
  ws_.async_accept(*shared_upgrade, [self = shared_from_this(), shared_upgrade](beast::error_code ec) {
    if (ec) return self->on_closed();
    self->read_frame();
  });
}

void WebSocketSession::read_frame() {
  ws_.async_read(buffer_, [self = shared_from_this()](beast::error_code ec, std::size_t) { self->on_frame(ec); });
}

void WebSocketSession::on_frame(beast::error_code ec) {
  if (ec) return on_closed();
  // A LAN frame that arrives after the listener has stopped, or beyond the per-second budget,
  // closes the socket before it is decoded.
  if (lan_ && (!lan_->serving->load() || !lan_messages_.take(std::chrono::steady_clock::now()))) {
    shut_down();
    return on_closed();
  }
  const std::string_view data(static_cast<const char*>(buffer_.cdata().data()), buffer_.size());
  try {
    // A frame that fails to decode yields nullopt and is ignored, and the read loop goes on.
    const auto message = ws_.got_binary() ? decode_binary_frame(data) : decode_text_frame(data, version_);
    if (message) context_.hub.handle(shared_from_this(), socket_claims_, *message);
  } catch (const std::exception& error) {
    // A frame the decoders and the hub did not foresee costs this socket, never the process.
    std::cerr << "hinova-server: erro ao tratar mensagem do realtime, conexão encerrada: " << error.what()
              << std::endl;
    shut_down();
    return on_closed();
  }
  // The buffer is emptied only after the hub has handled the message, because data views it.
  buffer_.consume(buffer_.size());
  read_frame();
}

void WebSocketSession::deliver(const PhoenixMessage& message) {
  boost::asio::post(ws_.get_executor(),
                    [self = shared_from_this(), frame = encode_text_frame(message, version_)]() mutable {
                      self->enqueue(std::move(frame));
                    });
}

void WebSocketSession::enqueue(std::string frame) {
  if (closing_) return;
  // A full queue drops this frame and shuts the socket down.
  if (queue_.size() >= limits::kMaxOutboundQueue) return shut_down();
  queue_.push_back(std::move(frame));
  // Only the first queued frame starts a write, and later frames wait for the completion handler,
  // so at most one async_write is in flight. deque push_back keeps the front string in place while
  // that write reads it.
  if (queue_.size() == 1) write_next();
}

void WebSocketSession::write_next() {
  ws_.text(true);
  ws_.async_write(boost::asio::buffer(queue_.front()), [self = shared_from_this()](beast::error_code ec, std::size_t) {
    if (ec) return self->shut_down();
    self->queue_.pop_front();
    if (!self->queue_.empty() && !self->closing_) return self->write_next();
    if (self->queue_.empty() && self->close_when_drained_) self->shut_down();
  });
}

void WebSocketSession::close_after_delivery() {
  // Posted after the deliveries that came before it, so the queue already holds them.
  boost::asio::post(ws_.get_executor(), [self = shared_from_this()] {
    if (self->queue_.empty()) return self->shut_down();
    self->close_when_drained_ = true;
  });
}

void WebSocketSession::on_closed() {
  context_.hub.disconnect(this);
  if (lan_) context_.hub.release_lan_socket(lan_->address);
}

void WebSocketSession::shut_down() {
  if (closing_) return;
  closing_ = true;
  context_.hub.disconnect(this);
  beast::error_code ignored;
  beast::get_lowest_layer(ws_).socket().shutdown(boost::asio::ip::tcp::socket::shutdown_both, ignored);
}

}  // namespace hinova::server
