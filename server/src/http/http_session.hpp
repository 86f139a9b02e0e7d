#pragma once
// One HTTP/1.1 connection. Between requests it waits, idle and evictable, for the next one
// (limits::kKeepAliveIdle); from the first byte the headers must be complete within
// limits::kHeaderDeadline. The headers alone decide the refusals (apikey, token, declared
// length: 413) before any body byte is read; a storage upload's body is then written to a
// spool file as it arrives, every other body read into memory under kMaxJsonBodyBytes. A
// realtime upgrade hands the socket to a WebSocketSession. Sign-ups and password sign-ins are
// answered on the context's password_work thread, at most kMaxPendingPasswordHashes at a time
// (429 beyond); everything else inline. Lives on its own strand; owns itself through
// shared_from_this while an operation is pending.
//
// A session of the LAN listener (given a RemoteSite) answers from the headers alone with
// handle_remote_http, and upgrades only /realtime/v1/websocket with the anon key, as a LAN
// socket of its peer's address when the hub's gate admits one more.

#include <boost/asio/ip/tcp.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>
#include <hinova/net/connection_table.hpp>
#include <memory>
#include <optional>

#include "backend_context.hpp"
#include "http/http_helpers.hpp"
#include "http/spooled_body.hpp"
#include "remote/remote_site.hpp"

namespace hinova::server {

class HttpSession : public std::enable_shared_from_this<HttpSession> {
 public:
  HttpSession(boost::asio::ip::tcp::socket socket, BackendContext& context,
              std::unique_ptr<net::ConnectionTable::Slot> slot, std::shared_ptr<const RemoteSite> lan_site = nullptr);
  void run();

 private:
  void wait_for_request();
  void read_header();
  void on_header(boost::beast::error_code ec);
  void on_lan_header();
  void read_body(std::size_t limit);
  void read_upload();
  void on_body(boost::beast::error_code ec);
  void on_upload(boost::beast::error_code ec);
  void answer(std::shared_ptr<Request> request);
  void send(Response response, bool close_after);
  void close();
  void drain();

  boost::beast::tcp_stream stream_;
  boost::beast::flat_buffer buffer_;
  // One of the three holds the request being read: headers first, then the body kind it needs.
  std::optional<http::request_parser<http::empty_body>> header_parser_;
  std::optional<http::request_parser<http::string_body>> body_parser_;
  std::optional<http::request_parser<http::file_body>> upload_parser_;
  std::optional<SpooledBody> spool_;
  BackendContext& context_;
  std::unique_ptr<net::ConnectionTable::Slot> slot_;
  const std::shared_ptr<const RemoteSite> lan_site_;
};

}  // namespace hinova::server
