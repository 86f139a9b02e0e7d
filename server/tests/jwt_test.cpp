/*
 * Checks JwtCodec against the fixed time kNow. Signed tokens round-trip their claims in unpadded
 * base64url, and verify sorts bad tokens into the codes expired, bad_signature or malformed.
 */
#include "auth/jwt.hpp"

#include <gtest/gtest.h>

#include "util/base64url.hpp"

namespace hinova::server {
namespace {

constexpr std::int64_t kNow = 1'800'000'000;

TEST(Jwt, RoundTripsClaimsWithUnpaddedBase64url) {
  const JwtCodec codec("segredo-de-teste-com-32-bytes!!!");
  const std::string token =
      codec.sign({{"sub", "abc"}, {"role", "authenticated"}, {"exp", kNow + 60}, {"session_id", "s1"}});
  // No '=' padding appears anywhere in the token.
  EXPECT_EQ(token.find('='), std::string::npos);
  auto claims = codec.verify(token, kNow);
  ASSERT_TRUE(claims.ok()) << claims.error().message;
  EXPECT_TRUE(claims.value().is_user());
  EXPECT_EQ(claims.value().sub, "abc");
  EXPECT_EQ(claims.value().session_id, "s1");
}

TEST(Jwt, RejectsExpiredForgedAndMalformedTokens) {
  const JwtCodec codec("segredo-a");
  const std::string valid = codec.sign({{"role", "anon"}, {"exp", kNow + 60}});
  const std::string expired = codec.sign({{"role", "anon"}, {"exp", kNow - 12}});
  const std::string other_key = JwtCodec("segredo-b").sign({{"role", "anon"}, {"exp", kNow + 60}});
  const std::string no_role = codec.sign({{"exp", kNow + 60}});
  // A hand-built token with alg none and an empty signature must fail as bad_signature and never
  // be accepted unsigned.
  const std::string none_alg = base64url_encode(R"({"alg":"none"})") + "." +
                               base64url_encode(R"({"role":"service_role","exp":9999999999})") + ".";
  std::string tampered = valid;
  // Flipping the low bit of a character three past the first dot changes the payload, so the
  // signature no longer matches.
  tampered[valid.find('.') + 3] ^= 1;

  struct Case {
    std::string token;
    std::string code;
  };
  for (const auto& [token, code] : std::vector<Case>{{expired, "expired"},
                                                     {other_key, "bad_signature"},
                                                     {tampered, "bad_signature"},
                                                     {none_alg, "bad_signature"},
                                                     {no_role, "malformed"},
                                                     {"a.b", "malformed"},
                                                     {valid + "=", "malformed"},
                                                     {"", "malformed"}}) {
    auto claims = codec.verify(token, kNow);
    ASSERT_FALSE(claims.ok()) << token;
    EXPECT_EQ(claims.error().code, code) << token;
  }
  // An expiry 12 s before kNow is reported with that exact count in the message.
  EXPECT_EQ(codec.verify(expired, kNow).error().message, "InvalidJWTToken: Token has expired 12 seconds ago");
}

}  // namespace
}  // namespace hinova::server
