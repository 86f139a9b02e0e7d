/*
 * Builds the HTTP/1.1 responses that route handlers return, reads the request headers they need,
 * and sets the CORS headers.
 */
#include "http/http_helpers.hpp"

#include <boost/algorithm/string/predicate.hpp>

namespace hinova::server {

Response json_response(http::status status, const nlohmann::json& body) {
  // 11 is how Beast encodes HTTP version 1.1.
  Response response{status, 11};
  response.set(http::field::content_type, "application/json; charset=utf-8");
  // Invalid UTF-8 in a string is replaced instead of making dump() throw, so bad bytes in stored
  // data still produce a response.
  response.body() = body.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
  return response;
}

Response empty_response(http::status status) { return Response{status, 11}; }

std::string header_value(const Request& request, std::string_view name) {
  const auto it = request.find(boost::beast::string_view(name.data(), name.size()));
  return it == request.end() ? std::string() : std::string(it->value());
}

std::string bearer_token(const Request& request) {
  const std::string value = header_value(request, "authorization");
  // The scheme is matched case-insensitively and the spaces after it are dropped. A header of 7
  // characters or fewer, such as "Bearer " alone, gives an empty token.
  if (value.size() <= 7 || !boost::algorithm::istarts_with(value, "bearer ")) return {};
  std::string token = value.substr(7);
  while (!token.empty() && token.front() == ' ') token.erase(token.begin());
  return token;
}

void apply_cors(const Request& request, Response& response) {
  response.set(http::field::access_control_allow_origin, "*");
  response.set(http::field::access_control_allow_methods, "GET,POST,PUT,PATCH,DELETE,OPTIONS,HEAD");
  const std::string requested = header_value(request, "access-control-request-headers");
  // A preflight that names its headers gets that list echoed back; any other request gets the
  // fixed list.
  response.set(http::field::access_control_allow_headers,
               requested.empty() ? "apikey, authorization, content-type, x-client-info, x-supabase-api-version, "
                                   "prefer, accept-profile, content-profile, x-upsert, cache-control, range"
                                 : requested);
  response.set(http::field::access_control_expose_headers,
               "Content-Range, X-Supabase-Api-Version, Content-Length, ETag, Content-Type, Accept-Ranges");
  response.set(http::field::access_control_max_age, "86400");
  // Chromium asks before a page of another origin may reach a loopback address.
  if (!header_value(request, "access-control-request-private-network").empty()) {
    response.set("Access-Control-Allow-Private-Network", "true");
  }
}

}  // namespace hinova::server
