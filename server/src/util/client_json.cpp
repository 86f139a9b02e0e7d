/*
 * Parses client JSON in two passes. A SAX pass with DepthCheck counts the nesting and aborts past
 * limits::kMaxJsonDepth; only if that pass succeeds does a non-throwing parse build the value.
 * string_at reads a string member only after checking both types.
 */
#include "util/client_json.hpp"

#include "limits.hpp"

namespace hinova::server {
namespace {

using json = nlohmann::json;

// Walks the tokens only, counting open containers; stops at the first one too deep.
class DepthCheck final : public nlohmann::json_sax<json> {
 public:
  bool null() override { return true; }
  bool boolean(bool) override { return true; }
  bool number_integer(number_integer_t) override { return true; }
  bool number_unsigned(number_unsigned_t) override { return true; }
  bool number_float(number_float_t, const string_t&) override { return true; }
  bool string(string_t&) override { return true; }
  bool binary(binary_t&) override { return true; }
  // A false return stops sax_parse at once; with a limit of 2, "[[[" fails at the third bracket
  // before anything deeper is tokenized.
  bool start_object(std::size_t) override { return ++depth_ <= limits::kMaxJsonDepth; }
  bool key(string_t&) override { return true; }
  bool end_object() override { return --depth_, true; }
  bool start_array(std::size_t) override { return ++depth_ <= limits::kMaxJsonDepth; }
  bool end_array() override { return --depth_, true; }
  // Syntax errors also end the walk with false, so malformed text is discarded without the second
  // parse.
  bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception&) override { return false; }

 private:
  std::size_t depth_ = 0;
};

}  // namespace

json parse_client_json(std::string_view text) {
  DepthCheck check;
  if (!json::sax_parse(text, &check)) return json(json::value_t::discarded);
  // With allow_exceptions false, bad text gives a discarded value instead of a thrown exception.
  return json::parse(text, nullptr, false);
}

std::optional<std::string> string_at(const json& object, std::string_view key) {
  if (!object.is_object()) return std::nullopt;
  const auto it = object.find(key);
  if (it == object.end() || !it->is_string()) return std::nullopt;
  return it->get<std::string>();
}

}  // namespace hinova::server
