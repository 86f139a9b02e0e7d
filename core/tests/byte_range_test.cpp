/*
 * Checks parse_byte_range against a table of headers and sizes. The table covers plain,
 * open-ended, clipped and suffix ranges, the unsatisfiable cases, and the headers that fall back
 * to the whole file.
 */
#include "hinova/byte_range.hpp"

#include <gtest/gtest.h>

namespace hinova {
namespace {

TEST(ByteRange, DecidesEachHeaderAgainstTheSize) {
  using Kind = ByteRange::Kind;
  struct Case {
    const char* header;
    std::uint64_t size;
    Kind kind;
    std::uint64_t first, last;
  };
  // Each row names the header, the file size, and the expected kind and bounds.
  const Case cases[] = {
      {"", 1000, Kind::whole, 0, 0},
      {"bytes=0-99", 1000, Kind::partial, 0, 99},
      {"bytes=500-", 1000, Kind::partial, 500, 999},
      {"bytes=900-5000", 1000, Kind::partial, 900, 999},  // clipped to the end
      {"bytes=-100", 1000, Kind::partial, 900, 999},      // suffix
      {"bytes=-5000", 1000, Kind::partial, 0, 999},
      {"bytes=1000-", 1000, Kind::unsatisfiable, 0, 0},
      {"bytes=-0", 1000, Kind::unsatisfiable, 0, 0},
      {"bytes=0-", 0, Kind::unsatisfiable, 0, 0},
      {"bytes=5-2", 1000, Kind::whole, 0, 0},  // malformed: ignored
      {"bytes=0-1,5-6", 1000, Kind::whole, 0, 0},
      {"items=0-1", 1000, Kind::whole, 0, 0},
      {"bytes=abc-", 1000, Kind::whole, 0, 0},
      {" bytes= 10 - 19 ", 1000, Kind::partial, 10, 19},  // spaces around the parts
  };
  for (const auto& c : cases) {
    const ByteRange range = parse_byte_range(c.header, c.size);
    EXPECT_EQ(range.kind, c.kind) << c.header;
    // Bounds are compared only for partial results, since first and last carry no meaning for the
    // other kinds; the zeros in those rows are never checked.
    if (c.kind == Kind::partial) {
      EXPECT_EQ(range.first, c.first) << c.header;
      EXPECT_EQ(range.last, c.last) << c.header;
    }
  }
}

}  // namespace
}  // namespace hinova
