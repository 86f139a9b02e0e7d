/*
 * Signs and checks HS256 tokens of the form header.payload.signature, with each part
 * base64url-encoded. sign always uses one fixed header. verify splits the token at exactly two
 * dots, decodes all three parts, checks alg and then the HMAC over the first two encoded parts,
 * and only then reads the claims from the payload.
 */
#include "auth/jwt.hpp"

#include "util/base64url.hpp"
#include "util/client_json.hpp"
#include "util/random.hpp"

namespace hinova::server {
namespace {

const std::string& encoded_header() {
  // Encoded once on first use; C++ makes the initialisation of a function-local static
  // thread-safe.
  static const std::string header = base64url_encode(R"({"alg":"HS256","typ":"JWT"})");
  return header;
}

Error malformed() { return Error::make("malformed", "MalformedJWT: The token provided is not a valid JWT"); }

}  // namespace

std::string JwtCodec::sign(const nlohmann::json& payload) const {
  // The HMAC covers the encoded header and payload joined by a dot, the same text verify
  // recomputes as token.substr(0, second).
  std::string signing_input = encoded_header() + "." + base64url_encode(payload.dump());
  const std::string signature = base64url_encode(hmac_sha256(secret_, signing_input));
  return signing_input + "." + signature;
}

Result<Claims> JwtCodec::verify(std::string_view token, std::int64_t now_unix_seconds) const {
  const auto first = token.find('.');
  const auto second = first == std::string_view::npos ? first : token.find('.', first + 1);
  // Exactly two dots are required, so both "a.b" and "a.b.c.d" are malformed.
  if (second == std::string_view::npos || token.find('.', second + 1) != std::string_view::npos) return malformed();

  const auto header_text = base64url_decode(token.substr(0, first));
  const auto payload_text = base64url_decode(token.substr(first + 1, second - first - 1));
  const auto signature = base64url_decode(token.substr(second + 1));
  if (!header_text || !payload_text || !signature) return malformed();

  // The header is read before the signature is checked, so it is as untrusted as any body.
  const auto header = parse_client_json(*header_text);
  // Any alg other than HS256 is refused before an HMAC is computed.
  if (string_at(header, "alg") != "HS256") {
    return Error::make("bad_signature", "JwtSignatureError: Failed to validate JWT signature");
  }
  const std::string expected = hmac_sha256(secret_, token.substr(0, second));
  if (!constant_time_equal(expected, *signature)) {
    return Error::make("bad_signature", "JwtSignatureError: Failed to validate JWT signature");
  }

  auto payload = parse_client_json(*payload_text);
  if (!payload.is_object() || !payload.contains("exp") || !payload["exp"].is_number() || !payload.contains("role") ||
      !payload["role"].is_string()) {
    return malformed();
  }
  Claims claims;
  // A fractional exp is truncated toward zero, so 100.9 becomes 100.
  claims.exp = payload["exp"].is_number_integer() ? payload["exp"].get<std::int64_t>()
                                                  : static_cast<std::int64_t>(payload["exp"].get<double>());
  // A token whose exp equals now is already expired. With exp 100 and now 130, the message says
  // "30 seconds ago".
  if (claims.exp <= now_unix_seconds) {
    return Error::make("expired", "InvalidJWTToken: Token has expired " +
                                      std::to_string(now_unix_seconds - claims.exp) + " seconds ago");
  }
  claims.role = payload["role"].get<std::string>();
  // sub and session_id stay empty when they are absent or not strings, so is_user() is false for a
  // token without sub.
  if (payload.contains("sub") && payload["sub"].is_string()) claims.sub = payload["sub"].get<std::string>();
  if (payload.contains("session_id") && payload["session_id"].is_string()) {
    claims.session_id = payload["session_id"].get<std::string>();
  }
  claims.payload = std::move(payload);
  return claims;
}

}  // namespace hinova::server
