#pragma once
// Unpadded base64url, the alphabet of JSON Web Tokens. The client's JWT decoder rejects '=',
// so padding is never written and never accepted.

#include <optional>
#include <string>
#include <string_view>

namespace hinova::server {

std::string base64url_encode(std::string_view bytes);
// nullopt for any character outside the alphabet, padding included.
std::optional<std::string> base64url_decode(std::string_view text);

}  // namespace hinova::server
