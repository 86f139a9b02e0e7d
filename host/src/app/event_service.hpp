#pragma once
// Host -> page events and the "event" service of the bridge.
//   listen{event} / unlisten{event}: the calling window starts or stops receiving `event`
//   emit{event, payload}:            every listening window receives it
//   emitTo{target, event, payload}:  only the window labelled `target`, if it listens
// Events reach a page through window.__HINOVA__.listen. The host itself emits the window
// lifecycle events "hinova://window-created" and "hinova://window-destroyed" ({label}), and
// "hinova://monitors-changed" (no payload).
// UI thread only.

#include <string_view>

#include "app/bridge_router.hpp"
#include "services/event_hub.hpp"
#include "shell/shell.hpp"

namespace hinova::host {

inline constexpr const char* kWindowCreatedEvent = "hinova://window-created";
inline constexpr const char* kWindowDestroyedEvent = "hinova://window-destroyed";
// A monitor was plugged in or removed; the control window closes the outputs that lost theirs.
inline constexpr const char* kMonitorsChangedEvent = "hinova://monitors-changed";

class HostEvents {
 public:
  // Registers a window observer that emits the lifecycle events and forgets closed windows.
  explicit HostEvents(shell::Shell& shell);

  void emit(std::string_view event, const Json& payload);
  void emit_to(const std::string& label, std::string_view event, const Json& payload);
  EventHub& hub() { return hub_; }

 private:
  shell::Shell& shell_;
  EventHub hub_;
};

void register_event_service(BridgeRouter& router, HostEvents& events);

}  // namespace hinova::host
