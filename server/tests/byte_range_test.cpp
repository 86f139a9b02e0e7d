/*
 * Checks parse_byte_range against a 100-byte file, and once an empty one. Each Range header maps
 * to whole, partial or unsatisfiable, and first and last are compared only when the answer is
 * partial.
 */
#include "storage/byte_range.hpp"

#include <gtest/gtest.h>

namespace hinova::server {
namespace {

TEST(ByteRange, ParsesTheFormsMediaElementsSend) {
  using K = ByteRange::Kind;
  struct Case {
    const char* header;
    std::uint64_t size;
    K kind;
    std::uint64_t first, last;
  };
  // A suffix such as bytes=-10 counts from the end, giving 90 to 99, and an end past the size is
  // clamped to 99. Several ranges, reversed bounds, another unit or junk fall back to the whole
  // file. A start at or past the size is unsatisfiable, which includes bytes=0- on an empty file.
  const Case cases[] = {
      {"", 100, K::whole, 0, 0},
      {"bytes=0-", 100, K::partial, 0, 99},
      {"bytes=10-19", 100, K::partial, 10, 19},
      {"bytes=90-500", 100, K::partial, 90, 99},
      {"bytes=-10", 100, K::partial, 90, 99},
      {"bytes=-500", 100, K::partial, 0, 99},
      {"bytes=100-", 100, K::unsatisfiable, 0, 0},
      {"bytes=0-1,5-6", 100, K::whole, 0, 0},
      {"bytes=9-3", 100, K::whole, 0, 0},
      {"items=0-1", 100, K::whole, 0, 0},
      {"bytes=x-", 100, K::whole, 0, 0},
      {"bytes=0-", 0, K::unsatisfiable, 0, 0},
  };
  for (const auto& c : cases) {
    const ByteRange range = parse_byte_range(c.header, c.size);
    EXPECT_EQ(range.kind, c.kind) << c.header;
    if (c.kind == K::partial) {
      EXPECT_EQ(range.first, c.first) << c.header;
      EXPECT_EQ(range.last, c.last) << c.header;
    }
  }
}

}  // namespace
}  // namespace hinova::server
