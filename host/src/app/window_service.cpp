/*
 * Registers the "window" bridge operations and the JSON shapes for points, sizes and monitors.
 * Operations on a window first go through target_window, which takes the window named by "label"
 * or else the caller's own. A query then reads one field from a fresh status snapshot, while an
 * action runs and its Result is answered as null or as the error. Monitor operations fetch the
 * shell's monitor list on every call, so a newly plugged monitor shows up at the next call.
 */
#include "app/window_service.hpp"

#include <utility>

#include "app/params.hpp"

namespace hinova::host {

namespace {

using Status = shell::WindowStatus;

Result<shell::Window*> target_window(shell::Shell& shell, const Caller& caller, const Json& args) {
  auto label = params::optional_text(args, "label");
  if (!label.ok()) return label.error();
  // An absent label means the caller's window; a label that is present but not text is refused by
  // optional_text before any lookup.
  const std::string name = label.value().value_or(caller.window_label);
  auto* window = shell.window(name);
  if (!window) return Error::make("not_found", "Janela não encontrada: " + name);
  return window;
}

// The right and bottom edges are exclusive, so a monitor at x=0 and 1920 wide does not hold
// x=1920; a point on the border between two side-by-side monitors belongs to the right-hand one.
bool contains(const shell::Monitor& monitor, shell::Point point) {
  return point.x >= monitor.position.x && point.y >= monitor.position.y &&
         point.x < monitor.position.x + monitor.size.width && point.y < monitor.position.y + monitor.size.height;
}

// When monitors overlap, the first in the shell's order wins; a point in a gap between monitors
// answers null.
Json monitor_at(shell::Shell& shell, shell::Point point) {
  for (const auto& monitor : shell.monitors()) {
    if (contains(monitor, point)) return to_json(monitor);
  }
  return nullptr;
}

// Queries answered from the window's status snapshot.
const std::pair<const char*, Json (*)(const Status&)> kStatusQueries[] = {
    {"innerPosition", [](const Status& s) { return to_json(s.inner_position); }},
    {"outerPosition", [](const Status& s) { return to_json(s.outer_position); }},
    {"innerSize", [](const Status& s) { return to_json(s.inner_size); }},
    {"outerSize", [](const Status& s) { return to_json(s.outer_size); }},
    {"scaleFactor", [](const Status& s) { return Json(s.scale_factor); }},
    {"isMaximized", [](const Status& s) { return Json(s.maximized); }},
    {"isMinimized", [](const Status& s) { return Json(s.minimized); }},
    {"isFullscreen", [](const Status& s) { return Json(s.fullscreen); }},
    {"isVisible", [](const Status& s) { return Json(s.visible); }},
    {"isFocused", [](const Status& s) { return Json(s.focused); }},
    {"isDecorated", [](const Status& s) { return Json(s.decorated); }},
    {"isResizable", [](const Status& s) { return Json(s.resizable); }},
    {"title", [](const Status& s) { return Json(s.title); }},
};

using Action = Result<void> (*)(shell::Window&, const Json& args);

Result<void> set_fullscreen(shell::Window& window, const Json& args) {
  // An absent "fullscreen" means true, so a bare setFullscreen call enters full screen.
  auto fullscreen = params::flag(args, "fullscreen", true);
  if (!fullscreen.ok()) return fullscreen.error();
  return window.set_fullscreen(fullscreen.value());
}

Result<void> set_position(shell::Window& window, const Json& args) {
  // Both are read before either is checked, so when both are bad the error about "x" is the one
  // answered.
  auto x = params::integer(args, "x");
  auto y = params::integer(args, "y");
  if (!x.ok()) return x.error();
  if (!y.ok()) return y.error();
  return window.set_position({x.value(), y.value()});
}

Result<void> set_size(shell::Window& window, const Json& args) {
  auto width = params::integer(args, "width");
  auto height = params::integer(args, "height");
  if (!width.ok()) return width.error();
  if (!height.ok()) return height.error();
  // Size is refused before reaching the shell when either side is 0 or less; setPosition accepts
  // negative coordinates.
  if (width.value() <= 0 || height.value() <= 0) return Error::make("invalid", "O tamanho da janela deve ser positivo.");
  return window.set_size({width.value(), height.value()});
}

const std::pair<const char*, Action> kActions[] = {
    {"show", [](shell::Window& w, const Json&) { return w.show(); }},
    {"close", [](shell::Window& w, const Json&) { return w.close(); }},
    {"destroy", [](shell::Window& w, const Json&) { return w.destroy(); }},
    {"minimize", [](shell::Window& w, const Json&) { return w.minimize(); }},
    {"maximize", [](shell::Window& w, const Json&) { return w.maximize(); }},
    {"unmaximize", [](shell::Window& w, const Json&) { return w.unmaximize(); }},
    {"toggleMaximize",
     [](shell::Window& w, const Json&) { return w.status().maximized ? w.unmaximize() : w.maximize(); }},
    {"startDragging", [](shell::Window& w, const Json&) { return w.start_dragging(); }},
    {"setFullscreen", set_fullscreen},
    {"setPosition", set_position},
    {"setSize", set_size},
};

}  // namespace

Json to_json(const shell::Point& point) { return {{"x", point.x}, {"y", point.y}}; }
Json to_json(const shell::Size& size) { return {{"width", size.width}, {"height", size.height}}; }
Json to_json(const shell::Monitor& monitor) {
  return {{"name", monitor.name},
          {"position", to_json(monitor.position)},
          {"size", to_json(monitor.size)},
          {"scaleFactor", monitor.scale_factor}};
}

void register_window_service(BridgeRouter& router, shell::Shell& shell) {
  for (const auto& [name, query] : kStatusQueries) {
    // The shell is captured by reference, so it must outlive the router's operations.
    router.add_operation("window", name, [&shell, query](const Caller& caller, const Json& args, Reply reply) {
      auto window = target_window(shell, caller, args);
      if (!window.ok()) return reply(window.error());
      // status() is asked again on each call, so the answer reflects the window as it is now.
      reply(query(window.value()->status()));
    });
  }
  for (const auto& [name, action] : kActions) {
    router.add_operation("window", name, [&shell, action](const Caller& caller, const Json& args, Reply reply) {
      auto window = target_window(shell, caller, args);
      if (!window.ok()) return reply(window.error());
      // A successful action answers null.
      params::answer(reply, action(*window.value(), args));
    });
  }

  router.add_operation("window", "theme", [&shell](const Caller&, const Json&, Reply reply) { reply(Json(shell.theme())); });
  router.add_operation("window", "availableMonitors", [&shell](const Caller&, const Json&, Reply reply) {
    Json list = Json::array();
    for (const auto& monitor : shell.monitors()) list.push_back(to_json(monitor));
    reply(list);
  });
  router.add_operation("window", "primaryMonitor", [&shell](const Caller&, const Json&, Reply reply) {
    const auto monitors = shell.monitors();
    const auto primary = shell.primary_monitor();
    // The primary index is checked against the list size, since the two come from separate calls;
    // no primary or an index out of range answers null.
    reply(primary && *primary < monitors.size() ? to_json(monitors[*primary]) : Json(nullptr));
  });
  router.add_operation("window", "currentMonitor", [&shell](const Caller& caller, const Json& args, Reply reply) {
    auto window = target_window(shell, caller, args);
    if (!window.ok()) return reply(window.error());
    const Status status = window.value()->status();
    // The monitor is chosen by the centre of the outer rectangle. For example, position (100, 50)
    // and size 800x600 give the point (500, 350). A window spanning two monitors gets the one
    // holding its centre, or null if the centre lies on none.
    reply(monitor_at(shell, {status.outer_position.x + status.outer_size.width / 2,
                             status.outer_position.y + status.outer_size.height / 2}));
  });
  router.add_operation("window", "monitorFromPoint", [&shell](const Caller&, const Json& args, Reply reply) {
    auto x = params::integer(args, "x");
    auto y = params::integer(args, "y");
    if (!x.ok()) return reply(x.error());
    if (!y.ok()) return reply(y.error());
    reply(monitor_at(shell, {x.value(), y.value()}));
  });
  router.add_operation("window", "cursorPosition",
                       [&shell](const Caller&, const Json&, Reply reply) { reply(to_json(shell.cursor_position())); });
  router.add_operation("window", "getAll",
                       [&shell](const Caller&, const Json&, Reply reply) { reply(Json(shell.window_labels())); });
  router.add_operation("window", "exists", [&shell](const Caller&, const Json& args, Reply reply) {
    // Unlike the window operations, exists requires a label and never falls back to the caller's
    // window.
    auto label = params::text(args, "label");
    if (!label.ok()) return reply(label.error());
    // An unknown label answers false, not an error.
    reply(Json(shell.window(label.value()) != nullptr));
  });
}

}  // namespace hinova::host
