#pragma once
// The single-range form of the HTTP Range header ("bytes=a-b", "bytes=a-", "bytes=-n"), which
// is what <audio> and <video> send when seeking. Pure function.

#include <cstdint>
#include <string_view>

namespace hinova::server {

struct ByteRange {
  enum class Kind { whole, partial, unsatisfiable } kind = Kind::whole;
  std::uint64_t first = 0;
  std::uint64_t last = 0;  // inclusive
};

// A missing, multi-range or malformed header serves the whole object (as the HTTP rules allow);
// a well-formed range that starts past the end is unsatisfiable.
ByteRange parse_byte_range(std::string_view header, std::uint64_t size);

}  // namespace hinova::server
