/*
 * Describes the two launch windows, creates them in order through the shell, then turns off swipe
 * navigation on the main window.
 */
#include "app/startup.hpp"

#include "app/identity.hpp"

namespace hinova::host {

std::vector<shell::WindowOptions> startup_windows() {
  shell::WindowOptions splash{
      .label = "splashscreen",
      .url = "/splash.html?splash=true",
      .title = std::string(identity::kProductName),
      .width = 480,
      .height = 300,
      .center = true,
      .resizable = false,
      .decorations = false,
      .transparent = true,
      .visible = false,
      .always_on_top = true,
  };
  shell::WindowOptions main{
      .label = "main",
      .url = "index.html",
      .title = std::string(identity::kProductName),
      .width = 1280,
      .height = 800,
      .resizable = true,
      .decorations = false,
      .visible = false,
      // #09090B, the UI's own background, so the window never flashes white.
      .background = shell::Rgba{9 / 255.0, 9 / 255.0, 11 / 255.0, 1},
      .devtools = false,
  };
  return {splash, main};
}

Result<void> open_startup_windows(shell::Shell& shell) {
  for (const auto& options : startup_windows()) {
    auto created = shell.create_window(options);
    // The first failed creation ends the loop and is returned; a splash window created before it
    // is not undone here.
    if (!created.ok()) return created.error();
  }
  // A missing main window is skipped and the result of set_swipe_navigation is dropped, so only
  // window creation can make this fail.
  if (auto* main = shell.window("main")) (void)main->set_swipe_navigation(false);
  return success();
}

}  // namespace hinova::host
