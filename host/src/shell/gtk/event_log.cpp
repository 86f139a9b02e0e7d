#include "shell/gtk/event_log.hpp"

#include <chrono>
#include <nlohmann/json.hpp>

namespace hinova::host::shell::gtk {

EventLog::EventLog(const std::optional<std::string>& path) {
  if (path) out_.open(*path, std::ios::app);
}

void EventLog::record(std::string_view window_label, std::string_view event) {
  if (!out_.is_open()) return;
  const auto now = std::chrono::duration_cast<std::chrono::milliseconds>(
      std::chrono::system_clock::now().time_since_epoch());
  const nlohmann::json line = {{"t", now.count()}, {"window", window_label}, {"event", event}};
  out_ << line.dump() << '\n' << std::flush;
}

}  // namespace hinova::host::shell::gtk
