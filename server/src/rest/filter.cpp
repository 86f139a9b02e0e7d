/*
 * Parses PostgREST filter, select and order parameters against a catalog table and renders them as
 * SQL fragments. `parse_filter` only splits the operator word from the operand text.
 * `filter_to_sql` then resolves the column, encodes each operand into a bound value and emits one
 * '?' per operand, so client text reaches the SQL only as catalog names through `sql_identifier`.
 * Timestamp columns are wrapped in julianday on both sides of a comparison and in ORDER BY. Every
 * failure is returned as a PgError in PostgREST's shape.
 */
#include "rest/filter.hpp"

#include <algorithm>
#include <cctype>

namespace hinova::server {
namespace {

using boost::beast::http::status;

// Uses PostgREST's parse-error wording; the line and column are always 1.
PgError parse_failure(std::string_view what, std::string_view text) {
  return {status::bad_request, "PGRST100",
          "\"failed to parse " + std::string(what) + " (" + std::string(text) + ")\" (line 1, column 1)"};
}

// Splits at commas outside double quotes. The quotes are dropped, and inside them a backslash
// takes the next character literally: `1,"x,y","a\"b"` gives `1`, `x,y` and `a"b`.
std::vector<std::string> split_top_level(std::string_view text) {
  std::vector<std::string> parts;
  std::string current;
  bool in_quotes = false;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (in_quotes && c == '\\' && i + 1 < text.size()) {
      current.push_back(text[++i]);
    } else if (c == '"') {
      in_quotes = !in_quotes;
    } else if (c == ',' && !in_quotes) {
      parts.push_back(std::move(current));
      current.clear();
    } else {
      current.push_back(c);
    }
  }
  // The last segment is always pushed, so "" gives one empty part and "a," gives "a" and "".
  parts.push_back(std::move(current));
  return parts;
}

const char* sql_operator(FilterOp op) {
  switch (op) {
    case FilterOp::eq:
      return "=";
    case FilterOp::neq:
      return "<>";
    case FilterOp::lt:
      return "<";
    case FilterOp::lte:
      return "<=";
    case FilterOp::gt:
      return ">";
    case FilterOp::gte:
      return ">=";
    // `in` and `is` land here, but `filter_to_sql` builds their SQL itself and never asks for
    // them.
    default:
      return "=";
  }
}

// Time stamps are compared as instants, whatever offset notation each side uses.
std::string comparable(const ColumnSpec& column, std::string expression) {
  return column.type == ColumnType::timestamptz ? "julianday(" + expression + ")" : expression;
}

}  // namespace

PgError unknown_column(const TableSpec& table, std::string_view column) {
  return {status::bad_request, "42703", "column " + table.name + "." + std::string(column) + " does not exist"};
}

// Only the first dot separates: "eq.1.5" is operator eq with operand "1.5". Operator words match
// case-sensitively, and anything not in the table (such as "not.eq.1") is a parse failure.
PgResult<Filter> parse_filter(std::string_view column, std::string_view expression) {
  static const std::pair<std::string_view, FilterOp> kOps[] = {
      {"eq", FilterOp::eq}, {"neq", FilterOp::neq}, {"lt", FilterOp::lt}, {"lte", FilterOp::lte},
      {"gt", FilterOp::gt}, {"gte", FilterOp::gte}, {"in", FilterOp::in}, {"is", FilterOp::is}};
  const auto dot = expression.find('.');
  if (dot == std::string_view::npos) return parse_failure("filter", expression);
  const std::string_view name = expression.substr(0, dot);
  const std::string_view operand = expression.substr(dot + 1);
  for (const auto& [word, op] : kOps) {
    if (word != name) continue;
    Filter filter{std::string(column), op, {}};
    if (op == FilterOp::in) {
      // The parentheses are required; "in.()" passes and yields one empty operand.
      if (operand.size() < 2 || operand.front() != '(' || operand.back() != ')') {
        return parse_failure("filter", expression);
      }
      filter.operands = split_top_level(operand.substr(1, operand.size() - 2));
    } else if (op == FilterOp::is) {
      std::string word_lower(operand);
      std::transform(word_lower.begin(), word_lower.end(), word_lower.begin(),
                     [](unsigned char c) { return std::tolower(c); });
      // The word is compared in lower case, so "is.NULL" is accepted and stored as "null".
      if (word_lower != "null" && word_lower != "true" && word_lower != "false" && word_lower != "unknown") {
        return parse_failure("filter", expression);
      }
      filter.operands = {word_lower};
    } else {
      filter.operands = {std::string(operand)};
    }
    return filter;
  }
  return parse_failure("filter", expression);
}

