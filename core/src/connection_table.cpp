/*
 * Keeps one Entry per admitted connection, keyed by an id that only rises, so a Slot released
 * after its eviction cannot touch the newcomer that took its place. admit picks the victim under
 * the lock but calls the victim's close function only after the lock is released.
 */
#include "hinova/net/connection_table.hpp"

namespace hinova::net {

std::shared_ptr<ConnectionTable> ConnectionTable::create(std::size_t capacity) {
  return std::shared_ptr<ConnectionTable>(new ConnectionTable(capacity));
}

std::unique_ptr<ConnectionTable::Slot> ConnectionTable::admit() {
  std::function<void()> close_victim;
  std::uint64_t id = 0;
  {
    std::lock_guard lock(mutex_);
    if (entries_.size() >= capacity_) {
      auto victim = entries_.end();
      for (auto it = entries_.begin(); it != entries_.end(); ++it) {
        // Strict less-than keeps the first of equal times, and the map is ordered by id, so a tie
        // goes to the earliest admission.
        if (it->second.idle && (victim == entries_.end() || it->second.idle_since < victim->second.idle_since)) {
          victim = it;
        }
      }
      if (victim == entries_.end()) return nullptr;
      close_victim = std::move(victim->second.close);
      entries_.erase(victim);
    }
    id = ++next_id_;
    // A newcomer starts idle from now, so one that never sends a request can be evicted like any
    // other.
    entries_[id] = Entry{true, std::chrono::steady_clock::now(), {}};
  }
  if (close_victim) close_victim();
  return std::unique_ptr<Slot>(new Slot(shared_from_this(), id));
}

std::size_t ConnectionTable::size() const {
  std::lock_guard lock(mutex_);
  return entries_.size();
}

void ConnectionTable::set_idle(std::uint64_t id, bool idle) {
  std::lock_guard lock(mutex_);
  const auto it = entries_.find(id);
  // Repeated idle() calls return here, so idle_since marks the start of the idle stretch, not the
  // latest call.
  if (it == entries_.end() || it->second.idle == idle) return;
  it->second.idle = idle;
  if (idle) it->second.idle_since = std::chrono::steady_clock::now();
}

bool ConnectionTable::set_close(std::uint64_t id, std::function<void()> close) {
  std::lock_guard lock(mutex_);
  const auto it = entries_.find(id);
  if (it == entries_.end()) return false;
  it->second.close = std::move(close);
  return true;
}

void ConnectionTable::release(std::uint64_t id) {
  std::lock_guard lock(mutex_);
  entries_.erase(id);
}

}  // namespace hinova::net
