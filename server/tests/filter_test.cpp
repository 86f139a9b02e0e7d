/*
 * Tests the REST filter layer on the hnv-songs table. parse_filter turns a column and an operator
 * expression into a Filter, filter_to_sql turns that into placeholder SQL with bound parameters,
 * and parse_select and parse_order handle projection and ordering. Each stage returns either its
 * value or a PgError.
 */
#include "rest/filter.hpp"

#include <gtest/gtest.h>

namespace hinova::server {
namespace {

const TableSpec& songs() { return *find_table("hnv-songs"); }

// Flattens both stages into one string: the SQL text, or "error " plus the code from whichever
// stage failed first.
std::string sql_of(std::string_view column, std::string_view expression) {
  auto filter = parse_filter(column, expression);
  if (auto* error = std::get_if<PgError>(&filter)) return "error " + error->code;
  auto condition = filter_to_sql(songs(), std::get<Filter>(filter));
  if (auto* error = std::get_if<PgError>(&condition)) return "error " + error->code;
  return std::get<SqlCondition>(condition).sql;
}

TEST(RestFilter, TurnsOperatorsIntoPlaceholderSql) {
  // Only the first dot splits operator from operand, so eq.a.b.c is still one eq. Timestamps
  // compare through julianday on both sides, in lists honour quoted commas, and is.true on a
  // boolean becomes IS 1. The codes separate bad syntax (PGRST100), an unknown column (42703), a
  // value the column type rejects (22P02) and is.true on a text column (42804).
  const std::pair<std::pair<const char*, const char*>, const char*> cases[] = {
      {{"id", "eq.17"}, "\"id\" = ?"},
      {{"id", "eq.a.b.c"}, "\"id\" = ?"},
      {{"fetched_at", "gte.5"}, "\"fetched_at\" >= ?"},
      {{"updated_at", "lt.2026-01-01T00:00:00Z"}, "julianday(\"updated_at\") < julianday(?)"},
      {{"id", "in.(1,\"2,3\")"}, "\"id\" IN (?, ?)"},
      {{"api_id", "is.null"}, "\"api_id\" IS NULL"},
      {{"is_edited", "is.true"}, "\"is_edited\" IS 1"},
      {{"id", "like.x"}, "error PGRST100"},
      {{"id", "eq"}, "error PGRST100"},
      {{"nope", "eq.1"}, "error 42703"},
      {{"fetched_at", "eq.ontem"}, "error 22P02"},
      {{"user_id", "eq.not-a-uuid"}, "error 22P02"},
      {{"title", "is.true"}, "error 42804"},
  };
  for (const auto& [input, expected] : cases) {
    EXPECT_EQ(sql_of(input.first, input.second), expected) << input.first << "=" << input.second;
  }
}

TEST(RestFilter, KeepsEqOperandsLiteralAndFoldsUuidCase) {
  // The uppercase uuid is lowercased in the bound parameter. A text operand keeps its quotes,
  // comma and parentheses as given.
  auto filter = std::get<Filter>(parse_filter("user_id", "eq.09BACBBA-A111-4706-8D8D-167AE4FF826E"));
  auto condition = std::get<SqlCondition>(filter_to_sql(songs(), filter));
  EXPECT_EQ(std::get<std::string>(condition.params.at(0)), "09bacbba-a111-4706-8d8d-167ae4ff826e");

  auto literal = std::get<Filter>(parse_filter("title", "eq.\"Santo, santo\" (ao vivo)"));
  EXPECT_EQ(literal.operands.at(0), "\"Santo, santo\" (ao vivo)");
}

TEST(RestFilter, ParsesProjectionAndOrder) {
  EXPECT_EQ(std::get<std::vector<std::size_t>>(parse_select(songs(), "*")).size(), songs().columns.size());
  // Indices follow the requested order, not table order: updated_at is column 10 and id is column
  // 0.
  EXPECT_EQ(std::get<std::vector<std::size_t>>(parse_select(songs(), "updated_at,id")),
            (std::vector<std::size_t>{10, 0}));
  EXPECT_EQ(std::get<PgError>(parse_select(songs(), "id,x")).code, "42703");
  // A renaming alias is refused as a syntax error.
  EXPECT_EQ(std::get<PgError>(parse_select(songs(), "owner:user_id")).code, "PGRST100");
  // desc sorts nulls first, and an empty order string gives an empty clause.
  EXPECT_EQ(std::get<std::string>(parse_order(songs(), "title.desc")), "\"title\" DESC NULLS FIRST");
  EXPECT_EQ(std::get<std::string>(parse_order(songs(), "")), "");
  EXPECT_EQ(std::get<PgError>(parse_order(songs(), "title.sideways")).code, "PGRST100");
}

}  // namespace
}  // namespace hinova::server
