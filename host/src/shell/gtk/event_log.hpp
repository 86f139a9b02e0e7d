#pragma once
// Appends window lifecycle events to a file as JSON lines, with the wall-clock time in
// milliseconds: {"t":1765700000123,"window":"main","event":"shown"}. Used by the end-to-end tests
// and the start-up measurement; off unless a path is given. UI thread only.

#include <fstream>
#include <optional>
#include <string>
#include <string_view>

namespace hinova::host::shell::gtk {

class EventLog {
 public:
  explicit EventLog(const std::optional<std::string>& path);
  void record(std::string_view window_label, std::string_view event);

 private:
  std::ofstream out_;
};

}  // namespace hinova::host::shell::gtk
