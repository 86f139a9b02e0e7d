/*
 * Parses realtime change filters against the hnv-songs table spec and matches them on one JSON row
 * by comparing each column's text form. The cases cover a uuid compared without regard to case, a
 * quoted operand that keeps its comma, in lists, and is.null against a JSON null.
 */
#include "realtime/change_filter.hpp"

#include <gtest/gtest.h>

namespace hinova::server {
namespace {

TEST(ChangeFilter, MatchesRowsByTheColumnsTextForm) {
  const TableSpec& songs = *find_table("hnv-songs");
  const nlohmann::json row = {{"id", "17"},      {"user_id", "0b8f6c8e-2b0a-4c55-9d0c-6a1f5f1e0a01"},
                              {"fetched_at", 9}, {"is_edited", true},
                              {"title", "a,b"},  {"api_id", nullptr}};
  // eq.null does not match a null column; only is.null does.
  const std::pair<const char*, bool> cases[] = {
      {"user_id=eq.0B8F6C8E-2B0A-4C55-9D0C-6A1F5F1E0A01", true},
      {"user_id=eq.5d7e3a90-1c2b-4d3e-8f4a-b5c6d7e8f901", false},
      {"id=eq.17", true},
      {"id=neq.17", false},
      {"fetched_at=gt.10", false},
      {"fetched_at=lt.10", true},
      {"is_edited=eq.true", true},
      {"title=eq.\"a,b\"", true},
      {"id=in.(3,17)", true},
      {"api_id=is.null", true},
      {"api_id=eq.null", false},
  };
  for (const auto& [text, expected] : cases) {
    const auto filter = parse_change_filter(text, songs);
    ASSERT_TRUE(filter) << text;
    EXPECT_EQ(row_matches(*filter, songs, row), expected) << text;
  }
  // Each of these must fail to parse: no operator, an unknown column, an unsupported operator, and
  // empty text.
  for (const char* bad : {"user_id", "nope=eq.1", "id=like.1", ""})
    EXPECT_FALSE(parse_change_filter(bad, songs)) << bad;
}

}  // namespace
}  // namespace hinova::server
