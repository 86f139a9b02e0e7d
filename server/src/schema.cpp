/*
 * Creates the database tables at start-up. A fixed script makes the auth and storage tables, then
 * create_table_sql generates one CREATE TABLE per catalog entry. Every statement uses IF NOT
 * EXISTS, so running it on an existing database changes nothing. For the same reason, a column
 * added to the catalog later is not added to a table that already exists.
 */
#include "schema.hpp"

#include "rest/table_catalog.hpp"

namespace hinova::server {
namespace {

constexpr const char* kAuthAndStorageTables = R"sql(
CREATE TABLE IF NOT EXISTS auth_users(
  id TEXT PRIMARY KEY,
  email TEXT NOT NULL UNIQUE,
  password_hash TEXT NOT NULL,
  user_metadata TEXT NOT NULL DEFAULT '{}',
  email_confirmed_at TEXT,
  confirmation_token_hash TEXT,
  confirmation_sent_at TEXT,
  last_sign_in_at TEXT,
  created_at TEXT NOT NULL,
  updated_at TEXT NOT NULL);
CREATE TABLE IF NOT EXISTS auth_sessions(
  id TEXT PRIMARY KEY,
  user_id TEXT NOT NULL REFERENCES auth_users(id) ON DELETE CASCADE,
  created_at TEXT NOT NULL);
CREATE TABLE IF NOT EXISTS auth_refresh_tokens(
  token_hash TEXT PRIMARY KEY,
  session_id TEXT NOT NULL REFERENCES auth_sessions(id) ON DELETE CASCADE,
  revoked_at_ms INTEGER,
  created_at TEXT NOT NULL);
CREATE INDEX IF NOT EXISTS auth_refresh_tokens_session ON auth_refresh_tokens(session_id);
CREATE TABLE IF NOT EXISTS storage_objects(
  id TEXT PRIMARY KEY,
  bucket TEXT NOT NULL,
  name TEXT NOT NULL,
  owner TEXT NOT NULL,
  content_type TEXT NOT NULL,
  cache_control TEXT NOT NULL,
  size INTEGER NOT NULL,
  etag TEXT NOT NULL,
  created_at TEXT NOT NULL,
  updated_at TEXT NOT NULL,
  UNIQUE(bucket, name));
)sql";

// int8 and boolean columns become INTEGER and all others TEXT; NOT NULL comes from required, and
// no DEFAULT clause is written. For hnv-settings this yields CREATE TABLE IF NOT EXISTS
// "hnv_settings"("user_id" TEXT NOT NULL, "theme" TEXT, "updated_at" TEXT, PRIMARY
// KEY("user_id")).
std::string create_table_sql(const TableSpec& table) {
  std::string sql = "CREATE TABLE IF NOT EXISTS " + sql_identifier(table.sql_name) + "(";
  for (const auto& column : table.columns) {
    const bool integer = column.type == ColumnType::int8 || column.type == ColumnType::boolean;
    // The ", " after every column is what lets the PRIMARY KEY clause follow the last one.
    sql += sql_identifier(column.name) + (integer ? " INTEGER" : " TEXT") + (column.required ? " NOT NULL" : "") + ", ";
  }
  sql += "PRIMARY KEY(";
  for (std::size_t i = 0; i < table.key.size(); ++i) sql += (i ? ", " : "") + sql_identifier(table.key[i]);
  return sql + "))";
}

}  // namespace

Result<void> migrate_schema(Database& db) {
  try {
    // The database lock is held across all statements. Any SqliteError stops the loop and is
    // returned as an "io" error, and tables already created stay in place.
    auto guard = db.lock();
    db.exec(kAuthAndStorageTables);
    for (const auto& table : library_tables()) db.exec(create_table_sql(table));
  } catch (const SqliteError& e) {
    return Error::make("io", std::string("Não foi possível criar as tabelas do banco local: ") + e.what());
  }
  return success();
}

}  // namespace hinova::server
