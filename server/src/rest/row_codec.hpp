#pragma once
// Conversion between JSON cell values and what SQLite stores, column type by column type,
// with the errors Postgres gives for values its column types reject. jsonb cells are stored as
// compact JSON text with sorted keys, so equal documents compare equal as text.

#include <cstdint>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <variant>

#include "rest/pg_error.hpp"
#include "rest/table_catalog.hpp"
#include "util/sqlite_db.hpp"

namespace hinova::server {

using SqlValue = std::variant<std::monostate, std::int64_t, std::string>;

// A body value for `column` (JSON null is SQL NULL).
PgResult<SqlValue> encode_cell(const ColumnSpec& column, const nlohmann::json& value);
// A filter operand, which always arrives as text ("eq.true", "eq.1700000000000").
PgResult<SqlValue> encode_filter_operand(const ColumnSpec& column, std::string_view text);
// The value an insert gives a column the body leaves out.
SqlValue default_cell(const ColumnSpec& column);
nlohmann::json decode_cell(const ColumnSpec& column, const Statement& statement, int index);
void bind_sql_value(Statement& statement, int index, const SqlValue& value);

bool is_iso_timestamp(std::string_view text);
bool is_uuid(std::string_view text);

}  // namespace hinova::server
