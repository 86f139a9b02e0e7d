#pragma once
// Wall-clock helpers. Time stamps travel as ISO-8601 UTC with milliseconds
// ("2026-11-04T18:30:00.000Z"), the form the UI's own Date.toISOString() writes.

#include <chrono>
#include <cstdint>
#include <string>

namespace hinova::server {

std::int64_t unix_seconds_now();
std::int64_t unix_millis_now();
std::string iso_timestamp(std::int64_t unix_millis);
inline std::string iso_now() { return iso_timestamp(unix_millis_now()); }

}  // namespace hinova::server
