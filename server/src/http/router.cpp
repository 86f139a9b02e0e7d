/*
 * Routes a request by path prefix to the auth, REST, storage or realtime handler, after a
 * headers-only check that route_request and refuse_on_headers share. header_refusal settles what
 * needs no body: a malformed target, the apikey, and the caller's token for REST, storage uploads
 * and realtime. dispatch runs that check again before choosing a handler. Both paths go through
 * finished, which turns an exception into a logged 500 and passes every answer through
 * finish_response.
 */
#include "http/router.hpp"

#include <iostream>

#include "auth/auth_routes.hpp"
#include "http/request_identity.hpp"
#include "realtime/realtime_http_routes.hpp"
#include "rest/rest_routes.hpp"
#include "storage/storage_routes.hpp"

namespace hinova::server {
namespace {

using boost::beast::http::status;

// rfind starting at position 0 only compares at the very start, which makes this a prefix test.
bool starts_with(const std::string& text, std::string_view prefix) { return text.rfind(prefix, 0) == 0; }

// What the headers decide on their own, for a request that is not a preflight.
std::optional<Response> header_refusal(const Request& request, const std::optional<ParsedTarget>& target,
                                       BackendContext& context) {
  if (!target) return json_response(status::bad_request, {{"message", "Malformed request target"}});
  // Open routes skip even the apikey check.
  const bool open_route = is_public_storage_request(request, *target) || target->path == "/auth/v1/verify" ||
                          (target->path == "/" && request.method() == http::verb::get);
  if (open_route) return std::nullopt;
  if (auto key = api_key_claims(request, *target, context.jwt); !key) {
    return json_response(status::unauthorized, {{"message", "Invalid API key"}});
  }
  // Auth judges its own tokens (its answers differ per endpoint and none reads a large body).
  if (starts_with(target->path, "/auth/v1/")) return std::nullopt;
  // Reached only outside /auth/v1/ with a valid apikey. Without a Bearer token, caller_claims
  // returns that apikey's claims again, so this succeeds.
  auto claims = caller_claims(request, *target, context.jwt);
  if (claims) return std::nullopt;
  // Each service words its own refusal of a bad token.
  if (starts_with(target->path, "/rest/v1/")) return rest_token_refusal(claims.error());
  if (is_storage_upload(request, *target)) return storage_token_refusal(claims.error());
  if (starts_with(target->path, "/realtime/v1/")) {
    return json_response(status::unauthorized, {{"message", claims.error().message}});
  }
  // Other paths whose token failed, such as a storage read, go on to their handler, which judges
  // the token itself.
  return std::nullopt;
}

Response dispatch(const Request& request, std::string_view body, BackendContext& context) {
  // Preflights are answered before the target is parsed or any key is checked, so a malformed
  // OPTIONS still gets 204.
  if (request.method() == http::verb::options) return empty_response(status::no_content);
  const auto target = parse_target(request.target());
  // header_refusal refuses a target that failed to parse, so `*target` below is always engaged.
  if (auto refused = header_refusal(request, target, context)) return std::move(*refused);

  if (target->path == "/" && request.method() == http::verb::get) {
    Response response = empty_response(status::ok);
    response.set(http::field::content_type, "text/plain; charset=utf-8");
    response.body() = "Servidor local do HinovaPro em funcionamento.\n";
    return response;
  }
  if (starts_with(target->path, "/auth/v1/")) return handle_auth(request, *target, context);
  if (starts_with(target->path, "/rest/v1/")) return handle_rest(request, *target, context);
  if (starts_with(target->path, "/storage/v1/")) return handle_storage(request, body, *target, context);
  if (starts_with(target->path, "/realtime/v1/")) return handle_realtime_http(request, *target, context);
  return json_response(status::not_found, {{"message", "no Route matched with those values"}});
}

// Runs `answer`, turning an exception into a logged 500, and finishes what it returns.
template <typename Answer>
Response finished(const Request& request, Answer answer) {
  Response response;
  try {
    response = answer();
  } catch (const std::exception& error) {
    std::cerr << "hinova-server: erro ao atender " << request.method_string() << " " << request.target() << ": "
              << error.what() << std::endl;
    response = json_response(status::internal_server_error, {{"message", "Erro interno do servidor local"}});
  }
  // The 500 answer gets the same version, CORS and Content-Length treatment as any other answer.
  return finish_response(request, std::move(response));
}

}  // namespace

Response finish_response(const Request& request, Response response) {
  response.version(request.version());
  response.keep_alive(request.keep_alive());
  response.set(http::field::server, "hinova-server");
  apply_cors(request, response);
  // HEAD answers keep the Content-Length of the GET they stand for.
  if (request.method() != http::verb::head || !response.has_content_length()) response.prepare_payload();
  return response;
}

Response route_request(const Request& request, std::string_view body, BackendContext& context) {
  return finished(request, [&] { return dispatch(request, body, context); });
}

std::optional<Response> refuse_on_headers(const Request& header, BackendContext& context) {
  // Preflights go on to be read and routed normally, where dispatch answers them with 204.
  if (header.method() == http::verb::options) return std::nullopt;
  std::optional<Response> refused;
  // Routing the check through finished gives a refusal the same finishing and exception handling
  // as a routed answer. The placeholder Response made when nothing is refused is thrown away.
  Response response = finished(header, [&] {
    refused = header_refusal(header, parse_target(header.target()), context);
    return refused ? std::move(*refused) : Response{};
  });
  if (!refused) return std::nullopt;
  return response;
}

}  // namespace hinova::server
