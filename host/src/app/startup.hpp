#pragma once
// Process start-up: the windows created at launch and the set-up step.

#include <vector>

#include "hinova/result.hpp"
#include "shell/shell.hpp"

namespace hinova::host {

// The start-up windows, in creation order: the splash, then the main window. Both hidden.
std::vector<shell::WindowOptions> startup_windows();

// Creates the start-up windows and runs the set-up step (the main window stays hidden and
// ignores swipe navigation; failures of the set-up step are ignored). UI thread only.
Result<void> open_startup_windows(shell::Shell& shell);

}  // namespace hinova::host
