/*
 * Converts between client JSON, filter-operand text and the three-way SqlValue bound into SQLite,
 * with one rule per ColumnType. encode_cell handles values by their JSON type and sends strings on
 * to encode_text_form. encode_filter_operand uses the same parser, so a string body value and a
 * filter operand are checked alike. Booleans are stored as 0 or 1, uuids in lower case and jsonb
 * as re-serialised JSON text. decode_cell reverses this when a row is read, and bind_sql_value
 * places any SqlValue on a prepared statement.
 */
#include "rest/row_codec.hpp"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <regex>

#include "util/client_json.hpp"
#include "util/clock.hpp"

namespace hinova::server {
namespace {

using boost::beast::http::status;

// Gives status 400 with SQLSTATE 22007 for the timestamp type name and 22P02 for every other type,
// quoting the rejected text in the message.
PgError invalid_syntax(std::string_view type, std::string_view text) {
  return {status::bad_request, type == "timestamp with time zone" ? "22007" : "22P02",
          "invalid input syntax for type " + std::string(type) + ": \"" + std::string(text) + "\""};
}

std::string lower(std::string_view text) {
  std::string out(text);
  std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return std::tolower(c); });
  return out;
}

// Parses text into the stored form of the column's type; text columns accept anything unchanged.
PgResult<SqlValue> encode_text_form(const ColumnSpec& column, std::string_view text) {
  switch (column.type) {
    case ColumnType::text:
      return SqlValue(std::string(text));
    case ColumnType::uuid:
      if (!is_uuid(text)) return invalid_syntax("uuid", text);
      // Lower-casing makes two spellings of the same uuid store as the same text.
      return SqlValue(lower(text));
    case ColumnType::boolean: {
      const std::string word = lower(text);
      // The match ignores case, so "TRUE" and "t" give 1 and "False" and "f" give 0, while "yes"
      // or "1" are rejected.
      if (word == "true" || word == "t") return SqlValue(std::int64_t{1});
      if (word == "false" || word == "f") return SqlValue(std::int64_t{0});
      return invalid_syntax("boolean", text);
    }
    case ColumnType::int8: {
      std::int64_t number = 0;
      // from_chars takes no leading '+' or spaces, and the end check rejects trailing text, so
      // "12a" fails; a number beyond int64 fails with result_out_of_range.
      const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), number);
      if (ec != std::errc() || end != text.data() + text.size()) return invalid_syntax("bigint", text);
      return SqlValue(number);
    }
    case ColumnType::timestamptz:
      if (!is_iso_timestamp(text)) return invalid_syntax("timestamp with time zone", text);
      // The text is kept exactly as sent once it matches the ISO shape; no zone conversion happens
      // here.
      return SqlValue(std::string(text));
    case ColumnType::jsonb: {
      const auto parsed = parse_client_json(text);
      if (parsed.is_discarded()) return invalid_syntax("json", text);
      // Re-dumping gives nlohmann's compact form with object keys in sorted order, so equal
      // documents store as the same text.
      return SqlValue(parsed.dump());
    }
  }
  return SqlValue(std::string(text));
}

}  // namespace

bool is_iso_timestamp(std::string_view text) {
  // Accepts a date alone, or with hour and minute after a T or a space, optional seconds with up
  // to nine fractional digits, and an optional Z or ±hh[[:]mm] offset. The regex is built once, on
  // first use.
  static const std::regex pattern(
      R"(^\d{4}-\d{2}-\d{2}([T ]\d{2}:\d{2}(:\d{2}(\.\d{1,9})?)?)?(Z|z|[+-]\d{2}(:?\d{2})?)?$)");
  return std::regex_match(text.begin(), text.end(), pattern);
}

bool is_uuid(std::string_view text) {
  static const std::regex pattern(R"(^[0-9a-fA-F]{8}-[0-9a-fA-F]{4}-[0-9a-fA-F]{4}-[0-9a-fA-F]{4}-[0-9a-fA-F]{12}$)");
  return std::regex_match(text.begin(), text.end(), pattern);
}

PgResult<SqlValue> encode_cell(const ColumnSpec& column, const nlohmann::json& value) {
  if (value.is_null()) return SqlValue(std::monostate{});
  switch (column.type) {
    case ColumnType::jsonb:
      return SqlValue(value.dump());
    case ColumnType::boolean:
      // A JSON boolean is stored as 1 or 0; a string such as "true" falls through to the text
      // parser below.
      if (value.is_boolean()) return SqlValue(std::int64_t{value.get<bool>() ? 1 : 0});
      break;
    case ColumnType::int8:
      if (value.is_number_integer()) return SqlValue(value.get<std::int64_t>());
      if (value.is_number_float()) {
        const double number = value.get<double>();
        // Postgres rounds a fractional value into bigint; millisecond stamps never carry one.
        if (std::isfinite(number) && std::fabs(number) < 9.2e18) return SqlValue(std::llround(number));
        return invalid_syntax("bigint", value.dump());
      }
      break;
    case ColumnType::text:
      // A number, boolean, array or object sent for a text column is stored as its JSON text, so
      // 42 becomes "42".
      if (!value.is_string()) return SqlValue(value.dump());
      break;
    default:
      break;
  }
  // Only boolean, int8, uuid and timestamptz columns reach this point; a non-string value for them
  // is a type error named after the column type.
  if (!value.is_string()) {
    const char* type = column.type == ColumnType::boolean ? "boolean"
                       : column.type == ColumnType::int8  ? "bigint"
                       : column.type == ColumnType::uuid  ? "uuid"
                                                          : "timestamp with time zone";
    return invalid_syntax(type, value.dump());
  }
  return encode_text_form(column, value.get<std::string>());
}

PgResult<SqlValue> encode_filter_operand(const ColumnSpec& column, std::string_view text) {
  return encode_text_form(column, text);
}

// Only columns with a declared fallback get a value; ColumnDefault::none yields SQL NULL.
SqlValue default_cell(const ColumnSpec& column) {
  switch (column.fallback) {
    case ColumnDefault::now:
      return iso_now();
    case ColumnDefault::lyrics:
      return std::string("lyrics");
    case ColumnDefault::false_value:
      return std::int64_t{0};
    case ColumnDefault::none:
      break;
  }
  return std::monostate{};
}

nlohmann::json decode_cell(const ColumnSpec& column, const Statement& statement, int index) {
  // SQL NULL becomes JSON null whatever the column type.
  if (statement.is_null(index)) return nullptr;
  switch (column.type) {
    case ColumnType::boolean:
      return statement.column_int(index) != 0;
    case ColumnType::int8:
      return statement.column_int(index);
    case ColumnType::jsonb: {
      // The parse does not throw, so stored text that is not valid JSON reads back as null instead
      // of failing the read.
      auto parsed = nlohmann::json::parse(statement.column_text(index), nullptr, false);
      return parsed.is_discarded() ? nlohmann::json(nullptr) : parsed;
    }
    default:
      // text, uuid and timestamptz columns come back as the stored string.
      return statement.column_text(index);
  }
}

// The variant's alternative picks the binder: monostate binds NULL, int64 binds an integer and a
// string binds text.
void bind_sql_value(Statement& statement, int index, const SqlValue& value) {
  if (std::holds_alternative<std::monostate>(value)) {
    statement.bind_null(index);
  } else if (const auto* number = std::get_if<std::int64_t>(&value)) {
    statement.bind_int(index, *number);
  } else {
    statement.bind_text(index, std::get<std::string>(value));
  }
}

}  // namespace hinova::server
