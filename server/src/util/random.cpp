/*
 * Wraps OpenSSL for random bytes, random hex, version-4 UUIDs, SHA-256, HMAC-SHA-256 and
 * constant-time comparison. to_hex renders each byte as two lower-case hex characters, and the
 * digest and UUID helpers build on it.
 */
#include "util/random.hpp"

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/hmac.h>
#include <openssl/rand.h>
#include <openssl/sha.h>

#include <cstdio>
#include <stdexcept>

namespace hinova::server {
namespace {

std::string to_hex(const unsigned char* data, std::size_t size) {
  static constexpr char kDigits[] = "0123456789abcdef";
  std::string out;
  out.reserve(size * 2);
  for (std::size_t i = 0; i < size; ++i) {
    // High nibble first: byte 0xAB becomes "ab".
    out.push_back(kDigits[data[i] >> 4]);
    out.push_back(kDigits[data[i] & 0xf]);
  }
  return out;
}

}  // namespace

std::string random_bytes(std::size_t count) {
  std::string out(count, '\0');
  // A failed RAND_bytes throws instead of returning, so callers never receive the zero-filled
  // buffer.
  if (RAND_bytes(reinterpret_cast<unsigned char*>(out.data()), static_cast<int>(count)) != 1) {
    // Without a working random source no token this server hands out would be safe.
    throw std::runtime_error("gerador aleatório do OpenSSL indisponível");
  }
  return out;
}

std::string random_hex(std::size_t count) {
  const std::string bytes = random_bytes(count);
  return to_hex(reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size());
}

std::string uuid_v4() {
  std::string b = random_bytes(16);
  // Sets the version nibble to 4 and the top two bits of byte 8 to 10. In the 8-4-4-4-12 text, the
  // third group starts with '4' and the fourth with 8, 9, a or b.
  b[6] = static_cast<char>((b[6] & 0x0f) | 0x40);
  b[8] = static_cast<char>((b[8] & 0x3f) | 0x80);
  const std::string hex = to_hex(reinterpret_cast<const unsigned char*>(b.data()), b.size());
  return hex.substr(0, 8) + "-" + hex.substr(8, 4) + "-" + hex.substr(12, 4) + "-" + hex.substr(16, 4) + "-" +
         hex.substr(20);
}

std::string sha256_hex(std::string_view data) {
  unsigned char digest[SHA256_DIGEST_LENGTH];
  SHA256(reinterpret_cast<const unsigned char*>(data.data()), data.size(), digest);
  return to_hex(digest, sizeof digest);
}

std::string hmac_sha256(std::string_view key, std::string_view data) {
  unsigned char digest[EVP_MAX_MD_SIZE];
  unsigned int length = 0;
  HMAC(EVP_sha256(), key.data(), static_cast<int>(key.size()), reinterpret_cast<const unsigned char*>(data.data()),
       data.size(), digest, &length);
  // Returns the raw digest bytes (32 for SHA-256), not hex.
  return std::string(reinterpret_cast<char*>(digest), length);
}

bool constant_time_equal(std::string_view a, std::string_view b) {
  // Different lengths return false at once, so only the contents are compared in constant time.
  return a.size() == b.size() && CRYPTO_memcmp(a.data(), b.data(), a.size()) == 0;
}

}  // namespace hinova::server
