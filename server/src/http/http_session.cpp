/*
 * Drives one accepted TCP connection. It waits for a request and reads its header, then either
 * hands the socket to a WebSocket session or reads a JSON body or a spooled upload, routes it,
 * writes the answer and loops for keep-alive. Each handler captures shared_from_this, so the
 * session lives while any operation is pending. Password-hashing requests are posted to
 * context.password_work with a HashTicket, and their response is posted back to the stream's
 * executor before it is written. Connections from the LAN site take their own path, and an error
 * generally ends in close(), which half-closes and drains for a bounded time.
 */
#include "http/http_session.hpp"

#include <array>
#include <boost/asio/dispatch.hpp>
#include <boost/asio/post.hpp>
#include <boost/beast/websocket.hpp>
#include <iostream>
#include <limits>
#include <hinova/net/request_wait.hpp>

#include "auth/auth_routes.hpp"
#include "http/request_identity.hpp"
#include "http/router.hpp"
#include "limits.hpp"
#include "realtime/websocket_session.hpp"
#include "storage/storage_routes.hpp"
#include "util/query_string.hpp"

namespace hinova::server {
namespace {

namespace beast = boost::beast;
using boost::beast::http::status;

constexpr std::chrono::seconds kLingerTimeout{5};

Response too_large() {
  return json_response(status::payload_too_large, {{"statusCode", "413"},
                                                   {"code", "PayloadTooLarge"},
                                                   {"error", "Payload too large"},
                                                   {"message", "The request body exceeds the maximum allowed size"}});
}

// Holds one place in the password-hashing queue; a request that finds it full gets 429.
class HashTicket {
 public:
  // The count is raised first and lowered back on overflow. With a limit of 4 and 4 already
  // pending, the fifth caller sees 4, undoes its increment and gets nullopt.
  static std::optional<HashTicket> take(std::atomic<std::size_t>& pending) {
    if (pending.fetch_add(1) >= limits::kMaxPendingPasswordHashes) {
      pending.fetch_sub(1);
      return std::nullopt;
    }
    return HashTicket(pending);
  }
  // The moved-from ticket keeps a null pointer, so only one of the two ever decrements the count.
  HashTicket(HashTicket&& other) noexcept : pending_(std::exchange(other.pending_, nullptr)) {}
  ~HashTicket() {
    if (pending_) pending_->fetch_sub(1);
  }

