#pragma once
// JSON that arrives from a client (request bodies, realtime frames, token segments, filter
// operands). nlohmann copies, compares and dumps values by recursion, so a document nested a
// million levels deep parses fine and then ends the process on the first copy. parse_client_json
// measures the nesting with the library's own (iterative) tokenizer first and refuses anything
// deeper than limits::kMaxJsonDepth before a single value is built.
//
// The field readers check the type before reading: a client may put any type anywhere, and a
// typed read of the wrong type throws. Pure functions.

#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>

namespace hinova::server {

// The parsed document, or a discarded value (is_discarded()) when the text is not JSON or is
// nested too deeply.
nlohmann::json parse_client_json(std::string_view text);

// The string at `key` of `object`; nullopt when `object` is not an object, the key is missing or
// holds another type.
std::optional<std::string> string_at(const nlohmann::json& object, std::string_view key);

}  // namespace hinova::server
