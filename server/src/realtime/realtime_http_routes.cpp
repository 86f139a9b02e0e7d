/*
 * Serves the HTTP broadcast fallback for an authenticated POST. The whole batch is validated
 * first, then each message goes to the hub as a broadcast on its prefixed topic, and the caller
 * gets 202 with no body.
 */
#include "realtime/realtime_http_routes.hpp"

#include "http/request_identity.hpp"
#include "limits.hpp"
#include "util/client_json.hpp"

namespace hinova::server {

using boost::beast::http::status;

Response handle_realtime_http(const Request& request, const ParsedTarget& target, BackendContext& context) {
  // Any other path, or any other method on this path, gets 404.
  if (target.path != "/realtime/v1/api/broadcast" || request.method() != http::verb::post) {
    return json_response(status::not_found, {{"message", "Not found"}});
  }
  if (auto claims = caller_claims(request, target, context.jwt); !claims) {
    return json_response(status::unauthorized, {{"message", claims.error().message}});
  }
  const auto body = parse_client_json(request.body());
  if (!body.is_object() || !body.contains("messages") || !body["messages"].is_array() ||
      body["messages"].size() > limits::kMaxBroadcastBatch) {
    return json_response(status::bad_request, {{"message", "Body must be {\"messages\": [...]}"}});
  }
  // Every message is checked before any is sent, so one bad entry rejects the batch and nothing is
  // broadcast.
  for (const auto& message : body["messages"]) {
    if (!message.is_object() || !message.contains("topic") || !message["topic"].is_string() ||
        !message.contains("event") || !message["event"].is_string()) {
      return json_response(status::bad_request, {{"message", "Each message needs a topic and an event"}});
    }
  }
  for (const auto& message : body["messages"]) {
    // Topic "room1" is sent to "realtime:room1", and a missing payload becomes {}.
    context.hub.broadcast_from_server("realtime:" + message["topic"].get<std::string>(),
                                      {{"type", "broadcast"},
                                       {"event", message["event"]},
                                       {"payload", message.value("payload", nlohmann::json::object())}});
  }
  return empty_response(status::accepted);
}

}  // namespace hinova::server
