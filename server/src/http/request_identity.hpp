#pragma once
// Who is calling. The `apikey` (header, or query parameter for WebSockets and the broadcast
// endpoint) only proves the caller knows this install's public key; the role and user come from
// the Bearer token, falling back to the apikey's own claims when no Authorization is sent.

#include <hinova/result.hpp>

#include "auth/jwt.hpp"
#include "http/http_helpers.hpp"
#include "util/query_string.hpp"

namespace hinova::server {

// The apikey's claims when it is a valid key of this install (role anon or service_role).
Result<Claims> api_key_claims(const Request& request, const ParsedTarget& target, const JwtCodec& jwt);
// Claims of the Bearer token, or of the apikey when no Bearer is present.
Result<Claims> caller_claims(const Request& request, const ParsedTarget& target, const JwtCodec& jwt);

}  // namespace hinova::server
