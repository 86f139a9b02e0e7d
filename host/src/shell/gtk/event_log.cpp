/*
 * Writes one JSON object per line to a file opened for appending. When no path was given or the
 * file failed to open, every call returns without writing.
 */
#include "shell/gtk/event_log.hpp"

#include <chrono>
#include <nlohmann/json.hpp>

namespace hinova::host::shell::gtk {

EventLog::EventLog(const std::optional<std::string>& path) {
  if (path) out_.open(*path, std::ios::app);
}

void EventLog::record(std::string_view window_label, std::string_view event) {
  if (!enabled()) return;
  const auto now = std::chrono::duration_cast<std::chrono::milliseconds>(
      std::chrono::system_clock::now().time_since_epoch());
  record_at(window_label, event, now.count());
}

void EventLog::record_at(std::string_view window_label, std::string_view event, std::int64_t epoch_ms) {
  if (!enabled()) return;
  const nlohmann::json line = {{"t", epoch_ms}, {"window", window_label}, {"event", event}};
  // Flushing after each line lets a reader see every event as soon as it is recorded.
  out_ << line.dump() << '\n' << std::flush;
}

}  // namespace hinova::host::shell::gtk
