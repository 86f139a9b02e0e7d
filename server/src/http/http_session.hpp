#pragma once
// One HTTP/1.1 connection: reads requests one after another (header first, so the body limit
// can depend on the route), answers each through the router, and hands the socket over to a
// WebSocketSession when a realtime upgrade arrives. Auth requests are answered on the context's
// password_work executor, everything else inline. Lives on its own strand; owns itself
// through shared_from_this while an operation is pending.

#include <boost/asio/ip/tcp.hpp>
#include <boost/beast/core.hpp>
#include <memory>
#include <optional>

#include "backend_context.hpp"
#include "http/connection_slot.hpp"
#include "http/http_helpers.hpp"

namespace hinova::server {

class HttpSession : public std::enable_shared_from_this<HttpSession> {
 public:
  HttpSession(boost::asio::ip::tcp::socket socket, BackendContext& context, std::unique_ptr<ConnectionSlot> slot);
  void run();

 private:
  void read_request();
  void on_header(boost::beast::error_code ec);
  void on_body(boost::beast::error_code ec);
  void send(Response response, bool close_after);
  void close();
  void drain();

  boost::beast::tcp_stream stream_;
  boost::beast::flat_buffer buffer_;
  std::optional<http::request_parser<http::string_body>> parser_;
  BackendContext& context_;
  std::unique_ptr<ConnectionSlot> slot_;
};

}  // namespace hinova::server
