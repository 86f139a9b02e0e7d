/*
 * Converts window records to and from JSON and keeps them in a label-keyed map that load() fills
 * from the file and save() writes back; restore() puts a record into a window's options before it
 * opens, and update() folds each reported status into the record, its true result telling the
 * caller that save() has something new to write.
 */
#include "services/window_state.hpp"

#include <fstream>
#include <sstream>
#include <system_error>

#include "services/atomic_file.hpp"

namespace hinova::host {

namespace fs = std::filesystem;
using Json = nlohmann::json;

namespace {

// A field is copied only when present with the right JSON type, so a missing or mistyped value
// keeps the record's default; numbers are read as double and cast, so 1280.7 becomes 1280.
template <typename T>
void read_field(const Json& object, const char* key, T& field) {
  const auto found = object.find(key);
  if (found == object.end()) return;
  if constexpr (std::is_same_v<T, bool>) {
    if (found->is_boolean()) field = found->get<bool>();
  } else {
    if (found->is_number()) field = static_cast<T>(found->get<double>());
  }
}

}  // namespace

Json window_states_to_json(const WindowStates& states) {
  Json json = Json::object();
  for (const auto& [label, r] : states) {
    json[label] = {{"width", r.width},         {"height", r.height},   {"x", r.x},
                   {"y", r.y},                 {"prev_x", r.prev_x},   {"prev_y", r.prev_y},
                   {"maximized", r.maximized}, {"visible", r.visible}, {"decorated", r.decorated},
                   {"fullscreen", r.fullscreen}};
  }
  return json;
}

WindowStates window_states_from_json(const Json& json) {
  WindowStates states;
  if (!json.is_object()) return states;
  for (const auto& [label, entry] : json.items()) {
    if (!entry.is_object()) continue;
    WindowStateRecord r;
    read_field(entry, "width", r.width);
    read_field(entry, "height", r.height);
    read_field(entry, "x", r.x);
    read_field(entry, "y", r.y);
    read_field(entry, "prev_x", r.prev_x);
    read_field(entry, "prev_y", r.prev_y);
    read_field(entry, "maximized", r.maximized);
    read_field(entry, "visible", r.visible);
    read_field(entry, "decorated", r.decorated);
    read_field(entry, "fullscreen", r.fullscreen);
    states.emplace(label, r);
  }
  return states;
}

Result<void> WindowStateStore::load() {
  // Cleared first, so any failure below leaves the store empty instead of holding an earlier load.
  records_.clear();
  std::ifstream in(file_);
  // An open failure is an error only when the file exists; an absent file simply means no records.
  if (!in) {
    std::error_code error;
    if (!fs::exists(file_, error)) return success();
    return Error::make("io", "Não foi possível ler o estado das janelas: " + file_.string());
  }
  std::stringstream text;
  text << in.rdbuf();
  // Parsing without exceptions gives a discarded value on bad text, which the object check below
  // turns into an error.
  const Json json = Json::parse(text.str(), nullptr, false);
  if (!json.is_object()) return Error::make("invalid", "Estado das janelas inválido em " + file_.string());
  records_ = window_states_from_json(json);
  return success();
}

Result<void> WindowStateStore::save() const {
  std::error_code error;
  fs::create_directories(file_.parent_path(), error);
  if (error) return Error::make("io", "Não foi possível criar a pasta " + file_.parent_path().string() + ": " + error.message());
  return write_text_file(file_, window_states_to_json(records_).dump(2));
}

void WindowStateStore::restore(shell::WindowOptions& options) const {
  const auto found = records_.find(options.label);
  if (found == records_.end()) return;
  const WindowStateRecord& r = found->second;
  // The recorded visible flag is not carried into the placement.
  shell::WindowPlacement placement{.maximized = r.maximized, .fullscreen = r.fullscreen, .decorated = r.decorated};
  // A zero width or height, such as a field missing from the file, leaves the size unset, while
  // the position is always applied.
  if (r.width > 0 && r.height > 0) placement.size = shell::Size{r.width, r.height};
  placement.position = shell::Point{r.x, r.y};
  options.placement = placement;
}

bool WindowStateStore::update(const std::string& label, const shell::WindowStatus& status) {
  const auto found = records_.find(label);
  const bool known = found != records_.end();
  WindowStateRecord r = known ? found->second : WindowStateRecord{};
  r.maximized = status.maximized;
  r.fullscreen = status.fullscreen;
  r.decorated = status.decorated;
  r.visible = status.visible;
  // Only a normal window tells its normal geometry; a maximised, full-screen or minimised one
  // keeps the record's (unless there is none yet).
  const bool normal = !status.maximized && !status.fullscreen && !status.minimized;
  if ((normal || !known) && status.inner_size.width > 0 && status.inner_size.height > 0) {
    r.width = status.inner_size.width;
    r.height = status.inner_size.height;
    // The position and the prev_ position both take the outer position, so a later maximised
    // status leaves them as the place to return to.
    r.x = r.prev_x = status.outer_position.x;
    r.y = r.prev_y = status.outer_position.y;
  }
  // The defaulted operator== reports no change when every field matches the stored record; a new
  // label always counts as a change.
  if (known && found->second == r) return false;
  records_[label] = r;
  return true;
}

std::optional<WindowStateRecord> WindowStateStore::record(std::string_view label) const {
  const auto found = records_.find(label);
  return found == records_.end() ? std::nullopt : std::optional(found->second);
}

}  // namespace hinova::host
