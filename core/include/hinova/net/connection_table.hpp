#pragma once
// The open connections of one server, kept so that idle clients cannot hold every slot.
//
// Each accepted connection is admitted into a Slot. While a connection waits for a request (a
// fresh one before its first, a keep-alive one between two) its slot is idle; while a request
// is read or answered it is busy. When every slot is taken, the slot idle the longest is freed
// at once and its connection told to close, and the newcomer takes its place; only when every
// connection is busy is the newcomer refused. So sockets that connect and say nothing delay a
// real client by nothing, and busy clients are bounded by their servers' deadlines.
//
// Thread-safety: every member of the table and of a Slot may be called from any thread. The
// close function runs on the admitting thread with no lock held; it must only post the close
// to the connection's own executor.

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>

namespace hinova::net {

class ConnectionTable : public std::enable_shared_from_this<ConnectionTable> {
 public:
  class Slot;

  static std::shared_ptr<ConnectionTable> create(std::size_t capacity);

  // A slot for a new connection, idle until marked busy; nullptr when every slot is busy.
  std::unique_ptr<Slot> admit();
  std::size_t size() const;

 private:
  struct Entry {
    bool idle = true;
    std::chrono::steady_clock::time_point idle_since;
    std::function<void()> close;
  };

  explicit ConnectionTable(std::size_t capacity) : capacity_(capacity) {}
  void set_idle(std::uint64_t id, bool idle);
  // Stores the close function; false when the slot was already taken away.
  bool set_close(std::uint64_t id, std::function<void()> close);
  void release(std::uint64_t id);

  const std::size_t capacity_;
  mutable std::mutex mutex_;
  std::map<std::uint64_t, Entry> entries_;  // guarded by mutex_
  std::uint64_t next_id_ = 0;               // guarded by mutex_
};

// One admitted connection. Destroying it frees the slot (unless it was taken away already).
class ConnectionTable::Slot {
 public:
  ~Slot() { table_->release(id_); }
  Slot(const Slot&) = delete;
  Slot& operator=(const Slot&) = delete;

  // How to close the connection when its slot is taken away; called at once when that already
  // happened before the connection could say how.
  void on_evict(std::function<void()> close) {
    if (!table_->set_close(id_, close)) close();
  }
  void idle() { table_->set_idle(id_, true); }
  void busy() { table_->set_idle(id_, false); }

 private:
  friend class ConnectionTable;
  Slot(std::shared_ptr<ConnectionTable> table, std::uint64_t id) : table_(std::move(table)), id_(id) {}
  std::shared_ptr<ConnectionTable> table_;
  std::uint64_t id_;
};

}  // namespace hinova::net
