#pragma once
// Creates (idempotently) every table of the local backend: the auth tables, the four library
// tables and the storage object index. Called once at start-up before the server accepts.

#include <hinova/result.hpp>

#include "util/sqlite_db.hpp"

namespace hinova::server {

Result<void> migrate_schema(Database& db);

}  // namespace hinova::server
