#pragma once
// The script injected at document start of every page: defines window.__HINOVA__, the only way
// a page reaches the host.

#include <string>
#include <string_view>

namespace hinova::host::shell::gtk {

// Name of the WebKit script message handler that carries bridge messages.
inline constexpr const char* kBridgeHandlerName = "hinova";

// The bridge script for a page that lives in the window `window_label`.
std::string bridge_script(std::string_view window_label);

// A JavaScript statement that delivers a host event to the page's listeners.
std::string event_delivery_script(std::string_view event, std::string_view payload_json);

}  // namespace hinova::host::shell::gtk
