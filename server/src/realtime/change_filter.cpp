/*
 * Parses the filter string of a postgres_changes binding into a Filter and tests stored rows
 * against it, with no state of its own. parse_change_filter runs once per binding at join time,
 * and row_matches runs for each published change that reaches that binding.
 */
#include "realtime/change_filter.hpp"

#include <algorithm>
#include <cctype>
#include <charconv>

namespace hinova::server {
namespace {

// Quotes are stripped only when the text both starts and ends with one. A backslash drops and the
// next character is kept literally, so "a\"b" becomes a"b. A backslash just before the closing
// quote has nothing to escape and stays.
std::string unquote(std::string_view text) {
  if (text.size() < 2 || text.front() != '"' || text.back() != '"') return std::string(text);
  std::string out;
  for (std::size_t i = 1; i + 1 < text.size(); ++i) {
    if (text[i] == '\\' && i + 2 < text.size()) ++i;
    out.push_back(text[i]);
  }
  return out;
}

std::string lower(std::string text) {
  std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
  return text;
}

// Succeeds only when from_chars consumes the whole text, so "12abc" and "" are not numbers, while
// "1e3" reads as 1000.
std::optional<double> as_number(std::string_view text) {
  double value = 0;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (ec != std::errc() || end != text.data() + text.size() || text.empty()) return std::nullopt;
  return value;
}

// Strings give their raw characters rather than the quoted JSON text, so they line up with
// unquoted operands; numbers and other values use their JSON dump.
std::string text_form(const nlohmann::json& value) {
  if (value.is_string()) return value.get<std::string>();
  if (value.is_boolean()) return value.get<bool>() ? "true" : "false";
  return value.dump();
}

}  // namespace

// Only the first '=' splits column from condition, so later '=' characters belong to the value. A
// column not in the table rejects the filter before the condition is parsed.
std::optional<Filter> parse_change_filter(std::string_view text, const TableSpec& table) {
  const auto equals = text.find('=');
  if (equals == std::string_view::npos) return std::nullopt;
  const std::string_view column = text.substr(0, equals);
  if (!table.column(column)) return std::nullopt;
  auto parsed = parse_filter(column, text.substr(equals + 1));
  auto* filter = std::get_if<Filter>(&parsed);
  if (!filter) return std::nullopt;
  for (auto& operand : filter->operands) operand = unquote(operand);
  return *filter;
}

bool row_matches(const Filter& filter, const TableSpec& table, const nlohmann::json& row) {
  // A column missing from the row is treated the same as a JSON null.
  const nlohmann::json cell = row.contains(filter.column) ? row[filter.column] : nlohmann::json();
  if (filter.op == FilterOp::is) {
    const std::string& word = filter.operands.front();
    // Besides null and unknown, only a boolean cell can match, and it matches when it equals
    // whether the word is "true".
    if (word == "null" || word == "unknown") return cell.is_null();
    return cell.is_boolean() && cell.get<bool>() == (word == "true");
  }
  // Every other operator, neq included, fails on a null cell.
  if (cell.is_null()) return false;
  const ColumnSpec* column = table.column(filter.column);
  const bool fold_case = column && column->type == ColumnType::uuid;
  const std::string value = fold_case ? lower(text_form(cell)) : text_form(cell);

  const auto compare = [&](const std::string& raw_operand) {
    const std::string operand = fold_case ? lower(raw_operand) : raw_operand;
    const auto left = as_number(value), right = as_number(operand);
    // Numeric comparison only applies when both sides parse as numbers. Otherwise strings compare
    // bytewise, so "10" against "9" gives 1 numerically but -1 as text.
    if (left && right) return *left < *right ? -1 : (*left > *right ? 1 : 0);
    return value.compare(operand) < 0 ? -1 : (value == operand ? 0 : 1);
  };
  switch (filter.op) {
    case FilterOp::eq:
      return compare(filter.operands.front()) == 0;
    case FilterOp::neq:
      return compare(filter.operands.front()) != 0;
    case FilterOp::lt:
      return compare(filter.operands.front()) < 0;
    case FilterOp::lte:
      return compare(filter.operands.front()) <= 0;
    case FilterOp::gt:
      return compare(filter.operands.front()) > 0;
    case FilterOp::gte:
      return compare(filter.operands.front()) >= 0;
    case FilterOp::in:
      return std::any_of(filter.operands.begin(), filter.operands.end(),
                         [&](const std::string& operand) { return compare(operand) == 0; });
    case FilterOp::is:
      break;
  }
  return false;
}

}  // namespace hinova::server
