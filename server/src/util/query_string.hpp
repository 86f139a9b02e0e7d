#pragma once
// Splits a request target into its decoded path and its query parameters, as the browser's
// URLSearchParams wrote them ('+' is a space, %XX an escaped byte). Parameters keep their order
// and repeats, because PostgREST filters may name one column twice.

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace hinova::server {

struct ParsedTarget {
  std::string path;  // percent-decoded once
  std::vector<std::pair<std::string, std::string>> params;

  // The first value of `name`, if present.
  std::optional<std::string> param(std::string_view name) const;
};

// nullopt when an escape is malformed (a '%' not followed by two hex digits).
std::optional<std::string> percent_decode(std::string_view text, bool plus_is_space);
std::optional<ParsedTarget> parse_target(std::string_view target);

}  // namespace hinova::server
