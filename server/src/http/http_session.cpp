#include "http/http_session.hpp"

#include <array>
#include <boost/asio/dispatch.hpp>
#include <boost/asio/post.hpp>
#include <boost/beast/websocket.hpp>

#include "http/request_identity.hpp"
#include "http/router.hpp"
#include "limits.hpp"
#include "realtime/websocket_session.hpp"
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

}  // namespace

HttpSession::HttpSession(boost::asio::ip::tcp::socket socket, BackendContext& context,
                         std::unique_ptr<ConnectionSlot> slot)
    : stream_(std::move(socket)), context_(context), slot_(std::move(slot)) {}

void HttpSession::run() {
  boost::asio::dispatch(stream_.get_executor(), [self = shared_from_this()] { self->read_request(); });
}

void HttpSession::read_request() {
  parser_.emplace();
  parser_->header_limit(limits::kMaxHeaderBytes);
  parser_->body_limit(limits::kMaxUploadBytes);
  stream_.expires_after(limits::kHttpReadTimeout);
  http::async_read_header(stream_, buffer_, *parser_,
                          [self = shared_from_this()](beast::error_code ec, std::size_t) { self->on_header(ec); });
}

void HttpSession::on_header(beast::error_code ec) {
  if (ec == http::error::header_limit)
    return send(json_response(status::request_header_fields_too_large, {{"message", "Request headers too large"}}),
                true);
  if (ec) return close();
  auto& request = parser_->get();

  if (beast::websocket::is_upgrade(request)) {
    const auto target = parse_target(request.target());
    if (!target || target->path != "/realtime/v1/websocket") {
      return send(json_response(status::not_found, {{"message", "Not found"}}), true);
    }
    auto claims = api_key_claims(request, *target, context_.jwt);
    if (!claims) return send(json_response(status::unauthorized, {{"message", "Invalid API key"}}), true);
    const auto version = target->param("vsn").value_or("1.0.0") == "2.0.0" ? PhoenixVersion::v2 : PhoenixVersion::v1;
    stream_.expires_never();
    std::make_shared<WebSocketSession>(stream_.release_socket(), context_, std::move(slot_), version,
                                       std::move(claims.value()))
        ->run(parser_->release());
    return;
  }

  const bool upload = std::string_view(request.target()).rfind("/storage/v1/", 0) == 0;
  const std::size_t limit = upload ? limits::kMaxUploadBytes : limits::kMaxJsonBodyBytes;
  if (parser_->content_length() && *parser_->content_length() > limit) return send(too_large(), true);
  parser_->body_limit(limit);
  http::async_read(stream_, buffer_, *parser_,
                   [self = shared_from_this()](beast::error_code ec, std::size_t) { self->on_body(ec); });
}

void HttpSession::on_body(beast::error_code ec) {
  if (ec == http::error::body_limit) return send(too_large(), true);
  if (ec) return close();
  auto request = std::make_shared<Request>(parser_->release());
  const bool close_after = !request->keep_alive();
  if (std::string_view(request->target()).rfind("/auth/v1/", 0) != 0) {
    return send(route_request(*request, context_), close_after);
  }
  boost::asio::post(context_.password_work, [self = shared_from_this(), request, close_after] {
    Response response = route_request(*request, self->context_);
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
  auto shared = std::make_shared<Response>(std::move(response));
  http::async_write(stream_, *shared,
                    [self = shared_from_this(), shared, close_after](beast::error_code ec, std::size_t) {
                      if (ec || close_after) return self->close();
                      self->read_request();
                    });
}

void HttpSession::close() {
  beast::error_code ignored;
  stream_.socket().shutdown(boost::asio::ip::tcp::socket::shutdown_send, ignored);
  // Lingering close: keep reading (and dropping) what the client is still sending, so a client
  // refused mid-upload reads our answer instead of a connection reset.
  drain();
}

void HttpSession::drain() {
  stream_.expires_after(kLingerTimeout);
  auto scratch = std::make_shared<std::array<char, 16 * 1024>>();
  stream_.async_read_some(boost::asio::buffer(*scratch),
                          [self = shared_from_this(), scratch](beast::error_code ec, std::size_t) {
                            if (!ec) self->drain();
                          });
}

}  // namespace hinova::server
