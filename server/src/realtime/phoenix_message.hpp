#pragma once
// Phoenix channel frames in the two protocol versions the client may speak.
//   vsn 1.0.0: every frame is a JSON object {topic, event, payload, ref, join_ref}.
//   vsn 2.0.0: text frames are JSON arrays [join_ref, ref, topic, event, payload]; a joined
//              channel's broadcasts arrive as binary "user broadcast push" frames (kind 3):
//              u8 kind | u8 len(join_ref) | u8 len(ref) | u8 len(topic) | u8 len(event)
//              | u8 len(metadata) | u8 encoding (1 JSON, 0 raw) | the five strings | payload.
// Decoders return nullopt for anything malformed; they never throw. Pure functions.

#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>

namespace hinova::server {

enum class PhoenixVersion { v1, v2 };

struct PhoenixMessage {
  nlohmann::json join_ref = nullptr;  // string or null
  nlohmann::json ref = nullptr;       // string or null
  std::string topic;
  std::string event;
  nlohmann::json payload = nlohmann::json::object();
};

std::optional<PhoenixMessage> decode_text_frame(std::string_view text, PhoenixVersion version);
// A kind-3 frame with a JSON payload becomes event "broadcast" with payload
// {"type":"broadcast","event":<user event>,"payload":<parsed JSON>}.
std::optional<PhoenixMessage> decode_binary_frame(std::string_view bytes);
std::string encode_text_frame(const PhoenixMessage& message, PhoenixVersion version);

// A phx_reply answering `request` with {"status":status,"response":response}.
PhoenixMessage make_reply(const PhoenixMessage& request, std::string_view status, nlohmann::json response);

}  // namespace hinova::server
