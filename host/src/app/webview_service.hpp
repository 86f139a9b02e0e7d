#pragma once
// The "webview" service of the bridge: windows that pages open themselves (output windows,
// the wide-screen window).
//   create{label, url, title, fullscreen, resizable, decorations, shadow, skipTaskbar, focus,
//          x, y, width, height, visible, transparent, alwaysOnTop, backgroundColor,
//          fullscreenArea}  -> {label}
//       `url` must be a page of the program; x, y, width and height are logical pixels.
//       `fullscreenArea` {x, y, width, height}, physical desktop pixels: once shown the window
//       asks for full screen over exactly the monitors making up that rectangle (the wide
//       screen's span window), where the window manager supports it.
//       `backgroundColor` ("#RRGGBB") is what the window shows before its page draws: an output
//       window asks for black, so a projector never flashes white. The window's saved state, if
//       any, is applied; "hinova://window-created" follows.
//   list -> [{label}]
//   toggleDevtools{label?}
// UI thread only.

#include "app/bridge_router.hpp"
#include "shell/shell.hpp"

namespace hinova::host {

// Window labels: 1 to 64 letters, digits, "-", "/", ":" and "_".
bool is_valid_window_label(std::string_view label);
// True for a page of the program: a relative address, or one on app://localhost.
bool is_program_page(std::string_view url);

// "#RRGGBB" as a colour; nothing for any other text.
std::optional<shell::Rgba> parse_hex_colour(std::string_view text);

// The window options a create call asks for, or the reason it is refused.
Result<shell::WindowOptions> webview_options(const Json& args);

void register_webview_service(BridgeRouter& router, shell::Shell& shell);

}  // namespace hinova::host
