#pragma once
// PostgREST query parameters: horizontal filters (`col=op.value`), the `select` projection and
// `order`, parsed against a table of the catalog and turned into SQL text that only holds
// catalog identifiers and '?' placeholders; every operand travels as a bound value.
//
// Operators: eq, neq, lt, lte, gt, gte, in.(a,b,"c,d"), is.null|true|false. The text after the
// operator is taken literally (the client does not quote `eq` operands).

#include <string>
#include <string_view>
#include <vector>

#include "rest/pg_error.hpp"
#include "rest/row_codec.hpp"
#include "rest/table_catalog.hpp"

namespace hinova::server {

enum class FilterOp { eq, neq, lt, lte, gt, gte, in, is };

struct Filter {
  std::string column;
  FilterOp op;
  std::vector<std::string> operands;  // one, except for `in`
};

struct SqlCondition {
  std::string sql;  // e.g. "\"id\" = ?"
  std::vector<SqlValue> params;
};

PgResult<Filter> parse_filter(std::string_view column, std::string_view expression);
PgResult<SqlCondition> filter_to_sql(const TableSpec& table, const Filter& filter);
// Column indexes of the projection; "*" or empty is every column in table order.
PgResult<std::vector<std::size_t>> parse_select(const TableSpec& table, std::string_view select);
// ORDER BY text for `order=a.desc,b` (empty for no order: rows come in insertion order).
PgResult<std::string> parse_order(const TableSpec& table, std::string_view order);

PgError unknown_column(const TableSpec& table, std::string_view column);

}  // namespace hinova::server
