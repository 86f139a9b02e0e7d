#pragma once
// The "window" service of the bridge: queries and actions on windows and monitors.
//
// Every operation works on the caller's own window unless `label` names another one (a page
// of the program may manage the windows it opened). Positions and sizes are physical pixels.
//   actions:  show close destroy minimize maximize unmaximize toggleMaximize startDragging
//             setFullscreen{fullscreen} setPosition{x,y} setSize{width,height}
//   queries:  innerPosition outerPosition innerSize outerSize scaleFactor isMaximized
//             isMinimized isFullscreen isVisible isFocused isDecorated isResizable title theme
//             availableMonitors currentMonitor primaryMonitor monitorFromPoint{x,y}
//             cursorPosition getAll exists{label}
// Bridge messages arrive on the UI thread, so every operation runs there in place.

#include "app/bridge_router.hpp"
#include "shell/shell.hpp"

namespace hinova::host {

void register_window_service(BridgeRouter& router, shell::Shell& shell);

// JSON shapes shared with the web-view service.
Json to_json(const shell::Point& point);
Json to_json(const shell::Size& size);
Json to_json(const shell::Monitor& monitor);

}  // namespace hinova::host
