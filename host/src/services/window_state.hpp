#pragma once
// Window geometry kept between runs: one record per window label, in the JSON file
// ".window-state.json" of the app config folder.
//
//   {"main":{"width":1280,"height":800,"x":40,"y":30,"prev_x":40,"prev_y":30,
//            "maximized":true,"visible":true,"decorated":false,"fullscreen":false}}
//
// Sizes and positions are physical pixels. A record keeps the window's normal (not maximised,
// not full-screen) size and position, so a window closed maximised comes back maximised and,
// once unmaximised, at the place it had before. Visibility is recorded but never restored: a
// window only becomes visible when the program shows it.
//
// UI thread only (the window observer feeds it). save() writes crash-safely.

#include <filesystem>
#include <map>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "hinova/result.hpp"
#include "shell/shell.hpp"

namespace hinova::host {

inline constexpr const char* kWindowStateFileName = ".window-state.json";

struct WindowStateRecord {
  int width = 0;
  int height = 0;
  int x = 0;
  int y = 0;
  int prev_x = 0;  // the normal position the window returns to when unmaximised
  int prev_y = 0;
  bool maximized = false;
  bool visible = false;
  bool decorated = true;
  bool fullscreen = false;

  bool operator==(const WindowStateRecord&) const = default;
};

using WindowStates = std::map<std::string, WindowStateRecord, std::less<>>;

nlohmann::json window_states_to_json(const WindowStates& states);
// Entries that are not objects are skipped; missing or mistyped fields keep their defaults.
WindowStates window_states_from_json(const nlohmann::json& json);

class WindowStateStore {
 public:
  explicit WindowStateStore(std::filesystem::path file) : file_(std::move(file)) {}

  const std::filesystem::path& file() const { return file_; }

  // Reads the file. A missing file is an empty store; an unreadable or malformed one is
  // reported and leaves the store empty (the windows then open with their defaults).
  Result<void> load();
  // Writes every record, creating the config folder when needed.
  Result<void> save() const;

  // Fills `options.placement` from the record of its label, if any.
  void restore(shell::WindowOptions& options) const;
  // Takes the window's current status into its record; true when the record changed.
  bool update(const std::string& label, const shell::WindowStatus& status);

  std::optional<WindowStateRecord> record(std::string_view label) const;

 private:
  std::filesystem::path file_;
  WindowStates records_;
};

}  // namespace hinova::host
