/*
 * Picks the four monitors whose outer edges bound a requested desktop rectangle, for the
 * full-screen-monitors hint. One pass collects the topmost, bottommost, leftmost and rightmost
 * monitor among those overlapping the area. The result is kept only if those four edges give back
 * the area exactly.
 */
#include "shell/fullscreen_monitors.hpp"

namespace hinova::host::shell {

namespace {

int right_of(const Area& a) { return a.position.x + a.size.width; }
int bottom_of(const Area& a) { return a.position.y + a.size.height; }

// The comparisons are strict, so rectangles that only share an edge do not meet: a monitor
// starting at x 1920 is left out for an area ending at 1920.
bool meet(const Area& a, const Area& b) {
  return a.position.x < right_of(b) && b.position.x < right_of(a) && a.position.y < bottom_of(b) &&
         b.position.y < bottom_of(a);
}

}  // namespace

std::optional<MonitorEdges> fullscreen_monitors(const std::vector<Area>& monitors, const Area& area) {
  std::optional<MonitorEdges> edges;
  for (size_t i = 0; i < monitors.size(); ++i) {
    const Area& m = monitors[i];
    if (m.size.width <= 0 || m.size.height <= 0 || !meet(m, area)) continue;
    if (!edges) {
      edges = MonitorEdges{i, i, i, i};
      continue;
    }
    // Strict < and > keep the earlier index on a tie: with two monitors both at y 0, top stays on
    // the lower index.
    if (m.position.y < monitors[edges->top].position.y) edges->top = i;
    if (bottom_of(m) > bottom_of(monitors[edges->bottom])) edges->bottom = i;
    if (m.position.x < monitors[edges->left].position.x) edges->left = i;
    if (right_of(m) > right_of(monitors[edges->right])) edges->right = i;
  }
  if (!edges) return std::nullopt;
  // With monitors {0,0,1920,1080} and {1920,0,1920,1080}, area {0,0,3840,1080} gives left 0 and
  // right 1. Area {0,0,3000,1080} meets both, but the right edge 3840 is not 3000, so nothing is
  // returned.
  const bool exact = monitors[edges->left].position.x == area.position.x &&
                     monitors[edges->top].position.y == area.position.y &&
                     right_of(monitors[edges->right]) == right_of(area) &&
                     bottom_of(monitors[edges->bottom]) == bottom_of(area);
  if (!exact) return std::nullopt;
  return edges;
}

}  // namespace hinova::host::shell
