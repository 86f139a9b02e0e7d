#pragma once
// Which monitors a full-screen window should span so that it covers exactly one desktop
// rectangle: the window manager is told four monitor indices (EWMH _NET_WM_FULLSCREEN_MONITORS)
// whose top, bottom, left and right edges become the window's. Pure; any thread.

#include <cstddef>
#include <optional>
#include <vector>

#include "shell/shell.hpp"

namespace hinova::host::shell {

struct MonitorEdges {
  size_t top = 0, bottom = 0, left = 0, right = 0;  // indices into the monitor list
};

// The monitors (in the window manager's index order) that `area` meets decide the four edges;
// the lowest index wins a tie. Nothing when `area` meets no monitor or when those edges would
// not give back `area` exactly (a slice cut out of a monitor, a rectangle hanging off the
// desktop): a full-screen window there would cover more or less than was asked.
std::optional<MonitorEdges> fullscreen_monitors(const std::vector<Area>& monitors, const Area& area);

}  // namespace hinova::host::shell
