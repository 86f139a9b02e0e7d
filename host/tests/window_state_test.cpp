/*
 * Checks `WindowStateStore`, which keeps a record of each window label's geometry and flags in a
 * JSON file. Records are changed by `update`, written by `save` and read back by `load`. `restore`
 * fills a window's options from a stored record. A malformed file must fail `load` and leave no
 * records, and `window_states_from_json` drops bad fields one by one.
 */
#include "services/window_state.hpp"

#include <gtest/gtest.h>

#include "temp_folder.hpp"

namespace hinova::host {
namespace {

using testing::TempFolder;
using testing::write_file;

// Builds a visible, undecorated status at an outer position and inner size, with every other flag
// left at its default.
shell::WindowStatus status_at(int x, int y, int width, int height) {
  shell::WindowStatus status;
  status.outer_position = {x, y};
  status.inner_size = {width, height};
  status.visible = true;
  status.decorated = false;
  return status;
}

TEST(WindowStateStore, RoundTripsRecordsAndRestoresEverythingButVisibility) {
  TempFolder home;
  const auto file = home / "config/com.hinovapro.app/.window-state.json";  // folder made by save()
  {
    WindowStateStore store(file);
    ASSERT_TRUE(store.load().ok());  // no file yet: empty
    // `update` answers true when the record changed.
    EXPECT_TRUE(store.update("main", status_at(40, 30, 1280, 800)));
    auto maximised = status_at(0, 0, 1920, 1080);
    maximised.maximized = true;
    EXPECT_TRUE(store.update("main", maximised));  // keeps the normal geometry
    // The same status a second time changes nothing and answers false.
    EXPECT_FALSE(store.update("main", maximised));
    auto output = status_at(1920, 0, 1920, 1080);
    output.fullscreen = true;
    // A second label is stored independently of "main".
    store.update("projetor-1", output);
    // `save` writes every label and creates the missing folders.
    ASSERT_TRUE(store.save().ok());
  }

  WindowStateStore store(file);
  ASSERT_TRUE(store.load().ok());
  const WindowStateRecord main = store.record("main").value();
  // Width, height, x and y stay those of the earlier 1280×800 window at (40, 30), while
  // `maximized` comes from the last update. `prev_x` and `prev_y` equal x and y.
  EXPECT_EQ(main, (WindowStateRecord{.width = 1280, .height = 800, .x = 40, .y = 30, .prev_x = 40, .prev_y = 30,
                                     .maximized = true, .visible = true, .decorated = false, .fullscreen = false}));

  // The caller asks for a hidden window.
  shell::WindowOptions options{.label = "main", .visible = false};
  store.restore(options);
  ASSERT_TRUE(options.placement);
  EXPECT_TRUE(options.placement->maximized);
  EXPECT_FALSE(options.placement->fullscreen);
  EXPECT_FALSE(options.placement->decorated);
  EXPECT_EQ(options.placement->size->width, 1280);
  EXPECT_EQ(options.placement->position->x, 40);
  EXPECT_FALSE(options.visible);  // a window visible last time still opens hidden

  shell::WindowOptions unknown{.label = "nunca-visto"};
  store.restore(unknown);
  // A label with no record leaves the placement unset.
  EXPECT_FALSE(unknown.placement);
}

TEST(WindowStateStore, AMalformedFileIsReportedAndLeavesDefaults) {
  TempFolder home;
  // The JSON is cut off after a key, so parsing fails.
  write_file(home / "bad.json", "{\"main\": {\"width\": ");
  WindowStateStore bad(home / "bad.json");
  EXPECT_FALSE(bad.load().ok());
  // After a failed load the store has no records at all.
  EXPECT_FALSE(bad.record("main"));

  // Wrong types and foreign entries are skipped field by field.
  const auto states = window_states_from_json(nlohmann::json::parse(
      R"({"main":{"width":"largo","height":700,"maximized":1},"lixo":42})"));
  // The non-object entry "lixo" is dropped and only "main" survives.
  ASSERT_EQ(states.size(), 1u);
  // A string width falls back to 0, and the integer 1 is not taken as a boolean for `maximized`.
  EXPECT_EQ(states.at("main").width, 0);
  EXPECT_EQ(states.at("main").height, 700);
  EXPECT_FALSE(states.at("main").maximized);
}

}  // namespace
}  // namespace hinova::host
