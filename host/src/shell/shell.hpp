#pragma once
// The platform layer: native windows that host web views, the bridge between a page and the
// host, and the UI thread's event loop. Commands, file services and servers talk to this
// interface only; GTK and WebKit headers stay inside shell/gtk/, so another backend (WebView2 on
// Windows) can be added without touching them.
//
// Threads: the thread that created the Shell is the UI thread and owns every window. Only
// dispatch() may be called from other threads; everything else, and every Window method, must be
// called on the UI thread (post work there with dispatch()).

#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "hinova/result.hpp"
#include "shell/app_folders.hpp"

namespace hinova::host::shell {

struct Rgba {
  double red = 0, green = 0, blue = 0, alpha = 1;  // each 0..1
};

struct Point {
  int x = 0, y = 0;
};

struct Size {
  int width = 0, height = 0;
};

struct Area {
  Point position;
  Size size;
};

// Geometry kept between runs, applied when a window is created. Physical pixels; the position
// is the window's outer corner, the size its inside.
struct WindowPlacement {
  std::optional<Point> position;
  std::optional<Size> size;
  bool maximized = false;
  bool fullscreen = false;
  bool decorated = true;
};

// How a window is created. Sizes and positions are logical pixels of the window's inside.
struct WindowOptions {
  std::string label;
  std::string url;  // a page of the bundle: "index.html", "/?splash=true", ...
  std::string title;
  int width = 800;
  int height = 600;
  std::optional<int> x;
  std::optional<int> y;
  bool center = false;
  bool resizable = true;
  bool decorations = true;
  bool transparent = false;
  bool visible = true;
  bool always_on_top = false;
  bool fullscreen = false;
  bool skip_taskbar = false;
  bool focus = true;
  bool shadow = true;
  // A desktop rectangle (physical pixels) the window fills once shown, in full screen over
  // exactly the monitors that make it up where the window manager can span several; elsewhere
  // the window stays as placed above.
  std::optional<Area> fullscreen_area;
  std::optional<Rgba> background;  // nothing: the shell's default (white)
  bool devtools = false;
  bool maximized = false;
  // Saved geometry; overrides size, position, decorations and full screen above.
  std::optional<WindowPlacement> placement;
};

// One display output. Physical pixels, in the desktop's coordinate space.
struct Monitor {
  std::string name;
  Point position;
  Size size;
  double scale_factor = 1;
};

// A snapshot of a window. Positions and sizes in physical pixels.
struct WindowStatus {
  Point inner_position;
  Point outer_position;
  Size inner_size;
  Size outer_size;
  double scale_factor = 1;
  bool maximized = false;
  bool minimized = false;
  bool fullscreen = false;
  bool visible = false;
  bool focused = false;
  bool decorated = true;
  bool resizable = true;
  std::string title;
};

// One native window with its web view. Owned by the Shell; a pointer stays valid until the
// window is destroyed, so look windows up by label instead of keeping pointers across dispatches.
class Window {
 public:
  virtual ~Window() = default;
  virtual const std::string& label() const = 0;
  virtual Result<void> show() = 0;
  virtual Result<void> focus() = 0;
  // Lets the window close normally (as if the user closed it).
  virtual Result<void> close() = 0;
  // Back/forward navigation by touch and touch-pad swipes.
  virtual Result<void> set_swipe_navigation(bool enabled) = 0;

