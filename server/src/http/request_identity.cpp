/*
 * Derives the caller's claims from the apikey and the Bearer token, each verified by the JwtCodec
 * against the current Unix time.
 */
#include "http/request_identity.hpp"

#include "util/clock.hpp"

namespace hinova::server {

Result<Claims> api_key_claims(const Request& request, const ParsedTarget& target, const JwtCodec& jwt) {
  std::string key = header_value(request, "apikey");
  // The header wins; the query parameter is read only when the header is absent or empty.
  if (key.empty()) key = target.param("apikey").value_or("");
  auto claims = jwt.verify(key, unix_seconds_now());
  // A key that verifies but has another role is refused the same way as one that fails
  // verification.
  if (!claims || (claims.value().role != "anon" && !claims.value().is_service())) {
    return Error::make("invalid_api_key", "Invalid API key");
  }
  return claims;
}

Result<Claims> caller_claims(const Request& request, const ParsedTarget& target, const JwtCodec& jwt) {
  const std::string token = bearer_token(request);
  if (token.empty()) return api_key_claims(request, target, jwt);
  return jwt.verify(token, unix_seconds_now());
}

}  // namespace hinova::server
