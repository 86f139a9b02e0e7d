/*
 * Tests the row rules applied by the REST layer. row_scope picks which rows a caller may read from
 * its role and subject. check_new_row and check_existing_row refuse writes whose owner differs
 * from the caller.
 */
#include "rest/row_policy.hpp"

#include <gtest/gtest.h>

namespace hinova::server {
namespace {

// Builds claims with only role and sub set; an empty sub means the caller has no user id.
Claims with_role(std::string role, std::string sub = "") {
  Claims claims;
  claims.role = std::move(role);
  claims.sub = std::move(sub);
  return claims;
}

constexpr const char* kAlice = "0b8f6c8e-2b0a-4c55-9d0c-6a1f5f1e0a01";
constexpr const char* kBob = "5d7e3a90-1c2b-4d3e-8f4a-b5c6d7e8f901";

TEST(RowPolicy, ScopesReadsToTheOwner) {
  EXPECT_EQ(row_scope(with_role("anon")).kind, RowScope::Kind::nothing);
  EXPECT_EQ(row_scope(with_role("authenticated")).kind, RowScope::Kind::nothing);  // no sub
  // The uppercase subject is normalized to a lowercase user_id, so owner comparisons ignore case.
  const RowScope alice = row_scope(with_role("authenticated", "0B8F6C8E-2B0A-4C55-9D0C-6A1F5F1E0A01"));
  EXPECT_EQ(alice.kind, RowScope::Kind::owner);
  EXPECT_EQ(alice.user_id, kAlice);
  EXPECT_EQ(row_scope(with_role("service_role")).kind, RowScope::Kind::everything);
}

TEST(RowPolicy, DecidesWritesLikeRowLevelSecurity) {
  const TableSpec& table = *find_table("hnv-songs");
  const Claims alice = with_role("authenticated", kAlice);
  using boost::beast::http::status;
  struct Case {
    Claims claims;
    std::optional<std::string> owner;
    std::optional<status> refused;
  };
  // Owner ids match case-insensitively and a missing owner is forbidden for a user. anon is
  // refused as unauthorized, and service_role may write a row owned by anyone.
  const Case cases[] = {
      {alice, kAlice, std::nullopt},
      {alice, std::string("0B8F6C8E-2B0A-4C55-9D0C-6A1F5F1E0A01"), std::nullopt},
      {alice, kBob, status::forbidden},
      {alice, std::nullopt, status::forbidden},
      {with_role("anon"), kAlice, status::unauthorized},
      {with_role("service_role"), kBob, std::nullopt},
  };
  for (const auto& c : cases) {
    const auto denied = check_new_row(c.claims, table, c.owner);
    ASSERT_EQ(denied.has_value(), c.refused.has_value()) << c.claims.role << " " << c.owner.value_or("-");
    if (denied) {
      EXPECT_EQ(denied->status, *c.refused);
      // Both refusal statuses carry the same code.
      EXPECT_EQ(denied->code, "42501");
    }
  }
  const auto existing = check_existing_row(alice, table, kBob);
  ASSERT_TRUE(existing);
  // Refusing an existing row names the USING expression in its message.
  EXPECT_NE(existing->message.find("(USING expression)"), std::string::npos);
}

}  // namespace
}  // namespace hinova::server
