/*
 * Decides row access from token claims. row_scope gives the service role unrestricted access, a
 * user the rows owned by his lower-cased sub, and anyone else nothing. check_new_row and
 * check_existing_row test a row's user_id against that scope and return a Postgres-style 42501
 * error when it fails.
 */
#include "rest/row_policy.hpp"

#include <algorithm>
#include <cctype>

namespace hinova::server {
namespace {

using boost::beast::http::status;

std::string lower(std::string_view text) {
  std::string out(text);
  std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return std::tolower(c); });
  return out;
}

bool owns(const RowScope& scope, std::string_view owner) {
  return scope.kind == RowScope::Kind::everything ||
         (scope.kind == RowScope::Kind::owner && scope.user_id == lower(owner));
}

PgError violation(const Claims& claims, const TableSpec& table, std::string_view clause) {
  // Postgres answers an anonymous caller with 401 and a signed-in one with 403.
  return {claims.is_user() ? status::forbidden : status::unauthorized, "42501",
          "new row violates row-level security policy" + std::string(clause) + " for table \"" + table.name + "\""};
}

}  // namespace

RowScope row_scope(const Claims& claims) {
  // This is checked before is_user, so claims that satisfy both get unrestricted access.
  if (claims.is_service()) return {RowScope::Kind::everything, {}};
  if (claims.is_user()) return {RowScope::Kind::owner, lower(claims.sub)};
  return {};
}

std::optional<PgError> check_new_row(const Claims& claims, const TableSpec& table,
                                     const std::optional<std::string>& owner) {
  const RowScope scope = row_scope(claims);
  // The service role passes even when the row has no user_id.
  if (scope.kind == RowScope::Kind::everything) return std::nullopt;
  // A user's row passes only with a present user_id equal to his sub; a missing owner is refused.
  if (owner && owns(scope, *owner)) return std::nullopt;
  return violation(claims, table, "");
}

std::optional<PgError> check_existing_row(const Claims& claims, const TableSpec& table, std::string_view owner) {
  if (owns(row_scope(claims), owner)) return std::nullopt;
  return violation(claims, table, " (USING expression)");
}

}  // namespace hinova::server
