#pragma once
// Maps one HTTP request to its service and finishes the answer: CORS on everything, preflights
// answered without credentials, the apikey required everywhere except the public storage
// objects, the confirmation link and the landing page, and any exception from a handler turned
// into a 500 JSON answer (logged once) so no request can take the server down.
// Thread-safe.

#include "backend_context.hpp"
#include "http/http_helpers.hpp"

namespace hinova::server {

Response route_request(const Request& request, BackendContext& context);

}  // namespace hinova::server
