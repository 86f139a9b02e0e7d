#pragma once
// POST /realtime/v1/api/broadcast: the client's fallback for sending a broadcast on a channel
// it has not joined (yet). Each message goes to every channel of "realtime:<topic>". Thread-safe.

#include "backend_context.hpp"
#include "http/http_helpers.hpp"
#include "util/query_string.hpp"

namespace hinova::server {

Response handle_realtime_http(const Request& request, const ParsedTarget& target, BackendContext& context);

}  // namespace hinova::server
