#pragma once
// Reading the arguments of a bridge call. Each reader either returns the value or an Error
// whose message names the argument, so a bad call is refused with a clear Portuguese text
// before anything runs.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "app/bridge_router.hpp"

namespace hinova::host::params {

Result<std::string> text(const Json& args, const char* key);
Result<bool> flag(const Json& args, const char* key, bool fallback);
Result<int> integer(const Json& args, const char* key);
Result<std::optional<int>> optional_integer(const Json& args, const char* key);
// A whole number of bytes, 0 up to 2^53 (what a page's number holds exactly).
Result<std::optional<std::uint64_t>> optional_byte_count(const Json& args, const char* key);
Result<std::optional<std::string>> optional_text(const Json& args, const char* key);
Result<std::vector<std::string>> texts(const Json& args, const char* key);

// Answers `reply` with the Result, turning Result<void> into null.
inline void answer(const Reply& reply, const Result<void>& result) {
  reply(result.ok() ? Result<Json>(Json(nullptr)) : Result<Json>(result.error()));
}

}  // namespace hinova::host::params