 private:
  explicit HashTicket(std::atomic<std::size_t>& pending) : pending_(&pending) {}
  std::atomic<std::size_t>* pending_;
};

}  // namespace

HttpSession::HttpSession(boost::asio::ip::tcp::socket socket, BackendContext& context,
                         std::unique_ptr<net::ConnectionTable::Slot> slot,
                         std::shared_ptr<const RemoteSite> lan_site)
    : stream_(std::move(socket)), context_(context), slot_(std::move(slot)), lan_site_(std::move(lan_site)) {}

void HttpSession::run() {
  // The evict callback holds only a weak pointer, so it does not keep the session alive. The
  // cancel is posted so that it runs on the stream's executor.
  slot_->on_evict([weak = weak_from_this()] {
    if (auto self = weak.lock()) {
      boost::asio::post(self->stream_.get_executor(), [self] { self->stream_.cancel(); });
    }
  });
  boost::asio::dispatch(stream_.get_executor(), [self = shared_from_this()] { self->wait_for_request(); });
}

void HttpSession::wait_for_request() {
  net::async_wait_for_request(stream_, buffer_, *slot_, limits::kKeepAliveIdle,
                              [self = shared_from_this()](beast::error_code ec) {
                                // A failed or timed-out wait closes the stream at once, without
                                // the lingering close.
                                if (ec) return self->stream_.close();
                                self->read_header();
                              });
}

void HttpSession::read_header() {
  header_parser_.emplace();
  header_parser_->header_limit(limits::kMaxHeaderBytes);
  // The declared length is judged in on_header, where the route is known and a 413 can be sent.
  // (Not boost::none: this Beast compares a length with an empty limit as exceeding it.)
  header_parser_->body_limit(std::numeric_limits<std::uint64_t>::max());
  stream_.expires_after(limits::kHeaderDeadline);
  http::async_read_header(stream_, buffer_, *header_parser_,
                          [self = shared_from_this()](beast::error_code ec, std::size_t) { self->on_header(ec); });
}

void HttpSession::on_header(beast::error_code ec) {
  // A header over kMaxHeaderBytes gets 431, and the connection closes after the answer.
  if (ec == http::error::header_limit)
    return send(json_response(status::request_header_fields_too_large, {{"message", "Request headers too large"}}),
                true);
  if (ec) return close();
  if (lan_site_) return on_lan_header();
  const auto& header = header_parser_->get();

  if (beast::websocket::is_upgrade(header)) {
    const auto target = parse_target(header.target());
    if (!target || target->path != "/realtime/v1/websocket") {
      return send(json_response(status::not_found, {{"message", "Not found"}}), true);
    }
    // Only the header is copied into the Request, because no body has been read yet.
    auto claims = api_key_claims(Request(header.base()), *target, context_.jwt);
    if (!claims) return send(json_response(status::unauthorized, {{"message", "Invalid API key"}}), true);
    // Any vsn other than exactly "2.0.0", including a missing one, selects v1.
    const auto version = target->param("vsn").value_or("1.0.0") == "2.0.0" ? PhoenixVersion::v2 : PhoenixVersion::v1;
    // The HTTP deadline is lifted before the socket and the connection slot move to the WebSocket
    // session, together with the upgrade request from the parser.
    stream_.expires_never();
    std::make_shared<WebSocketSession>(stream_.release_socket(), context_, std::move(slot_), version,
                                       std::move(claims.value()))
        ->run(header_parser_->release());
    return;
  }

  const Request head(header.base());
  // A refusal decided from the headers alone is sent before any body is read, and the connection
  // closes.
  if (auto refused = refuse_on_headers(head, context_)) return send(std::move(*refused), true);
  const auto target = parse_target(head.target());
  const bool upload = target && is_storage_upload(head, *target);
  const std::size_t limit = upload ? limits::kMaxUploadBytes : limits::kMaxJsonBodyBytes;
  // A declared Content-Length over the route's limit gets 413 here. A chunked body is caught
  // instead by the parser's body limit in on_body or on_upload.
  if (header_parser_->content_length() && *header_parser_->content_length() > limit) return send(too_large(), true);
  stream_.expires_after(limits::kBodyReadTimeout);
  if (upload) return read_upload();
  read_body(limit);
}

void HttpSession::on_lan_header() {
  // serving is checked again for each request; while it is false the connection just closes.
  if (!lan_site_->serving->load()) return close();
  const auto& header = header_parser_->get();
  const Request head(header.base());
  if (!beast::websocket::is_upgrade(header)) {
    // No LAN route reads a body: one that came along closes the connection after the answer.
    const bool has_body = header_parser_->content_length().value_or(0) > 0 || header_parser_->chunked();
    return send(finish_response(head, handle_remote_http(head, *lan_site_)), has_body || !head.keep_alive());
  }
  const auto target = parse_target(header.target());
  if (!target || target->path != "/realtime/v1/websocket") {
    return send(json_response(status::not_found, {{"message", "Not found"}}), true);
  }
  auto claims = api_key_claims(head, *target, context_.jwt);
  // A LAN peer may join realtime only with the anon role.
  if (!claims || claims.value().role != "anon") {
    return send(json_response(status::unauthorized, {{"message", "Invalid API key"}}), true);
  }
  boost::system::error_code ec;
  const std::string address = stream_.socket().remote_endpoint(ec).address().to_string();
  if (ec) return close();
  // Admission is decided by the peer's address, and a refused peer gets 429.
  if (!context_.hub.admit_lan_socket(address)) {
    return send(json_response(status::too_many_requests, {{"message", "Too many connections"}}), true);
  }
  const auto version = target->param("vsn").value_or("1.0.0") == "2.0.0" ? PhoenixVersion::v2 : PhoenixVersion::v1;
  stream_.expires_never();
  std::make_shared<WebSocketSession>(stream_.release_socket(), context_, std::move(slot_), version,
                                     std::move(claims.value()), LanPeer{address, lan_site_->serving})
      ->run(header_parser_->release());
}

void HttpSession::read_body(std::size_t limit) {
  // Building the body parser from the header parser keeps the header already parsed, and the
  // header parser is then emptied.
  body_parser_.emplace(std::move(*header_parser_));
  header_parser_.reset();
  body_parser_->body_limit(limit);
  http::async_read(stream_, buffer_, *body_parser_,
                   [self = shared_from_this()](beast::error_code ec, std::size_t) { self->on_body(ec); });
}

void HttpSession::read_upload() {
  auto spool = SpooledBody::in_folder(context_.storage_dir() / "incoming");
  if (!spool) {
    std::cerr << "hinova-server: " << spool.error().message << std::endl;
    return send(json_response(status::internal_server_error, {{"message", "Erro interno do servidor local"}}), true);
  }
  spool_.emplace(std::move(spool).value());
  upload_parser_.emplace(std::move(*header_parser_));
  header_parser_.reset();
  upload_parser_->body_limit(limits::kMaxUploadBytes);
  beast::error_code ec;
  // write_new fails if the spool file already exists, and that failure is answered with 500.
  upload_parser_->get().body().open(spool_->path().c_str(), beast::file_mode::write_new, ec);
  if (ec) {
    std::cerr << "hinova-server: não foi possível criar " << spool_->path() << ": " << ec.message() << std::endl;
    return send(json_response(status::internal_server_error, {{"message", "Erro interno do servidor local"}}), true);
  }
  http::async_read(stream_, buffer_, *upload_parser_,
                   [self = shared_from_this()](beast::error_code ec, std::size_t) { self->on_upload(ec); });
}

void HttpSession::on_body(beast::error_code ec) {
  if (ec == http::error::body_limit) return send(too_large(), true);
  if (ec) return close();
  auto request = std::make_shared<Request>(body_parser_->release());
  body_parser_.reset();
  answer(std::move(request));
}

void HttpSession::on_upload(beast::error_code ec) {
  if (ec == http::error::body_limit) return send(too_large(), true);
  if (ec) return close();
  auto file_request = upload_parser_->release();
  upload_parser_.reset();
  // The spool file is closed before its bytes are read back.
  file_request.body().close();
  const Request head(std::move(file_request.base()));
  SpooledBody spool = std::move(*spool_);
  spool_.reset();
  auto bytes = spool.bytes();
  if (!bytes) {
    std::cerr << "hinova-server: " << bytes.error().message << std::endl;
    return send(json_response(status::internal_server_error, {{"message", "Erro interno do servidor local"}}), true);
  }
  send(route_request(head, bytes.value(), context_), !head.keep_alive());
}

void HttpSession::answer(std::shared_ptr<Request> request) {
  // Taken before the request is moved or posted, so the keep-alive decision travels with the
  // response.
  const bool close_after = !request->keep_alive();
  const auto target = parse_target(request->target());
  // Requests that do not hash a password, or whose target does not parse, are routed right here on
  // the stream's executor.
  if (!target || !hashes_password(*request, *target)) return send(route_request(*request, context_), close_after);
  auto ticket = HashTicket::take(context_.pending_password_hashes);
  if (!ticket) return send(finish_response(*request, too_many_sign_ins()), close_after);
  boost::asio::post(context_.password_work, [self = shared_from_this(), request, close_after,
                                             ticket = std::make_shared<HashTicket>(std::move(*ticket))] {
    Response response = route_request(*request, self->context_);
    // The write must start on the stream's executor, not on the hashing thread.
    boost::asio::post(self->stream_.get_executor(), [self, response = std::move(response), close_after]() mutable {
      self->send(std::move(response), close_after);
    });
  });
}

void HttpSession::send(Response response, bool close_after) {
  if (close_after) response.keep_alive(false);
  // Answers the session makes itself (limits, refused upgrades) have not passed the router.
  if (!response.has_content_length()) {
    response.set(http::field::access_control_allow_origin, "*");
    response.prepare_payload();
  }
  // The shared_ptr captured by the handler keeps the response alive until async_write finishes
  // with it.
  auto shared = std::make_shared<Response>(std::move(response));
  http::async_write(stream_, *shared,
                    [self = shared_from_this(), shared, close_after](beast::error_code ec, std::size_t) {
                      if (ec || close_after) return self->close();
                      self->wait_for_request();
                    });
}

void HttpSession::close() {
  beast::error_code ignored;
  // shutdown_send sends FIN but keeps the receive side open for the drain.
  stream_.socket().shutdown(boost::asio::ip::tcp::socket::shutdown_send, ignored);
  // Lingering close: keep reading (and dropping) what the client is still sending, so a client
  // refused mid-upload reads our answer instead of a connection reset; for a bounded time only.
  stream_.expires_after(kLingerTimeout);
  drain();
}

void HttpSession::drain() {
  // Each read uses a fresh 16 KiB scratch buffer owned by its handler. Reading stops at the first
  // error, which includes the linger deadline firing and the peer closing.
  auto scratch = std::make_shared<std::array<char, 16 * 1024>>();
  stream_.async_read_some(boost::asio::buffer(*scratch),
                          [self = shared_from_this(), scratch](beast::error_code ec, std::size_t) {
                            if (!ec) self->drain();
                          });
}

}  // namespace hinova::server
