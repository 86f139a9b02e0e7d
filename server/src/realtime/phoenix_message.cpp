/*
 * Turns Phoenix channel frames into PhoenixMessage and back. Text frames are parsed in the chosen
 * version's layout and accepted only with a string topic and event, string-or-null refs and an
 * object payload. Binary frames of kind 3 become a "broadcast" message. encode_text_frame writes
 * the same layouts back, and make_reply echoes a request's refs and topic.
 */
#include "realtime/phoenix_message.hpp"

#include "util/client_json.hpp"

namespace hinova::server {
namespace {

// After normalise_ref, a ref of any JSON type other than string or null rejects the whole frame.
bool is_ref(const nlohmann::json& value) { return value.is_null() || value.is_string(); }

// Refs arrive as strings; some clients send numbers, which are kept as their text.
nlohmann::json normalise_ref(const nlohmann::json& value) {
  // An integer ref 7 becomes "7". Floats, booleans and objects pass through unchanged, and is_ref
  // rejects them later.
  if (value.is_number_integer()) return std::to_string(value.get<std::int64_t>());
  return value;
}

}  // namespace

std::optional<PhoenixMessage> decode_text_frame(std::string_view text, PhoenixVersion version) {
  const auto frame = parse_client_json(text);
  PhoenixMessage message;
  if (version == PhoenixVersion::v2) {
    // A v2 frame must be exactly [join_ref, ref, topic, event, payload], so a four- or six-element
    // array is refused.
    if (!frame.is_array() || frame.size() != 5) return std::nullopt;
    message.join_ref = normalise_ref(frame[0]);
    message.ref = normalise_ref(frame[1]);
    if (!frame[2].is_string() || !frame[3].is_string()) return std::nullopt;
    message.topic = frame[2].get<std::string>();
    message.event = frame[3].get<std::string>();
    message.payload = frame[4];
  } else {
    if (!frame.is_object() || !frame.contains("topic") || !frame["topic"].is_string() || !frame.contains("event") ||
        !frame["event"].is_string()) {
      return std::nullopt;
    }
    message.topic = frame["topic"].get<std::string>();
    message.event = frame["event"].get<std::string>();
    // Missing refs default to null and a missing payload to an empty object, so a bare {topic,
    // event} frame is accepted.
    message.join_ref = normalise_ref(frame.value("join_ref", nlohmann::json()));
    message.ref = normalise_ref(frame.value("ref", nlohmann::json()));
    message.payload = frame.value("payload", nlohmann::json::object());
  }
  // Both versions share this check, so a v2 frame whose fifth element is not an object is refused.
  if (!is_ref(message.join_ref) || !is_ref(message.ref) || !message.payload.is_object()) return std::nullopt;
  return message;
}

std::optional<PhoenixMessage> decode_binary_frame(std::string_view bytes) {
  constexpr std::size_t kHeader = 7;
  // Each length is one byte, so every string is at most 255 bytes.
  if (bytes.size() < kHeader || static_cast<unsigned char>(bytes[0]) != 3) return std::nullopt;
  const auto length = [&](std::size_t i) { return static_cast<std::size_t>(static_cast<unsigned char>(bytes[i])); };
  const std::size_t join_ref_length = length(1), ref_length = length(2), topic_length = length(3),
                    event_length = length(4), metadata_length = length(5);
  const unsigned encoding = static_cast<unsigned char>(bytes[6]);
  const std::size_t strings = join_ref_length + ref_length + topic_length + event_length + metadata_length;
  // The header plus all declared strings must fit, which keeps every take() in range. For example,
  // lengths 1, 0, 10, 4 and 0 give 15 string bytes, so the payload starts at offset 22.
  if (bytes.size() < kHeader + strings || encoding != 1) return std::nullopt;

  std::size_t offset = kHeader;
  const auto take = [&](std::size_t count) {
    std::string_view part = bytes.substr(offset, count);
    offset += count;
    return std::string(part);
  };
  const std::string join_ref = take(join_ref_length);
  const std::string ref = take(ref_length);
  PhoenixMessage message;
  message.join_ref = join_ref.empty() ? nlohmann::json(nullptr) : nlohmann::json(join_ref);
  message.ref = ref.empty() ? nlohmann::json(nullptr) : nlohmann::json(ref);
  message.topic = take(topic_length);
  const std::string user_event = take(event_length);
  take(metadata_length);  // only filled when the client is configured with metadata keys
  auto user_payload = parse_client_json(bytes.substr(offset));
  // The frame is dropped when the bytes after the strings are not JSON or when the topic or event
  // is empty.
  if (user_payload.is_discarded() || message.topic.empty() || user_event.empty()) return std::nullopt;
  message.event = "broadcast";
  message.payload = {{"type", "broadcast"}, {"event", user_event}, {"payload", std::move(user_payload)}};
  return message;
}

std::string encode_text_frame(const PhoenixMessage& message, PhoenixVersion version) {
  // Invalid UTF-8 is replaced instead of making dump throw, so a bad payload string still encodes.
  constexpr auto kReplace = nlohmann::json::error_handler_t::replace;
  if (version == PhoenixVersion::v2) {
    return nlohmann::json::array({message.join_ref, message.ref, message.topic, message.event, message.payload})
        .dump(-1, ' ', false, kReplace);
  }
  return nlohmann::json{{"join_ref", message.join_ref},
                        {"ref", message.ref},
                        {"topic", message.topic},
                        {"event", message.event},
                        {"payload", message.payload}}
      .dump(-1, ' ', false, kReplace);
}

PhoenixMessage make_reply(const PhoenixMessage& request, std::string_view status, nlohmann::json response) {
  PhoenixMessage reply;
  reply.join_ref = request.join_ref;
  reply.ref = request.ref;
  reply.topic = request.topic;
  reply.event = "phx_reply";
  reply.payload = {{"status", status}, {"response", std::move(response)}};
  return reply;
}

}  // namespace hinova::server