PgResult<SqlCondition> filter_to_sql(const TableSpec& table, const Filter& filter) {
  const ColumnSpec* column = table.column(filter.column);
  if (!column) return unknown_column(table, filter.column);
  const std::string name = sql_identifier(column->name);
  SqlCondition condition;

  if (filter.op == FilterOp::is) {
    const std::string& word = filter.operands.front();
    // "unknown" is treated like "null" and works on any column type. true and false need a boolean
    // column.
    if (word == "null" || word == "unknown") {
      condition.sql = name + " IS NULL";
    } else if (column->type != ColumnType::boolean) {
      return PgError{status::bad_request, "42804", "argument of IS " + word + " must be type boolean"};
    } else {
      // Boolean cells are compared against the integers 1 and 0.
      condition.sql = name + (word == "true" ? " IS 1" : " IS 0");
    }
    return condition;
  }

  std::vector<std::string> placeholders;
  for (const auto& operand : filter.operands) {
    auto encoded = encode_filter_operand(*column, operand);
    if (auto* error = std::get_if<PgError>(&encoded)) return *error;
    condition.params.push_back(std::get<SqlValue>(std::move(encoded)));
    // Each placeholder is wrapped separately, so an `in` list of timestamps compares julianday
    // values one by one.
    placeholders.push_back(comparable(*column, "?"));
  }
  if (filter.op == FilterOp::in) {
    condition.sql = comparable(*column, name) + " IN (";
    for (std::size_t i = 0; i < placeholders.size(); ++i) condition.sql += (i ? ", " : "") + placeholders[i];
    condition.sql += ")";
  } else {
    // Every operator other than `in` was given exactly one operand by `parse_filter`, so `front()`
    // has a value.
    condition.sql = comparable(*column, name) + " " + sql_operator(filter.op) + " " + placeholders.front();
  }
  return condition;
}

PgResult<std::vector<std::size_t>> parse_select(const TableSpec& table, std::string_view select) {
  std::vector<std::size_t> indexes;
  if (select.empty() || select == "*") {
    for (std::size_t i = 0; i < table.columns.size(); ++i) indexes.push_back(i);
    return indexes;
  }
  for (const auto& raw : split_top_level(select)) {
    // A "*" inside a list appends every index without the duplicate check that named columns get.
    if (raw == "*") {
      for (std::size_t i = 0; i < table.columns.size(); ++i) indexes.push_back(i);
      continue;
    }
    // Characters used for embedding, casts or renames are refused as a parse failure rather than
    // an unknown column.
    if (raw.empty() || raw.find_first_of("():!") != std::string::npos) return parse_failure("select", select);
    const std::size_t index = table.column_index(raw);
    // `column_index` answers `columns.size()` for a name it does not know.
    if (index == table.columns.size()) return unknown_column(table, raw);
    if (std::find(indexes.begin(), indexes.end(), index) == indexes.end()) indexes.push_back(index);
  }
  return indexes;
}

// Each comma-separated term is split on dots: "created_at.desc.nullslast" gives the column and
// then two modifiers, applied left to right, so the last asc/desc wins.
PgResult<std::string> parse_order(const TableSpec& table, std::string_view order) {
  std::string sql;
  if (order.empty()) return sql;
  for (const auto& term : split_top_level(order)) {
    std::vector<std::string> words;
    std::size_t start = 0;
    while (true) {
      const auto dot = term.find('.', start);
      words.push_back(term.substr(start, dot == std::string::npos ? std::string::npos : dot - start));
      if (dot == std::string::npos) break;
      start = dot + 1;
    }
    const ColumnSpec* column = table.column(words.front());
    if (!column) return unknown_column(table, words.front());
    std::string clause = comparable(*column, sql_identifier(column->name));
    bool descending = false;
    std::string nulls;
    for (std::size_t i = 1; i < words.size(); ++i) {
      if (words[i] == "asc") {
        descending = false;
      } else if (words[i] == "desc") {
        descending = true;
      } else if (words[i] == "nullsfirst") {
        nulls = " NULLS FIRST";
      } else if (words[i] == "nullslast") {
        nulls = " NULLS LAST";
      } else {
        return parse_failure("order", order);
      }
    }
    // Postgres puts NULLs last when ascending and first when descending.
    if (nulls.empty()) nulls = descending ? " NULLS FIRST" : " NULLS LAST";
    // "a.desc,b" becomes `"a" DESC NULLS FIRST, "b" ASC NULLS LAST`.
    sql += (sql.empty() ? "" : ", ") + clause + (descending ? " DESC" : " ASC") + nulls;
  }
  return sql;
}

}  // namespace hinova::server
