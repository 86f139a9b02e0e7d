// The monitor indices a full-screen span window is stretched over, and the rectangles it refuses.

#include "shell/fullscreen_monitors.hpp"

#include <gtest/gtest.h>

namespace hinova::host::shell {
namespace {

// Builds an Area from its position and its size.
Area rect(int x, int y, int width, int height) { return Area{{x, y}, {width, height}}; }

struct Case {
  const char* name;
  std::vector<Area> monitors;
  Area area;
  // Indices into monitors; nullopt when the area must be refused.
  std::optional<MonitorEdges> expected;  // top, bottom, left, right
};

// Indices refer to the order of the monitors vector, not desktop order. In the first row, index 2
// at x=1920 is the left edge and index 1 at x=3840 the right edge. Top and bottom tie between
// both, and the lower index, 1, wins.
TEST(FullscreenMonitors, PicksTheMonitorsWhoseEdgesMakeTheAreaExactly) {
  // The control monitor first, then two projectors to its right, listed out of desktop order.
  const std::vector<Area> row = {rect(0, 0, 1920, 1080), rect(3840, 0, 1920, 1080), rect(1920, 0, 1920, 1080)};
  // Index 2 spans y -100 to 1100, so an area from y=-100 of height 1200 takes both its top and its
  // bottom from it.
  const std::vector<Area> mixed = {rect(0, 0, 1920, 1080), rect(1920, 0, 1280, 720), rect(3200, -100, 1920, 1200)};
  // With a 2x2 grid every edge ties between two monitors: top is 0 or 1, bottom 2 or 3, left 0 or
  // 2, right 1 or 3. The lowest index wins each time.
  const std::vector<Area> grid = {rect(0, 0, 100, 100), rect(100, 0, 100, 100), rect(0, 100, 100, 100),
                                  rect(100, 100, 100, 100)};
  const Case cases[] = {
      {"two projectors right of the control", row, rect(1920, 0, 3840, 1080), MonitorEdges{1, 1, 2, 1}},
      {"one monitor", row, rect(3840, 0, 1920, 1080), MonitorEdges{1, 1, 1, 1}},
      {"every monitor", row, rect(0, 0, 5760, 1080), MonitorEdges{0, 0, 0, 1}},
      {"mixed heights: tallest sets top and bottom", mixed, rect(1920, -100, 3200, 1200), MonitorEdges{2, 2, 1, 2}},
      {"a grid: ties go to the lowest index", grid, rect(0, 0, 200, 200), MonitorEdges{0, 2, 0, 1}},
      {"part of a monitor", row, rect(1920, 0, 1000, 1080), std::nullopt},
      {"reaching past the desktop", row, rect(1920, 0, 3840, 1200), std::nullopt},
      {"short of a monitor's top", mixed, rect(1920, 0, 3200, 1100), std::nullopt},
      {"on no monitor", row, rect(-500, 0, 400, 300), std::nullopt},
      {"no monitors listed", {}, rect(0, 0, 1920, 1080), std::nullopt},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const auto edges = fullscreen_monitors(c.monitors, c.area);
    // ASSERT stops this case before the optional is dereferenced when presence differs.
    ASSERT_EQ(edges.has_value(), c.expected.has_value());
    if (!edges) continue;
    EXPECT_EQ(edges->top, c.expected->top);
    EXPECT_EQ(edges->bottom, c.expected->bottom);
    EXPECT_EQ(edges->left, c.expected->left);
    EXPECT_EQ(edges->right, c.expected->right);
  }
}

}  // namespace
}  // namespace hinova::host::shell
