#pragma once
// Counts open connections against limits::kMaxConnections. A slot is held for the life of an
// HTTP session and handed on to the WebSocket session that replaces it. Thread-safe.

#include <atomic>
#include <cstddef>
#include <memory>

namespace hinova::server {

class ConnectionSlot {
 public:
  // nullptr when `counter` already holds `limit` slots.
  static std::unique_ptr<ConnectionSlot> acquire(const std::shared_ptr<std::atomic<std::size_t>>& counter,
                                                 std::size_t limit) {
    if (counter->fetch_add(1) >= limit) {
      counter->fetch_sub(1);
      return nullptr;
    }
    return std::unique_ptr<ConnectionSlot>(new ConnectionSlot(counter));
  }
  ~ConnectionSlot() { counter_->fetch_sub(1); }
  ConnectionSlot(const ConnectionSlot&) = delete;
  ConnectionSlot& operator=(const ConnectionSlot&) = delete;

 private:
  explicit ConnectionSlot(std::shared_ptr<std::atomic<std::size_t>> counter) : counter_(std::move(counter)) {}
  std::shared_ptr<std::atomic<std::size_t>> counter_;
};

}  // namespace hinova::server
