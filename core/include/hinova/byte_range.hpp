#pragma once
// The HTTP Range header of a single-range request ("bytes=first-last", "bytes=first-",
// "bytes=-suffix"), decided against the file's size. Pure functions, any thread.

#include <cstdint>
#include <string_view>

namespace hinova {

struct ByteRange {
  enum class Kind {
    whole,          // no usable Range header: send everything with 200
    partial,        // send [first, last] with 206 and Content-Range
    unsatisfiable,  // 416 with "Content-Range: bytes */size"
  } kind = Kind::whole;
  std::uint64_t first = 0;
  std::uint64_t last = 0;  // inclusive

  std::uint64_t length() const { return last - first + 1; }
};

// A header that is absent, malformed, not in bytes, or asks for several ranges is answered
// with the whole file, as HTTP lets a server ignore Range. A range starting at or past the end
// (or a zero-length suffix, or any range of an empty file) is unsatisfiable; an end past the
// file is clipped to the last byte.
ByteRange parse_byte_range(std::string_view header, std::uint64_t size);

}  // namespace hinova
