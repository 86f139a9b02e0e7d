#pragma once
// Password hashing with argon2id (libsodium's interactive limits: about 64 MiB and a tenth of a
// second per hash). Both calls are slow on purpose: call them outside any database lock.
// Thread-safe.

#include <optional>
#include <string>
#include <string_view>

namespace hinova::server {

// nullopt only when the machine cannot spare the memory the hash needs.
std::optional<std::string> hash_password(std::string_view password);
bool verify_password(std::string_view password, const std::string& stored_hash);

}  // namespace hinova::server
