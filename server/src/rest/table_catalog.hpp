#pragma once
// The allow-list of the REST interface: the four library tables, their columns and column
// types. Only names found here ever reach SQL, always as quoted identifiers taken from this
// list, never from the request.
//
// Every table is owned through `user_id`. The rows of "hnv-songs", "hnv-setlists" and
// "hnv-schedules" are keyed by `id` within their owner (two accounts may hold the same id, as
// happens when both import the same schedule file); "hnv-settings" is keyed by `user_id`.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace hinova::server {

enum class ColumnType { text, uuid, jsonb, boolean, int8, timestamptz };

enum class ColumnDefault { none, now, lyrics, false_value };

struct ColumnSpec {
  std::string name;
  ColumnType type;
  ColumnDefault fallback = ColumnDefault::none;
  bool required = false;  // NOT NULL without a default
};

struct TableSpec {
  std::string name;      // as the client names it: "hnv-songs"
  std::string sql_name;  // the SQLite table: "hnv_songs"
  std::vector<ColumnSpec> columns;
  // The conflict target of an upsert, `user_id` included.
  std::vector<std::string> key;

  const ColumnSpec* column(std::string_view name) const;
  std::size_t column_index(std::string_view name) const;
};

const std::vector<TableSpec>& library_tables();
const TableSpec* find_table(std::string_view name);
// Postgres type name as realtime reports it in `columns`.
std::string_view postgres_type_name(ColumnType type);
// "\"name\"" for a name from the catalog.
std::string sql_identifier(std::string_view identifier);

}  // namespace hinova::server
