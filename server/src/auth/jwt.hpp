#pragma once
// HS256 JSON Web Tokens: minting the anon key and user access tokens, and checking every token
// a client presents (REST, storage, realtime join and access_token updates).
//
// verify() accepts only alg HS256 with a valid signature and a numeric `exp` in the future, and
// requires a string `role`. Its Error codes are "malformed", "bad_signature" and "expired"; the
// messages are the English texts the Supabase services send, because they travel to the client
// verbatim (realtime join replies, PostgREST errors).
//
// Thread-safety: a JwtCodec is immutable after construction and may be shared freely.

#include <cstdint>
#include <hinova/result.hpp>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

namespace hinova::server {

struct Claims {
  std::string role;        // "anon", "authenticated" or "service_role"
  std::string sub;         // user id for "authenticated"
  std::string session_id;  // auth session of a user token
  std::int64_t exp = 0;
  nlohmann::json payload;

  bool is_user() const { return role == "authenticated" && !sub.empty(); }
  bool is_service() const { return role == "service_role"; }
};

class JwtCodec {
 public:
  explicit JwtCodec(std::string secret) : secret_(std::move(secret)) {}

  std::string sign(const nlohmann::json& payload) const;
  Result<Claims> verify(std::string_view token, std::int64_t now_unix_seconds) const;

 private:
  std::string secret_;
};

}  // namespace hinova::server
