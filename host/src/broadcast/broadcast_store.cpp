#include "broadcast/broadcast_store.hpp"

#include <utility>

namespace hinova::host::broadcast {

std::uint64_t BroadcastStore::publish(std::string text) {
  // The previous text is destroyed after the lock is released: freeing a large string is work
  // the server thread should not wait behind.
  std::string previous;
  std::lock_guard lock(mutex_);
  previous = std::exchange(state_.text, std::move(text));
  return ++state_.version;
}

StateSnapshot BroadcastStore::snapshot() const {
  std::lock_guard lock(mutex_);
  return state_;
}

}  // namespace hinova::host::broadcast
