#pragma once
// Appends window lifecycle events to a file as JSON lines, with the wall-clock time in
// milliseconds: {"t":1765700000123,"window":"main","event":"shown"}. Used by the end-to-end tests
// and the start-up measurement, which also reads the start-up steps logged here (shell ready,
// web processes spawned, page loads, bundle files served, and the page's own timings); off unless
// a path is given. UI thread only.

#include <cstdint>
#include <fstream>
#include <optional>
#include <string>
#include <string_view>

namespace hinova::host::shell::gtk {

class EventLog {
 public:
  explicit EventLog(const std::optional<std::string>& path);
  bool enabled() const { return out_.is_open(); }
  void record(std::string_view window_label, std::string_view event);
  // An event that happened at `epoch_ms` (a time the page measured itself).
  void record_at(std::string_view window_label, std::string_view event, std::int64_t epoch_ms);

 private:
  std::ofstream out_;
};

}  // namespace hinova::host::shell::gtk
