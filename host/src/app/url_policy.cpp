#include "app/url_policy.hpp"

#include <algorithm>
#include <cctype>
#include <string>

namespace hinova::host {

bool is_openable_address(std::string_view url) {
  // Control characters and spaces have no place in an address and could split it for a handler.
  if (url.empty() || std::ranges::any_of(url, [](unsigned char c) { return c <= 0x20 || c == 0x7f; })) return false;

  const auto colon = url.find(':');
  if (colon == std::string_view::npos) return false;
  std::string scheme(url.substr(0, colon));
  std::ranges::transform(scheme, scheme.begin(), [](unsigned char c) { return std::tolower(c); });
  const std::string_view rest = url.substr(colon + 1);

  if (scheme == "http" || scheme == "https") return rest.starts_with("//") && rest.size() > 2 && rest[2] != '/';
  if (scheme == "mailto") return !rest.empty();
  return false;
}

}  // namespace hinova::host
