#pragma once
// Randomness and digests from OpenSSL. Secrets (refresh tokens, confirmation tokens) are stored
// only as their SHA-256, so a copied database file does not hand out live sessions.

#include <string>
#include <string_view>

namespace hinova::server {

std::string random_bytes(std::size_t count);
// Lower-case hex of `count` random bytes.
std::string random_hex(std::size_t count);
std::string uuid_v4();
std::string sha256_hex(std::string_view data);
std::string hmac_sha256(std::string_view key, std::string_view data);
// Comparison whose time does not depend on where the inputs differ.
bool constant_time_equal(std::string_view a, std::string_view b);

}  // namespace hinova::server
