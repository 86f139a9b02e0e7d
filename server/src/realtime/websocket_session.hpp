#pragma once
// One realtime WebSocket (/realtime/v1/websocket). Decodes frames in the protocol version the
// client chose with `vsn`, passes them to the hub, and writes what the hub delivers, in order,
// through a bounded queue: a client that falls kMaxOutboundQueue messages behind is
// disconnected. Unknown or malformed frames are ignored. On close every channel of the socket
// leaves (presence leave diffs included); the read loop, which ends on every close, does that,
// never the destructor, which may run inside the hub's lock when the hub drops the last
// reference.
//
// A socket from the LAN listener (given a LanPeer) holds one of its address's places in
// the hub's gate until it closes, reads frames of at most kMaxLanFrameBytes and is cut off when
// it sends more than kMaxLanMessagesPerSecond or once that listener has closed.
//
// Thread-safety: deliver() and close_after_delivery() may be called from any thread;
// everything else runs on the session's strand.

#include <boost/asio/ip/tcp.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/websocket.hpp>
#include <atomic>
#include <deque>
#include <optional>
#include <hinova/net/connection_table.hpp>
#include <memory>

#include "backend_context.hpp"
#include "http/http_helpers.hpp"
#include "realtime/hub.hpp"
#include "remote/sliding_window.hpp"

namespace hinova::server {

// A socket's peer on the LAN listener, and whether that listener still serves.
struct LanPeer {
  std::string address;
  std::shared_ptr<const std::atomic<bool>> serving;
};

class WebSocketSession : public RealtimeSubscriber, public std::enable_shared_from_this<WebSocketSession> {
 public:
  WebSocketSession(boost::asio::ip::tcp::socket socket, BackendContext& context,
                   std::unique_ptr<net::ConnectionTable::Slot> slot, PhoenixVersion version, Claims socket_claims,
                   std::optional<LanPeer> lan = std::nullopt);

  void run(http::request<http::empty_body> upgrade);
  void deliver(const PhoenixMessage& message) override;
  std::string lan_address() const override { return lan_ ? lan_->address : std::string(); }
  void close_after_delivery() override;

 private:
  void read_frame();
  void on_frame(boost::beast::error_code ec);
  void enqueue(std::string frame);
  void write_next();
  void shut_down();
  // The socket is gone: its channels leave and a LAN socket gives back its place. Runs once.
  void on_closed();

  boost::beast::websocket::stream<boost::beast::tcp_stream> ws_;
  boost::beast::flat_buffer buffer_;
  std::deque<std::string> queue_;  // strand only
  bool closing_ = false;           // strand only
  bool close_when_drained_ = false;  // strand only
  BackendContext& context_;
  std::unique_ptr<net::ConnectionTable::Slot> slot_;  // busy for the socket's whole life
  PhoenixVersion version_;
  Claims socket_claims_;
  const std::optional<LanPeer> lan_;
  SlidingWindow lan_messages_;  // strand only
};

}  // namespace hinova::server
