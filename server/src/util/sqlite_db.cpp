/*
 * Thin RAII wrappers over SQLite. Statement prepares, binds and steps one query and finalizes it
 * on destruction, and Database owns a connection opened in WAL mode with a busy timeout.
 * Transaction issues BEGIN IMMEDIATE and rolls back in its destructor unless commit ran. SQLite
 * failures become a SqliteError carrying the connection's last message, while open reports its
 * failures as a Result.
 */
#include "util/sqlite_db.hpp"

namespace hinova::server {
namespace {

// Marked noreturn so that step can end after its final fail without a return value.
[[noreturn]] void fail(sqlite3* db, std::string_view what) {
  throw SqliteError(std::string(what) + ": " + sqlite3_errmsg(db));
}

}  // namespace

Statement::Statement(sqlite3* db, std::string_view sql) : db_(db) {
  // Passing the size means sql need not be NUL-terminated.
  if (sqlite3_prepare_v2(db, sql.data(), static_cast<int>(sql.size()), &stmt_, nullptr) != SQLITE_OK) {
    fail(db, "preparar consulta");
  }
}

Statement::~Statement() { sqlite3_finalize(stmt_); }

Statement& Statement::bind_null(int index) {
  if (sqlite3_bind_null(stmt_, index) != SQLITE_OK) fail(db_, "vincular parâmetro");
  return *this;
}

Statement& Statement::bind_int(int index, std::int64_t value) {
  if (sqlite3_bind_int64(stmt_, index, value) != SQLITE_OK) fail(db_, "vincular parâmetro");
  return *this;
}

Statement& Statement::bind_double(int index, double value) {
  if (sqlite3_bind_double(stmt_, index, value) != SQLITE_OK) fail(db_, "vincular parâmetro");
  return *this;
}

Statement& Statement::bind_text(int index, std::string_view value) {
  // SQLITE_TRANSIENT makes SQLite copy the text, so the view may end before step runs; each bind
  // returns *this for chaining.
  if (sqlite3_bind_text(stmt_, index, value.data(), static_cast<int>(value.size()), SQLITE_TRANSIENT) != SQLITE_OK) {
    fail(db_, "vincular parâmetro");
  }
  return *this;
}

Statement& Statement::bind_optional_text(int index, const std::optional<std::string>& value) {
  return value ? bind_text(index, *value) : bind_null(index);
}

// true for a row and false when done; any other code throws, so callers loop while step() is true.
bool Statement::step() {
  const int rc = sqlite3_step(stmt_);
  if (rc == SQLITE_ROW) return true;
  if (rc == SQLITE_DONE) return false;
  fail(db_, "executar consulta");
}

int Statement::column_count() const { return sqlite3_column_count(stmt_); }
std::string Statement::column_name(int index) const { return sqlite3_column_name(stmt_, index); }
bool Statement::is_null(int index) const { return sqlite3_column_type(stmt_, index) == SQLITE_NULL; }
int Statement::column_type(int index) const { return sqlite3_column_type(stmt_, index); }
std::int64_t Statement::column_int(int index) const { return sqlite3_column_int64(stmt_, index); }
double Statement::column_double(int index) const { return sqlite3_column_double(stmt_, index); }

std::string Statement::column_text(int index) const {
  const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt_, index));
  // The byte count keeps embedded NULs; a NULL column gives an empty string, so
  // column_optional_text is needed to tell the two apart.
  return text ? std::string(text, static_cast<std::size_t>(sqlite3_column_bytes(stmt_, index))) : std::string();
}

std::optional<std::string> Statement::column_optional_text(int index) const {
  if (is_null(index)) return std::nullopt;
  return column_text(index);
}

Result<std::unique_ptr<Database>> Database::open(const std::filesystem::path& file) {
  sqlite3* db = nullptr;
  // With SQLITE_OPEN_NOMUTEX the connection does no locking of its own, so callers serialize
  // access through db.lock().
  if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX, nullptr) !=
      SQLITE_OK) {
    // open_v2 can return a handle even on failure, and that handle must still be closed; a null
    // handle means allocation failed.
    std::string message = db ? sqlite3_errmsg(db) : "sem memória";
    sqlite3_close(db);
    return Error::make("io", "Não foi possível abrir o banco de dados " + file.string() + ": " + message);
  }
  std::unique_ptr<Database> database(new Database(db));
  try {
    // foreign_keys is off by default on each connection, and busy_timeout makes lock waits last up
    // to 5000 ms before failing.
    database->exec(
        "PRAGMA journal_mode=WAL; PRAGMA synchronous=NORMAL; PRAGMA foreign_keys=ON; "
        "PRAGMA busy_timeout=5000;");
  } catch (const SqliteError& e) {
    return Error::make("io", std::string("Não foi possível preparar o banco de dados: ") + e.what());
  }
  return database;
}

Database::~Database() { sqlite3_close(db_); }

void Database::exec(std::string_view sql) {
  char* message = nullptr;
  // sqlite3_exec needs a NUL-terminated string, hence the copy; it runs every statement in the
  // text.
  if (sqlite3_exec(db_, std::string(sql).c_str(), nullptr, nullptr, &message) != SQLITE_OK) {
    std::string text = message ? message : "erro desconhecido";
    sqlite3_free(message);
    throw SqliteError(text);
  }
}

// IMMEDIATE takes the write lock at BEGIN, so a busy database fails here rather than partway
// through the writes.
Transaction::Transaction(Database& db) : db_(db) { db_.exec("BEGIN IMMEDIATE"); }

Transaction::~Transaction() {
  if (!done_) {
    try {
      // A destructor must not throw, so rollback errors are swallowed.
      db_.exec("ROLLBACK");
    } catch (const SqliteError&) {
      // A failed rollback leaves SQLite to undo the transaction when the connection next writes.
    }
  }
}

void Transaction::commit() {
  db_.exec("COMMIT");
  // done_ is set only after COMMIT succeeds; if COMMIT throws, the destructor still attempts a
  // ROLLBACK.
  done_ = true;
}

}  // namespace hinova::server
