#pragma once
// The request and response types every route handler speaks, and small builders for them.
// Handlers fill status, headers and body only; the router adds version, keep-alive, CORS and
// Content-Length in one place.

#include <boost/beast/http.hpp>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

namespace hinova::server {

namespace http = boost::beast::http;
using Request = http::request<http::string_body>;
using Response = http::response<http::string_body>;

Response json_response(http::status status, const nlohmann::json& body);
Response empty_response(http::status status);
// Value of a request header, or "" when absent.
std::string header_value(const Request& request, std::string_view name);
// The token of "Authorization: Bearer <token>", or "" when the header is absent or not Bearer.
std::string bearer_token(const Request& request);

// Cross-origin headers for the app's own origin, browser pages and the phone remote page: the
// client sends non-simple headers (apikey, authorization), so every answer carries them and
// every preflight is answered without authentication.
void apply_cors(const Request& request, Response& response);

}  // namespace hinova::server
