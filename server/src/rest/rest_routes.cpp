/*
 * Serves PostgREST-style table requests under "/rest/v1/<table>" from the local SQLite database.
 * `handle_rest` resolves the table and the caller's claims, then dispatches by method to select,
 * insert, update or delete. Each handler builds its WHERE from the caller's row scope plus the
 * query filters, encodes body cells through the row codec and answers with PostgREST error shapes.
 * Writes run through `write_rows`, which holds the database lock inside one transaction and
 * publishes the recorded row changes to the realtime hub after commit. Rows are read whole and
 * projected to the `select` columns only when the response is built.
 */
#include "rest/rest_routes.hpp"

#include <algorithm>
#include <boost/algorithm/string.hpp>
#include <set>

#include "http/request_identity.hpp"
#include "limits.hpp"
#include "rest/filter.hpp"
#include "rest/row_codec.hpp"
#include "rest/row_policy.hpp"
#include "util/client_json.hpp"
#include "util/clock.hpp"

namespace hinova::server {
namespace {

using boost::beast::http::status;
using Row = nlohmann::json;

constexpr std::string_view kPrefix = "/rest/v1/";
// Query parameters that shape the request; every other parameter is parsed as a column filter by
// `build_where`.
const std::set<std::string, std::less<>> kReservedParams = {"select", "order",       "limit",
                                                            "offset", "on_conflict", "columns"};

struct Preferences {
  bool representation = false;
  bool merge_duplicates = false;
  bool ignore_duplicates = false;
  bool count_exact = false;
};

// A missing header reads as empty, so every flag stays false. Items are matched exactly after
// trimming, and unknown ones are ignored.
Preferences read_preferences(const Request& request) {
  Preferences prefs;
  std::vector<std::string> items;
  const std::string header = header_value(request, "prefer");
  boost::split(items, header, boost::is_any_of(","));
  for (auto& item : items) {
    boost::trim(item);
    if (item == "return=representation") prefs.representation = true;
    if (item == "resolution=merge-duplicates") prefs.merge_duplicates = true;
    if (item == "resolution=ignore-duplicates") prefs.ignore_duplicates = true;
    if (item == "count=exact") prefs.count_exact = true;
  }
  return prefs;
}

Response error_response(const PgError& error) { return json_response(error.status, error.body()); }

// WHERE text and parameters: the caller's ownership scope, then every filter of the query.
struct WhereClause {
  std::string sql;
  std::vector<SqlValue> params;
};

// The scope comes first and filters are joined with AND, so filters can only narrow what the
// caller may see. "0" matches no row and "1" every row. For an owner with `?status=eq.open` the
// text is `"user_id" = ? AND "status" = ?`, with the user id and the encoded operand as parameters
// in that order.
PgResult<WhereClause> build_where(const TableSpec& table, const ParsedTarget& target, const Claims& claims) {
  WhereClause where;
  const RowScope scope = row_scope(claims);
  if (scope.kind == RowScope::Kind::nothing) {
    where.sql = "0";
  } else if (scope.kind == RowScope::Kind::owner) {
    where.sql = "\"user_id\" = ?";
    where.params.emplace_back(scope.user_id);
  } else {
    where.sql = "1";
  }
  for (const auto& [name, expression] : target.params) {
    // The first filter that fails to parse or names an unknown column ends the whole request with
    // its error.
    if (kReservedParams.count(name)) continue;
    auto filter = parse_filter(name, expression);
    if (auto* error = std::get_if<PgError>(&filter)) return *error;
    auto condition = filter_to_sql(table, std::get<Filter>(filter));
    if (auto* error = std::get_if<PgError>(&condition)) return *error;
    auto& sql = std::get<SqlCondition>(condition);
    where.sql += " AND " + sql.sql;
    for (auto& value : sql.params) where.params.push_back(std::move(value));
  }
  return where;
}

std::string all_columns(const TableSpec& table) {
  std::string list;
  for (const auto& column : table.columns) list += (list.empty() ? "" : ", ") + sql_identifier(column.name);
  return list;
}

// Reads the full row at the statement's current position (columns in table order from `first`).
Row read_row(const TableSpec& table, const Statement& statement, int first = 0) {
  Row row = Row::object();
  for (std::size_t i = 0; i < table.columns.size(); ++i) {
    row[table.columns[i].name] = decode_cell(table.columns[i], statement, first + static_cast<int>(i));
  }
  return row;
}

Row project(const TableSpec& table, const Row& row, const std::vector<std::size_t>& columns) {
  Row out = Row::object();
  // `row` holds every column because `read_row` fills them all, so any projected index finds its
  // value.
  for (std::size_t index : columns) out[table.columns[index].name] = row[table.columns[index].name];
  return out;
}

nlohmann::json project_all(const TableSpec& table, const std::vector<Row>& rows,
                           const std::vector<std::size_t>& columns) {
  nlohmann::json out = nlohmann::json::array();
  for (const auto& row : rows) out.push_back(project(table, row, columns));
  return out;
}

// A missing or non-string owner gives nullopt; the merge path then checks the old row against "".
std::optional<std::string> owner_of(const Row& row) {
  if (row.contains("user_id") && row["user_id"].is_string()) return row["user_id"].get<std::string>();
  return std::nullopt;
}

void bind_all(Statement& statement, const std::vector<SqlValue>& params, int first = 1) {
  for (std::size_t i = 0; i < params.size(); ++i) bind_sql_value(statement, first + static_cast<int>(i), params[i]);
}

PgError unknown_body_column(const TableSpec& table, std::string_view column) {
  return {status::bad_request, "PGRST204",
          "Could not find the '" + std::string(column) + "' column of '" + table.name + "' in the schema cache"};
}

PgError invalid_body() { return {status::bad_request, "PGRST102", "Empty or invalid json"}; }

// Encodes every cell of one body object; unknown columns and rejected values are errors.
using Cells = std::vector<std::pair<const ColumnSpec*, SqlValue>>;
// When a `columns` list is given, body keys outside it are skipped before the lookup, so they are
// neither checked nor written.
PgResult<Cells> encode_row(const TableSpec& table, const nlohmann::json& object,
                           const std::optional<std::set<std::string>>& allowed_columns) {
  Cells cells;
  for (const auto& [key, value] : object.items()) {
    if (allowed_columns && !allowed_columns->count(key)) continue;
    const ColumnSpec* column = table.column(key);
    if (!column) return unknown_body_column(table, key);
    auto encoded = encode_cell(*column, value);
    if (auto* error = std::get_if<PgError>(&encoded)) return *error;
    cells.emplace_back(column, std::get<SqlValue>(std::move(encoded)));
  }
  return cells;
}

// Called only right after the row at `rowid` was written in the same transaction, so the single
// step lands on it.
Row row_at(Database& db, const TableSpec& table, std::int64_t rowid) {
  auto statement =
      db.prepare("SELECT " + all_columns(table) + " FROM " + sql_identifier(table.sql_name) + " WHERE rowid = ?");
  statement.bind_int(1, rowid);
  statement.step();
  return read_row(table, statement);
}

// Writes `cells` into the row at `rowid`; an empty list writes nothing.
void update_cells(Database& db, const TableSpec& table, const Cells& cells, std::int64_t rowid) {
  // An UPDATE with no SET list would be invalid SQL.
  if (cells.empty()) return;
  std::string assignments;
  for (const auto& [column, value] : cells) {
    assignments += (assignments.empty() ? "" : ", ") + sql_identifier(column->name) + " = ?";
  }
  auto update = db.prepare("UPDATE " + sql_identifier(table.sql_name) + " SET " + assignments + " WHERE rowid = ?");
  int index = 1;
  for (const auto& [column, value] : cells) bind_sql_value(update, index++, value);
  update.bind_int(index, rowid);
  update.run();
}

// A unique violation is recognised by SQLite's message text; any other SQLite error is not treated
// as one.
bool is_unique_violation(const SqliteError& error) {
  return std::string_view(error.what()).find("UNIQUE constraint failed") != std::string_view::npos;
}

PgError duplicate_key(const TableSpec& table, const Row& row) {
  std::string names, values;
  for (const auto& key : table.key) {
    // For a composite key, user_id is left out of the message. A key of {id, user_id} shows only
    // `Key (id)=(...)`.
    if (key == "user_id" && table.key.size() > 1) continue;  // owner scoping is not part of the visible key
    names += (names.empty() ? "" : ", ") + key;
    values += (values.empty() ? "" : ", ") +
              (row.contains(key) && row[key].is_string() ? row[key].get<std::string>() : row.value(key, Row()).dump());
  }
  return {status::conflict, "23505", "duplicate key value violates unique constraint \"" + table.name + "_pkey\"",
          "Key (" + names + ")=(" + values + ") already exists."};
}

// The conflict target named by on_conflict must be the table's key (for id-keyed tables, `id`
// alone names the per-owner key too).
bool is_table_key(const TableSpec& table, const std::optional<std::string>& on_conflict) {
  // Without on_conflict, any upsert is taken to target the table key.
  if (!on_conflict) return true;
  std::vector<std::string> names;
  boost::split(names, *on_conflict, boost::is_any_of(","));
  for (auto& name : names) boost::trim_if(name, boost::is_any_of(" \""));
  std::sort(names.begin(), names.end());
  std::vector<std::string> key = table.key;
  std::sort(key.begin(), key.end());
  if (names == key) return true;
  // For a key {id, user_id}, `on_conflict="user_id","id"` trims to the same sorted list.
  // `on_conflict=id` fails that comparison but passes this two-column rule.
  return key.size() == 2 && names == std::vector<std::string>{"id"};
}

Response rows_response(status code, const Request& request, nlohmann::json rows, bool with_body) {
  // With the single-object Accept type, anything but exactly one row is refused with 406. This
  // check happens even when no body would be sent.
  const bool single = header_value(request, "accept").find("application/vnd.pgrst.object+json") != std::string::npos;
  if (single) {
    if (rows.size() != 1) {
      return error_response({status::not_acceptable, "PGRST116", "Cannot coerce the result to a single JSON object",
                             "The result contains " + std::to_string(rows.size()) + " rows"});
    }
    rows = rows.front();
  }
  // Without a body, 200 becomes 204 while 201 stays 201.
  if (!with_body) return empty_response(code == status::ok ? status::no_content : code);
  return json_response(code, rows);
}

// Runs `write` under the database lock in one transaction. When it returns an error answer,
// nothing it did is kept (the transaction rolls back); otherwise the transaction commits and
// the row changes it recorded go out to realtime subscribers, after the lock is released.
template <typename Write>
std::optional<Response> write_rows(BackendContext& context, const std::vector<RowChange>& changes, Write&& write) {
  {
    Database& db = *context.db;
    auto guard = db.lock();
    Transaction transaction(db);
    // Returning early skips `commit()`, so the transaction rolls back when it leaves scope. An
    // exception from `write` leaves the same way and publishes nothing.
    if (std::optional<Response> failed = write(db)) return failed;
    transaction.commit();
  }
  // `changes` is the same vector the lambda fills through its capture, so it holds the committed
  // changes. It is published outside the block, after the lock is released.
  context.hub.publish(changes);
  return std::nullopt;
}

Response select_rows(const Request& request, const ParsedTarget& target, const TableSpec& table, const Claims& claims,
                     Database& db) {
  auto columns = parse_select(table, target.param("select").value_or("*"));
  if (auto* error = std::get_if<PgError>(&columns)) return error_response(*error);
  auto where = build_where(table, target, claims);
  if (auto* error = std::get_if<PgError>(&where)) return error_response(*error);
  auto order = parse_order(table, target.param("order").value_or(""));
  if (auto* error = std::get_if<PgError>(&order)) return error_response(*error);
  const auto& clause = std::get<WhereClause>(where);

  // In SQLite, -1 means LIMIT with no upper bound.
  std::int64_t limit = -1, offset = 0;
  try {
    // `stoll` reads leading digits ("10abc" gives 10) and throws on text without a number or on
    // overflow, which is caught below.
    if (auto text = target.param("limit")) limit = std::stoll(*text);
    if (auto text = target.param("offset")) offset = std::stoll(*text);
  } catch (const std::exception&) {
    return error_response({status::bad_request, "PGRST100", "\"failed to parse limit or offset\" (line 1, column 1)"});
  }

  std::vector<Row> rows;
  std::int64_t total = 0;
  {
    auto guard = db.lock();
    const std::string& order_sql = std::get<std::string>(order);
    auto statement =
        db.prepare("SELECT " + all_columns(table) + " FROM " + sql_identifier(table.sql_name) + " WHERE " + clause.sql +
                   " ORDER BY " + (order_sql.empty() ? "rowid" : order_sql + ", rowid") + " LIMIT ? OFFSET ?");
    bind_all(statement, clause.params);
    statement.bind_int(static_cast<int>(clause.params.size()) + 1, limit);
    // A negative offset is bound as 0, but the Content-Range below still uses the value as given.
    statement.bind_int(static_cast<int>(clause.params.size()) + 2, std::max<std::int64_t>(offset, 0));
    while (statement.step()) rows.push_back(read_row(table, statement));
    // The count runs under the same lock with the same WHERE but without LIMIT and OFFSET, so it
    // is the full match count.
    if (read_preferences(request).count_exact) {
      auto count = db.prepare("SELECT count(*) FROM " + sql_identifier(table.sql_name) + " WHERE " + clause.sql);
      bind_all(count, clause.params);
      count.step();
      total = count.column_int(0);
    }
  }

  Response response = rows_response(status::ok, request, project_all(table, rows, std::get<0>(columns)), true);
  const std::string range =
      rows.empty() ? "*" : std::to_string(offset) + "-" + std::to_string(offset + rows.size() - 1);
  response.set("Content-Range", range + "/" + (read_preferences(request).count_exact ? std::to_string(total) : "*"));
  // HEAD keeps the status and headers of a GET and drops only the body.
  if (request.method() == http::verb::head) response.body().clear();
  return response;
}

Response insert_rows(const Request& request, const ParsedTarget& target, const TableSpec& table, const Claims& claims,
                     BackendContext& context) {
  const auto body = parse_client_json(request.body());
  if (body.is_discarded() || (!body.is_object() && !body.is_array())) return error_response(invalid_body());
  // A single object is wrapped into an array of one, so the loop below handles both forms.
  const nlohmann::json objects = body.is_array() ? body : nlohmann::json::array({body});
  // Checked before any write, so an oversized batch changes nothing.
  if (objects.size() > limits::kMaxRowsPerWrite) {
    return error_response({status::payload_too_large, "PGRST102", "Too many rows in one request"});
  }
  auto projection = parse_select(table, target.param("select").value_or("*"));
  if (auto* error = std::get_if<PgError>(&projection)) return error_response(*error);

  const Preferences prefs = read_preferences(request);
  const bool upsert = prefs.merge_duplicates || prefs.ignore_duplicates;
  const auto on_conflict = target.param("on_conflict");
  // An upsert whose on_conflict names something other than the key is refused before the
  // transaction starts.
  if (upsert && !is_table_key(table, on_conflict)) {
    // PostgreSQL's own wording, so a client sees the same error here as from a hosted project.
    return error_response({status::bad_request, "42P10",
                           "there is no unique or exclusion constraint matching the ON CONFLICT specification"});
  }
  std::optional<std::set<std::string>> allowed_columns;
  // Names are trimmed of spaces and quotes. One unknown name refuses the whole request, even if
  // the body never uses it.
  if (auto columns = target.param("columns")) {
    std::vector<std::string> names;
    boost::split(names, *columns, boost::is_any_of(","));
    allowed_columns.emplace();
    for (auto& name : names) {
      boost::trim_if(name, boost::is_any_of(" \""));
      if (!table.column(name)) return error_response(unknown_body_column(table, name));
      allowed_columns->insert(name);
    }
  }

  std::vector<RowChange> changes;
  std::vector<Row> written;
  const std::string now = iso_now();
  // The lambda fills `changes` and `written` by reference. Any error it returns rolls back every
  // row written earlier in the same request.
  auto failed = write_rows(context, changes, [&](Database& db) -> std::optional<Response> {
    for (const auto& object : objects) {
      if (!object.is_object()) return error_response(invalid_body());
      auto encoded = encode_row(table, object, allowed_columns);
      if (auto* error = std::get_if<PgError>(&encoded)) return error_response(*error);
      const Cells& cells = std::get<Cells>(encoded);

      // The complete row an insert would create: body cells, defaults elsewhere.
      std::vector<SqlValue> full(table.columns.size());
      for (std::size_t i = 0; i < table.columns.size(); ++i) full[i] = default_cell(table.columns[i]);
      for (const auto& [column, value] : cells) full[table.column_index(column->name)] = value;
      const auto& owner_cell = full[table.column_index("user_id")];
      const std::optional<std::string> owner = std::holds_alternative<std::string>(owner_cell)
                                                   ? std::optional(std::get<std::string>(owner_cell))
                                                   : std::nullopt;
      // The ownership policy is checked before the not-null check, so a denied row reports the
      // policy error first.
      if (auto denied = check_new_row(claims, table, owner)) return error_response(*denied);
      for (std::size_t i = 0; i < table.columns.size(); ++i) {
        // A monostate cell means no value, whether the body omitted it or sent null.
        if (table.columns[i].required && std::holds_alternative<std::monostate>(full[i])) {
          return error_response({status::bad_request, "23502",
                                 "null value in column \"" + table.columns[i].name + "\" of relation \"" + table.name +
                                     "\" violates not-null constraint"});
        }
      }

      // The key is matched on the full row's values, including defaults, so an upsert without a
      // key field looks up the default key.
      std::string key_sql;
      std::vector<SqlValue> key_params;
      for (const auto& key : table.key) {
        key_sql += (key_sql.empty() ? "" : " AND ") + sql_identifier(key) + " = ?";
        key_params.push_back(full[table.column_index(key)]);
      }
      auto find = db.prepare("SELECT rowid, " + all_columns(table) + " FROM " + sql_identifier(table.sql_name) +
                             " WHERE " + key_sql);
      bind_all(find, key_params);
      if (find.step()) {
        const std::int64_t rowid = find.column_int(0);
        const Row old_row = read_row(table, find, 1);
        // Without an upsert preference, an existing key answers 409 with the existing row's key
        // values.
        if (!upsert) return error_response(duplicate_key(table, old_row));
        // ignore-duplicates skips the row entirely: it is neither returned nor published.
        if (prefs.ignore_duplicates) continue;
        if (auto denied = check_existing_row(claims, table, owner_of(old_row).value_or(""))) {
          return error_response(*denied);
        }
        // Only the body's cells are written to the existing row. Defaults from `full` do not
        // overwrite stored values.
        update_cells(db, table, cells, rowid);
        Row new_row = row_at(db, table, rowid);
        written.push_back(new_row);
        changes.push_back({&table, "UPDATE", std::move(new_row), old_row, now});
      } else {
        std::string placeholders;
        for (std::size_t i = 0; i < table.columns.size(); ++i) placeholders += i ? ", ?" : "?";
        auto insert = db.prepare("INSERT INTO " + sql_identifier(table.sql_name) + " (" + all_columns(table) +
                                 ") VALUES (" + placeholders + ") RETURNING rowid");
        bind_all(insert, full);
        insert.step();
        const std::int64_t rowid = insert.column_int(0);
        insert.run();
        // The row is read back so the response and the realtime record carry what was actually
        // stored.
        Row new_row = row_at(db, table, rowid);
        written.push_back(new_row);
        changes.push_back({&table, "INSERT", std::move(new_row), Row::object(), now});
      }
    }
    return std::nullopt;
  });
  if (failed) return std::move(*failed);
  // The status is 201; without return=representation `rows_response` sends an empty 201.
  return rows_response(status::created, request, project_all(table, written, std::get<0>(projection)),
                       prefs.representation);
}

Response update_rows(const Request& request, const ParsedTarget& target, const TableSpec& table, const Claims& claims,
                     BackendContext& context) {
  const auto body = parse_client_json(request.body());
  // PATCH takes exactly one object, applied to every matching row.
  if (body.is_discarded() || !body.is_object()) return error_response(invalid_body());
  auto encoded = encode_row(table, body, std::nullopt);
  if (auto* error = std::get_if<PgError>(&encoded)) return error_response(*error);
  const Cells& cells = std::get<Cells>(encoded);
  auto projection = parse_select(table, target.param("select").value_or("*"));
  if (auto* error = std::get_if<PgError>(&projection)) return error_response(*error);
  auto where = build_where(table, target, claims);
  if (auto* error = std::get_if<PgError>(&where)) return error_response(*error);
  const auto& clause = std::get<WhereClause>(where);
  const Preferences prefs = read_preferences(request);

  // A body that moves rows to another user_id must pass the new-row policy for that owner before
  // anything is written. A JSON null owner is checked as nullopt.
  for (const auto& [column, value] : cells) {
    if (column->name != "user_id") continue;
    const auto* owner = std::get_if<std::string>(&value);
    if (auto denied = check_new_row(claims, table, owner ? std::optional(*owner) : std::nullopt)) {
      return error_response(*denied);
    }
  }

  std::vector<RowChange> changes;
  std::vector<Row> written;
  const std::string now = iso_now();
  auto failed = write_rows(context, changes, [&](Database& db) -> std::optional<Response> {
    // Matches are read in full first, so the UPDATEs run only after the SELECT has finished
    // stepping.
    std::vector<std::pair<std::int64_t, Row>> matched;
    auto select = db.prepare("SELECT rowid, " + all_columns(table) + " FROM " + sql_identifier(table.sql_name) +
                             " WHERE " + clause.sql + " ORDER BY rowid");
    bind_all(select, clause.params);
    while (select.step()) matched.emplace_back(select.column_int(0), read_row(table, select, 1));
    // An empty body writes nothing and publishes nothing, but still answers 200 or 204 with no
    // rows.
    if (cells.empty()) matched.clear();  // an empty body changes nothing

    for (auto& [rowid, old_row] : matched) {
      try {
        update_cells(db, table, cells, rowid);
      } catch (const SqliteError& error) {
        // Other SQLite errors propagate out of `write_rows` and nothing is committed.
        if (!is_unique_violation(error)) throw;
        Row clash = old_row;
        // The old row overlaid with the body shows the key values the update tried to write.
        for (const auto& [key, value] : body.items()) clash[key] = value;
        return error_response(duplicate_key(table, clash));
      }
      Row new_row = row_at(db, table, rowid);
      written.push_back(new_row);
      changes.push_back({&table, "UPDATE", std::move(new_row), std::move(old_row), now});
    }
    return std::nullopt;
  });
  if (failed) return std::move(*failed);
  return rows_response(status::ok, request, project_all(table, written, std::get<0>(projection)), prefs.representation);
}

Response delete_rows(const Request& request, const ParsedTarget& target, const TableSpec& table, const Claims& claims,
                     BackendContext& context) {
  auto projection = parse_select(table, target.param("select").value_or("*"));
  if (auto* error = std::get_if<PgError>(&projection)) return error_response(*error);
  auto where = build_where(table, target, claims);
  if (auto* error = std::get_if<PgError>(&where)) return error_response(*error);
  const auto& clause = std::get<WhereClause>(where);

  std::vector<RowChange> changes;
  std::vector<Row> removed;
  const std::string now = iso_now();
  (void)write_rows(context, changes, [&](Database& db) -> std::optional<Response> {
    // RETURNING yields each deleted row both for the response and as the old record sent to
    // realtime.
    auto statement = db.prepare("DELETE FROM " + sql_identifier(table.sql_name) + " WHERE " + clause.sql +
                                " RETURNING " + all_columns(table));
    bind_all(statement, clause.params);
    while (statement.step()) {
      removed.push_back(read_row(table, statement));
      changes.push_back({&table, "DELETE", Row::object(), removed.back(), now});
    }
    return std::nullopt;
  });
  return rows_response(status::ok, request, project_all(table, removed, std::get<0>(projection)),
                       read_preferences(request).representation);
}

}  // namespace

// An "expired" error becomes PGRST303 "JWT expired"; any other becomes PGRST301 with the error's
// own message. The WWW-Authenticate header uses the Bearer invalid_token form.
Response rest_token_refusal(const Error& error) {
  const bool expired = error.code == "expired";
  Response response =
      error_response({status::unauthorized, expired ? "PGRST303" : "PGRST301", expired ? "JWT expired" : error.message});
  response.set(http::field::www_authenticate, std::string("Bearer error=\"invalid_token\", error_description=\"") +
                                                  (expired ? "JWT expired" : "invalid token") + "\"");
  return response;
}

Response handle_rest(const Request& request, const ParsedTarget& target, BackendContext& context) {
  // The table name is the rest of the path after "/rest/v1/"; an unknown name answers PGRST205
  // before any token check.
  const std::string name = target.path.substr(kPrefix.size());
  const TableSpec* table = find_table(name);
  if (!table) {
    return error_response(
        {status::not_found, "PGRST205", "Could not find the table 'public." + name + "' in the schema cache"});
  }
  // Claims are resolved before the method switch, so a bad token gets 401 even for a method that
  // would be refused.
  auto claims = caller_claims(request, target, context.jwt);
  if (!claims) return rest_token_refusal(claims.error());
  switch (request.method()) {
    case http::verb::get:
    case http::verb::head:
      // Reads take the database directly and lock only around their own statements. Writes need
      // the whole context so they can publish to the hub.
      return select_rows(request, target, *table, claims.value(), *context.db);
    case http::verb::post:
      return insert_rows(request, target, *table, claims.value(), context);
    case http::verb::patch:
      return update_rows(request, target, *table, claims.value(), context);
    case http::verb::delete_:
      return delete_rows(request, target, *table, claims.value(), context);
    default:
      return error_response({status::method_not_allowed, "PGRST117", "Unsupported HTTP method"});
  }
}

}  // namespace hinova::server
