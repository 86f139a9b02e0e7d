#pragma once
// When a page's web process dies (a crash, or the system killed it for memory), the window loads
// its page again so an operator never faces a dead control window mid-service. A page that dies
// again at once would spin the machine, so one window reloads at most once per kMinInterval;
// after that the window stays as it is until the interval has passed. One gate per window; not
// thread-safe (the UI thread owns it).

#include <chrono>
#include <optional>

namespace hinova::host::shell {

class CrashReloadGate {
 public:
  using Clock = std::chrono::steady_clock;
  static constexpr std::chrono::seconds kMinInterval{10};

  // True when a reload may happen at `now`; it then counts as done.
  bool allow(Clock::time_point now) {
    if (last_ && now - *last_ < kMinInterval) return false;
    last_ = now;
    return true;
  }

 private:
  std::optional<Clock::time_point> last_;
};

}  // namespace hinova::host::shell
