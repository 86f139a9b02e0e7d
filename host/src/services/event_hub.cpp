/*
 * Keeps one listener count per window and event pair in an ordered map. listen() adds one,
 * unlisten() removes one and erases the entry at zero, and forget() drops every entry of a window.
 * listeners() scans the whole map for one event.
 */
#include "services/event_hub.hpp"

#include <algorithm>
#include <cctype>

namespace hinova::host {

bool is_valid_event_name(std::string_view name) {
  return !name.empty() && name.size() <= 128 && std::ranges::all_of(name, [](unsigned char c) {
    return std::isalnum(c) || c == '-' || c == '/' || c == ':' || c == '_';
  });
}

void EventHub::listen(const std::string& window_label, const std::string& event) { ++counts_[{window_label, event}]; }

void EventHub::unlisten(const std::string& window_label, const std::string& event) {
  const auto found = counts_.find({window_label, event});
  // An unlisten() with no matching entry is ignored, so a count never drops below one while its
  // entry still exists.
  if (found != counts_.end() && --found->second <= 0) counts_.erase(found);
}

void EventHub::forget(const std::string& window_label) {
  std::erase_if(counts_, [&](const auto& entry) { return entry.first.first == window_label; });
}

std::vector<std::string> EventHub::listeners(std::string_view event) const {
  std::vector<std::string> labels;
  for (const auto& [key, count] : counts_) {
    if (key.second == event) labels.push_back(key.first);
  }
  return labels;
}

}  // namespace hinova::host
