/*
 * Holds the fixed table definitions and the lookups over them. library_tables builds the list once
 * as a function-local static, and find_table looks a table up by its client name. TableSpec
 * members find columns by a linear scan. schema.cpp builds its CREATE TABLE statements from these
 * same specs, so a column added here shapes new tables too.
 */
#include "rest/table_catalog.hpp"

namespace hinova::server {

const ColumnSpec* TableSpec::column(std::string_view name) const {
  for (const auto& c : columns) {
    if (c.name == name) return &c;
  }
  return nullptr;
}

// Returns columns.size() when the name is absent, so callers must compare against that value
// because no error is signalled.
std::size_t TableSpec::column_index(std::string_view name) const {
  for (std::size_t i = 0; i < columns.size(); ++i) {
    if (columns[i].name == name) return i;
  }
  return columns.size();
}

const std::vector<TableSpec>& library_tables() {
  using T = ColumnType;
  using D = ColumnDefault;
  // Each column entry reads name, type, fallback and required. Only id and user_id are marked
  // required, and each key lists user_id before id.
  static const std::vector<TableSpec> tables = {
      {"hnv-songs",
       "hnv_songs",
       {{"id", T::text, D::none, true},
        {"user_id", T::uuid, D::none, true},
        {"title", T::text},
        {"artist", T::text},
        {"slides", T::jsonb},
        {"type", T::text, D::lyrics},
        {"api_provider", T::text},
        {"api_id", T::text},
        {"fetched_at", T::int8},
        {"is_edited", T::boolean, D::false_value},
        {"updated_at", T::timestamptz, D::now}},
       {"user_id", "id"}},
      {"hnv-setlists",
       "hnv_setlists",
       {{"id", T::text, D::none, true},
        {"user_id", T::uuid, D::none, true},
        {"name", T::text},
        {"songs", T::jsonb},
        {"created_at", T::timestamptz, D::now},
        {"updated_at", T::timestamptz, D::now}},
       {"user_id", "id"}},
      {"hnv-schedules",
       "hnv_schedules",
       {{"id", T::text, D::none, true},
        {"user_id", T::uuid, D::none, true},
        {"name", T::text},
        {"date", T::text},
        {"songs", T::jsonb},
        {"theme", T::jsonb},
        {"created_at", T::timestamptz, D::now},
        {"updated_at", T::timestamptz, D::now},
        {"localFilePath", T::text}},
       {"user_id", "id"}},
      {"hnv-settings",
       "hnv_settings",
       {{"user_id", T::uuid, D::none, true}, {"theme", T::jsonb}, {"updated_at", T::timestamptz, D::now}},
       {"user_id"}},
  };
  return tables;
}

// Matches the hyphenated client name such as "hnv-songs", not the SQLite name; an unknown name
// gives nullptr.
const TableSpec* find_table(std::string_view name) {
  for (const auto& table : library_tables()) {
    if (table.name == name) return &table;
  }
  return nullptr;
}

std::string_view postgres_type_name(ColumnType type) {
  switch (type) {
    case ColumnType::text:
      return "text";
    case ColumnType::uuid:
      return "uuid";
    case ColumnType::jsonb:
      return "jsonb";
    case ColumnType::boolean:
      // Uses the short Postgres names: bool rather than boolean, and int8 rather than bigint.
      return "bool";
    case ColumnType::int8:
      return "int8";
    case ColumnType::timestamptz:
      return "timestamptz";
  }
  return "text";
}

// Embedded quotes are not escaped, and no catalog name contains one.
std::string sql_identifier(std::string_view identifier) { return "\"" + std::string(identifier) + "\""; }

}  // namespace hinova::server
