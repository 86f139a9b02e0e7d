#pragma once
// The `filter` of a postgres_changes binding ("user_id=eq.<uuid>") and its test against a row.
// Values compare with the column's text form; uuid columns compare ignoring case. Operators:
// eq, neq, lt, lte, gt, gte (numerically when both sides are numbers), in.(a,b), is.null.
// A quoted operand ("a,b") loses its quotes and backslash escapes. Pure functions.

#include <nlohmann/json.hpp>
#include <optional>
#include <string_view>

#include "rest/filter.hpp"

namespace hinova::server {

// nullopt when the text is not a single `column=op.value` condition on a column of `table`.
std::optional<Filter> parse_change_filter(std::string_view text, const TableSpec& table);
bool row_matches(const Filter& filter, const TableSpec& table, const nlohmann::json& row);

}  // namespace hinova::server
