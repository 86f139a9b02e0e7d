#pragma once
// Which window listens to which host event. Pages register their interest through the event
// service (listen/unlisten), so an emitted event reaches only the windows that asked for it;
// a destroyed window's interests are dropped. Counts are kept per (window, event) because a
// page may hold several listeners for one event. UI thread only.

#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace hinova::host {

// Event names: 1 to 128 characters of letters, digits, "-", "/", ":" and "_".
bool is_valid_event_name(std::string_view name);

class EventHub {
 public:
  void listen(const std::string& window_label, const std::string& event);
  void unlisten(const std::string& window_label, const std::string& event);
  void forget(const std::string& window_label);
  // The labels of the windows listening to `event`, in label order.
  std::vector<std::string> listeners(std::string_view event) const;

 private:
  std::map<std::pair<std::string, std::string>, int> counts_;  // (window, event) -> listeners
};

}  // namespace hinova::host