  virtual WindowStatus status() const = 0;
  virtual Result<void> minimize() = 0;
  virtual Result<void> maximize() = 0;
  virtual Result<void> unmaximize() = 0;
  virtual Result<void> set_fullscreen(bool fullscreen) = 0;
  virtual Result<void> set_position(Point physical) = 0;
  virtual Result<void> set_size(Size physical) = 0;
  // Starts a window move that follows the pointer (the pointer button must be down).
  virtual Result<void> start_dragging() = 0;
  // Opens or closes the web inspector; fails where developer tools are disabled.
  virtual Result<void> toggle_devtools() = 0;
  // Destroys the window at once, without a close request. The object is gone afterwards.
  virtual Result<void> destroy() = 0;
  // Hands `event` with its JSON payload to the page's listeners (window.__HINOVA__.listen).
  virtual void deliver_event(std::string_view event, std::string_view payload_json) = 0;
};

// Told about every window's life. Each member may be empty. UI thread.
struct WindowObserver {
  // Before the window exists; may adjust its options (the saved placement).
  std::function<void(WindowOptions& options)> creating;
  std::function<void(const std::string& label)> created;
  // Moved, resized, or its state (maximised, full screen, shown, ...) changed.
  std::function<void(const std::string& label, const WindowStatus& status)> changed;
  // With the last status the window had.
  std::function<void(const std::string& label, const WindowStatus& last)> destroyed;
};

struct FileFilter {
  std::string name;
  std::vector<std::string> extensions;  // without dots
};

struct FileDialogOptions {
  std::string title;
  bool save = false;       // a save box instead of an open box
  bool multiple = false;   // open: several files
  bool directory = false;  // open: folders instead of files
  std::string default_path;  // save: a file name, or a path whose folder is opened
  std::vector<FileFilter> filters;
};

struct MessageOptions {
  std::string title;
  std::string text;
  enum class Kind { info, warning, error } kind = Kind::info;
  bool question = false;  // yes and no buttons instead of OK
};

// Paths picked in a file box; empty when the operator cancelled.
using FileDialogDone = std::function<void(std::vector<std::filesystem::path> picked)>;
// True when the operator answered OK or yes.
using MessageDone = std::function<void(bool confirmed)>;

// Answers one bridge message. May be called from any thread, exactly once; `json` is the
// result as JSON text, an Error becomes a rejected Promise with the error's message.
using BridgeReply = std::function<void(Result<std::string> json)>;
// Receives every message a page sends through the bridge, on the UI thread: the label of the
// window the page lives in and the message as JSON text.
using BridgeHandler = std::function<void(const std::string& window_label, const std::string& json, BridgeReply reply)>;

class Shell {
 public:
  virtual ~Shell() = default;

  // Any thread: runs `task` on the UI thread, after the current event.
  virtual void dispatch(std::function<void()> task) = 0;
  // Any thread: runs `task` on the UI thread once `delay` has passed.
  virtual void dispatch_after(std::chrono::milliseconds delay, std::function<void()> task) = 0;

  virtual void add_window_observer(WindowObserver observer) = 0;
  // `changed` runs on the UI thread whenever a monitor was plugged in or removed.
  virtual void add_monitor_observer(std::function<void()> changed) = 0;

  // Must be set before the first window is created.
  virtual void set_bridge_handler(BridgeHandler handler) = 0;

  virtual Result<Window*> create_window(const WindowOptions& options) = 0;
  // The window with `label`, or nullptr when there is none (never created, or destroyed).
  virtual Window* window(std::string_view label) = 0;
  // Labels of every open window, in label order.
  virtual std::vector<std::string> window_labels() const = 0;

  // Monitors in the display's index order.
  virtual std::vector<Monitor> monitors() = 0;
  // Index into monitors(), when the display names a primary one.
  virtual std::optional<size_t> primary_monitor() = 0;
  virtual Point cursor_position() = 0;
  // "dark" or "light", from the desktop's theme preference.
  virtual std::string theme() = 0;

  // Native boxes, modal to the window `parent_label` when it exists. They return at once; the
  // answer arrives later on the UI thread, exactly once (also when the window closes first).
  virtual void file_dialog(const std::string& parent_label, const FileDialogOptions& options, FileDialogDone done) = 0;
  virtual void message_dialog(const std::string& parent_label, const MessageOptions& options, MessageDone done) = 0;

  // Keeps the desktop's screen saver and display sleep away while `inhibited` is true (`reason`
  // is shown where the desktop lists such requests). A desktop without the service only logs it.
  virtual void set_screen_saver_inhibited(bool inhibited, const std::string& reason) = 0;

  // Hands `url` to the system's default handler, as one argument, never through a command
  // interpreter. The caller decides which addresses are acceptable.
  virtual Result<void> open_external(const std::string& url) = 0;

  // Runs the event loop until the last window has been destroyed.
  virtual void run() = 0;
};

struct ShellConfig {
  AppFolders folders;
  // Lets a WebDriver client drive the web views (end-to-end tests only).
  bool automation = false;
  // When set, window lifecycle events ("shown", "focused", "closed") are appended to this file
  // as JSON lines with a millisecond time stamp, for tests and start-up measurements.
  std::optional<std::string> event_log;
};

// Starts the platform's windowing toolkit and web engine. Fails when there is no display or the
// web engine cannot be loaded.
Result<std::unique_ptr<Shell>> create_shell(const ShellConfig& config);

}  // namespace hinova::host::shell
