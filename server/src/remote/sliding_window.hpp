#pragma once
// Counts events within a sliding period: take() succeeds while fewer than `limit` events were
// taken during the last `period`. Time is a parameter, so callers test it with a fake clock.
// Not thread-safe: its owner locks.

#include <chrono>
#include <cstddef>
#include <deque>

namespace hinova::server {

using SteadyTime = std::chrono::steady_clock::time_point;

class SlidingWindow {
 public:
  SlidingWindow(std::size_t limit, std::chrono::steady_clock::duration period) : limit_(limit), period_(period) {}

  // Records an event at `now` when the window has room; false (and nothing recorded) otherwise.
  bool take(SteadyTime now) {
    forget_before(now);
    if (events_.size() >= limit_) return false;
    events_.push_back(now);
    return true;
  }
  // Records an event whether or not there was room; answers how many the window now holds.
  std::size_t record(SteadyTime now) {
    forget_before(now);
    events_.push_back(now);
    return events_.size();
  }
  bool empty(SteadyTime now) {
    forget_before(now);
    return events_.empty();
  }

 private:
  void forget_before(SteadyTime now) {
    while (!events_.empty() && now - events_.front() >= period_) events_.pop_front();
  }

  std::size_t limit_;
  std::chrono::steady_clock::duration period_;
  std::deque<SteadyTime> events_;
};

}  // namespace hinova::server
