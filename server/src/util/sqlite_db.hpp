#pragma once
// A thin SQLite layer: one connection in WAL mode, one mutex in front of it, and statements
// that bind every value as a parameter (no caller text is ever spliced into SQL).
//
// Thread-safety: a Database may be shared by all server threads, but every use of it (and of a
// Statement prepared from it) must happen while holding the guard returned by lock().
// Failures: open() reports an Error value; a failing statement throws SqliteError, which the
// HTTP edge turns into a 500 answer, because at that point the disk or file is broken and no
// request can be answered sensibly.

#include <sqlite3.h>

#include <cstdint>
#include <filesystem>
#include <hinova/result.hpp>
#include <memory>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace hinova::server {

class SqliteError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class Statement {
 public:
  Statement(sqlite3* db, std::string_view sql);
  ~Statement();
  Statement(const Statement&) = delete;
  Statement& operator=(const Statement&) = delete;

  // Parameters are numbered from 1, as in SQLite.
  Statement& bind_null(int index);
  Statement& bind_int(int index, std::int64_t value);
  Statement& bind_double(int index, double value);
  Statement& bind_text(int index, std::string_view value);
  Statement& bind_optional_text(int index, const std::optional<std::string>& value);

  // Advances to the next row; false once the statement is done.
  bool step();
  void run() {
    while (step()) {
    }
  }

  int column_count() const;
  std::string column_name(int index) const;
  bool is_null(int index) const;
  int column_type(int index) const;
  std::int64_t column_int(int index) const;
  double column_double(int index) const;
  std::string column_text(int index) const;
  std::optional<std::string> column_optional_text(int index) const;

 private:
  sqlite3* db_;
  sqlite3_stmt* stmt_ = nullptr;
};

class Database {
 public:
  static Result<std::unique_ptr<Database>> open(const std::filesystem::path& file);
  ~Database();
  Database(const Database&) = delete;
  Database& operator=(const Database&) = delete;

  [[nodiscard]] std::unique_lock<std::mutex> lock() { return std::unique_lock(mutex_); }
  void exec(std::string_view sql);
  Statement prepare(std::string_view sql) { return Statement(db_, sql); }
  int changes() const { return sqlite3_changes(db_); }

 private:
  explicit Database(sqlite3* db) : db_(db) {}
  sqlite3* db_;
  std::mutex mutex_;
};

// Rolls back unless commit() was called, so an early return or an exception leaves no half write.
class Transaction {
 public:
  explicit Transaction(Database& db);
  ~Transaction();
  void commit();

 private:
  Database& db_;
  bool done_ = false;
};

}  // namespace hinova::server
