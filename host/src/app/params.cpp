/*
 * Reads one typed argument at a time from a bridge args object. Each reader returns the value, or
 * an "invalid" Error naming the key and the kind expected. The optional readers treat an absent
 * key and null alike. integer builds on optional_integer and refuses that empty case.
 */
#include "app/params.hpp"

#include <cmath>
#include <limits>

namespace hinova::host::params {

namespace {

Error invalid(const char* key, const char* expected) {
  return Error::make("invalid", std::string("Argumento \"") + key + "\" inválido: esperado " + expected + ".");
}

}  // namespace

Result<std::string> text(const Json& args, const char* key) {
  const auto found = args.find(key);
  // An absent key or a non-string value is refused; an empty string is accepted.
  if (found == args.end() || !found->is_string()) return invalid(key, "um texto");
  return found->get<std::string>();
}

Result<std::optional<std::string>> optional_text(const Json& args, const char* key) {
  const auto found = args.find(key);
  if (found == args.end() || found->is_null()) return std::optional<std::string>();
  if (!found->is_string()) return invalid(key, "um texto");
  return std::optional(found->get<std::string>());
}

Result<bool> flag(const Json& args, const char* key, bool fallback) {
  const auto found = args.find(key);
  if (found == args.end() || found->is_null()) return fallback;
  if (!found->is_boolean()) return invalid(key, "verdadeiro ou falso");
  return found->get<bool>();
}

Result<std::optional<int>> optional_integer(const Json& args, const char* key) {
  const auto found = args.find(key);
  if (found == args.end() || found->is_null()) return std::optional<int>();
  if (!found->is_number()) return invalid(key, "um número");
  const double value = found->get<double>();
  // Bounding the value to 1e6 keeps the int cast in range. lround rounds halves away from zero, so
  // 2.5 gives 3 and -2.5 gives -3.
  if (!std::isfinite(value) || std::abs(value) > 1e6) return invalid(key, "um número de pixels");
  return std::optional(static_cast<int>(std::lround(value)));
}

Result<std::optional<std::uint64_t>> optional_byte_count(const Json& args, const char* key) {
  const auto found = args.find(key);
  if (found == args.end() || found->is_null()) return std::optional<std::uint64_t>();
  // Above 2^53, doubles no longer hold every integer.
  constexpr double largest = 9007199254740992.0;  // 2^53
  // A non-number becomes -1 so that it fails the same check as a negative count.
  const double value = found->is_number() ? found->get<double>() : -1;
  // The negated form also refuses NaN. 4096 passes, while 1.5 and -1 are refused.
  if (!(value >= 0 && value <= largest) || value != std::floor(value)) return invalid(key, "um número inteiro de bytes");
  return std::optional(static_cast<std::uint64_t>(value));
}

Result<int> integer(const Json& args, const char* key) {
  auto value = optional_integer(args, key);
  if (!value.ok()) return value.error();
  // An absent or null value, accepted by the optional reader, is refused here.
  if (!value.value()) return invalid(key, "um número");
  return *value.value();
}

Result<std::vector<std::string>> texts(const Json& args, const char* key) {
  const auto found = args.find(key);
  if (found == args.end() || !found->is_array()) return invalid(key, "uma lista de textos");
  std::vector<std::string> values;
  for (const auto& item : *found) {
    // One non-string element refuses the whole list.
    if (!item.is_string()) return invalid(key, "uma lista de textos");
    values.push_back(item.get<std::string>());
  }
  return values;
}

}  // namespace hinova::host::params
