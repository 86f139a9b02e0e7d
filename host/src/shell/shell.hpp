#pragma once
// The platform layer: native windows that host web views, the bridge between a page and the
// host, and the UI thread's event loop. Commands, file services and servers talk to this
// interface only; GTK and WebKit headers stay inside shell/gtk/, so another backend (WebView2 on
// Windows) can be added without touching them.
//
// Threads: the thread that created the Shell is the UI thread and owns every window. Only
// dispatch() may be called from other threads; everything else, and every Window method, must be
// called on the UI thread (post work there with dispatch()).

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "hinova/result.hpp"
#include "shell/app_folders.hpp"

namespace hinova::host::shell {

struct Rgba {
  double red = 0, green = 0, blue = 0, alpha = 1;  // each 0..1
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
  std::optional<Rgba> background;  // nothing: the shell's default (white)
  bool devtools = false;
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
};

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

  // Must be set before the first window is created.
  virtual void set_bridge_handler(BridgeHandler handler) = 0;

  virtual Result<Window*> create_window(const WindowOptions& options) = 0;
  // The window with `label`, or nullptr when there is none (never created, or destroyed).
  virtual Window* window(std::string_view label) = 0;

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
