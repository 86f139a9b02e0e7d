#pragma once
// Maps one HTTP request to its service and finishes the answer: CORS on everything, preflights
// answered without credentials, the apikey required everywhere except the public storage
// objects, the confirmation link and the landing page, and any exception from a handler turned
// into a 500 JSON answer (logged once) so no request can take the server down.
// Thread-safe.

#include <optional>
#include <string_view>

#include "backend_context.hpp"
#include "http/http_helpers.hpp"

namespace hinova::server {

// `body` is the request's body: request.body(), or a spooled upload's mapped bytes.
Response route_request(const Request& request, std::string_view body, BackendContext& context);
inline Response route_request(const Request& request, BackendContext& context) {
  return route_request(request, request.body(), context);
}

// Adds what every answer carries (version, keep-alive, Server, CORS, Content-Length) to an
// answer made outside the route table.
Response finish_response(const Request& request, Response response);

// The finished answer for a request that its headers alone condemn (malformed target, missing
// or wrong apikey, a Bearer token that does not verify), so its body is never read; nullopt
// when the body is needed to decide. `header` carries no body.
std::optional<Response> refuse_on_headers(const Request& header, BackendContext& context);

}  // namespace hinova::server
