#pragma once
// The broadcast state of the process: the last state text the control window published and how
// many states have been published since start. It is the only host state shared between the
// command workers (which publish) and the broadcast server thread (which reads).
//
// Thread-safe: one mutex guards both fields together, so a reader never sees a new text with an
// old version or the reverse. The lock is held only to copy or replace them, never during I/O.

#include <cstdint>
#include <mutex>
#include <string>

namespace hinova::host::broadcast {

struct StateSnapshot {
  std::uint64_t version = 0;
  std::string text;
};

class BroadcastStore {
 public:
  // Replaces the text and adds one to the version; returns the new version.
  std::uint64_t publish(std::string text);

  // A copy of both fields taken under the lock.
  StateSnapshot snapshot() const;

 private:
  mutable std::mutex mutex_;
  StateSnapshot state_;  // guarded by mutex_
};

}  // namespace hinova::host::broadcast
