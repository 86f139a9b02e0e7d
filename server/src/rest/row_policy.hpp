#pragma once
// Row ownership, decided the way the hosted project's row-level security decides it: a user
// reads, writes and deletes only rows whose `user_id` is his token's `sub`; the anon role sees
// and writes nothing; the service role is unrestricted. Pure functions, no I/O.

#include <optional>
#include <string>
#include <string_view>

#include "auth/jwt.hpp"
#include "rest/pg_error.hpp"
#include "rest/table_catalog.hpp"

namespace hinova::server {

struct RowScope {
  enum class Kind { nothing, owner, everything } kind = Kind::nothing;
  std::string user_id;  // for Kind::owner, lower-case
};

RowScope row_scope(const Claims& claims);

// The check a row must pass to exist after an insert, upsert or update (WITH CHECK).
// `owner` is the row's user_id, nullopt when the row has none.
std::optional<PgError> check_new_row(const Claims& claims, const TableSpec& table,
                                     const std::optional<std::string>& owner);
// The check an existing row must pass before an upsert may overwrite it (USING).
std::optional<PgError> check_existing_row(const Claims& claims, const TableSpec& table, std::string_view owner);

}  // namespace hinova::server
