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

bool starts_with(const std::string& text, std::string_view prefix) { return text.rfind(prefix, 0) == 0; }

Response dispatch(const Request& request, BackendContext& context) {
  if (request.method() == http::verb::options) return empty_response(status::no_content);
  const auto target = parse_target(request.target());
  if (!target) return json_response(status::bad_request, {{"message", "Malformed request target"}});

  if (target->path == "/" && request.method() == http::verb::get) {
    Response response = empty_response(status::ok);
    response.set(http::field::content_type, "text/plain; charset=utf-8");
    response.body() = "Servidor local do HinovaPro em funcionamento.\n";
    return response;
  }
  const bool open_route = is_public_storage_request(request, *target) || target->path == "/auth/v1/verify";
  if (!open_route) {
    if (auto key = api_key_claims(request, *target, context.jwt); !key) {
      return json_response(status::unauthorized, {{"message", "Invalid API key"}});
    }
  }
  if (starts_with(target->path, "/auth/v1/")) return handle_auth(request, *target, context);
  if (starts_with(target->path, "/rest/v1/")) return handle_rest(request, *target, context);
  if (starts_with(target->path, "/storage/v1/")) return handle_storage(request, *target, context);
  if (starts_with(target->path, "/realtime/v1/")) return handle_realtime_http(request, *target, context);
  return json_response(status::not_found, {{"message", "no Route matched with those values"}});
}

}  // namespace

Response route_request(const Request& request, BackendContext& context) {
  Response response;
  try {
    response = dispatch(request, context);
  } catch (const std::exception& error) {
    std::cerr << "hinova-server: erro ao atender " << request.method_string() << " " << request.target() << ": "
              << error.what() << std::endl;
    response = json_response(status::internal_server_error, {{"message", "Erro interno do servidor local"}});
  }
  response.version(request.version());
  response.keep_alive(request.keep_alive());
  response.set(http::field::server, "hinova-server");
  apply_cors(request, response);
  // HEAD answers keep the Content-Length of the GET they stand for.
  if (request.method() != http::verb::head || !response.has_content_length()) response.prepare_payload();
  return response;
}

}  // namespace hinova::server
