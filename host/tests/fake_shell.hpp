#pragma once
// A Shell without windows on screen: records every window operation in order, runs dispatched
// tasks when the test drains them, answers dialogs with what the test prepared, and can be told
// to fail an operation.

#include <deque>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <vector>

#include "shell/shell.hpp"

namespace hinova::host::testing {

class FakeShell;

class FakeWindow final : public shell::Window {
 public:
  FakeWindow(FakeShell& shell, const shell::WindowOptions& options);
  const std::string& label() const override { return label_; }
  Result<void> show() override;
  Result<void> focus() override { return record("focus"); }
  Result<void> close() override;
  Result<void> set_swipe_navigation(bool enabled) override { return record(enabled ? "swipe:on" : "swipe:off"); }
  shell::WindowStatus status() const override { return status_; }
  Result<void> minimize() override;
  Result<void> maximize() override;
  Result<void> unmaximize() override;
  Result<void> set_fullscreen(bool fullscreen) override;
  Result<void> set_position(shell::Point physical) override;
  Result<void> set_size(shell::Size physical) override;
  Result<void> start_dragging() override { return record("drag"); }
  Result<void> toggle_devtools() override { return record("devtools"); }
  Result<void> destroy() override;
  void deliver_event(std::string_view event, std::string_view payload_json) override;

  shell::WindowStatus status_;

 private:
  Result<void> record(const std::string& operation);
  Result<void> change(const std::string& operation);  // records, then tells the observers
  FakeShell& shell_;
  std::string label_;
};

class FakeShell final : public shell::Shell {
 public:
  void dispatch(std::function<void()> task) override;
  void dispatch_after(std::chrono::milliseconds, std::function<void()> task) override { dispatch(std::move(task)); }
  void add_window_observer(shell::WindowObserver observer) override { observers.push_back(std::move(observer)); }
  void add_monitor_observer(std::function<void()> changed) override { monitor_observers.push_back(std::move(changed)); }
  void set_bridge_handler(shell::BridgeHandler handler) override { bridge = std::move(handler); }
  Result<shell::Window*> create_window(const shell::WindowOptions& options) override;
  shell::Window* window(std::string_view label) override;
  std::vector<std::string> window_labels() const override;
  std::vector<shell::Monitor> monitors() override { return monitor_list; }
  std::optional<size_t> primary_monitor() override { return monitor_list.empty() ? std::nullopt : std::optional<size_t>(0); }
  shell::Point cursor_position() override { return {}; }
  std::string theme() override { return "dark"; }
  void file_dialog(const std::string& parent, const shell::FileDialogOptions& options, shell::FileDialogDone done) override;
  void message_dialog(const std::string& parent, const shell::MessageOptions& options, shell::MessageDone done) override;
  Result<void> open_external(const std::string& url) override;
  void set_screen_saver_inhibited(bool inhibited, const std::string&) override {
    operations.push_back(inhibited ? "screensaver:off" : "screensaver:on");
  }
  void run() override {}

  // Runs dispatched tasks, as the UI loop would, until `done` holds (false after two seconds).
  bool run_until(const std::function<bool()>& done);
  // Removes a window as the platform would once it is gone, telling the observers.
  void forget(const std::string& label);

  std::vector<std::string> operations;       // "main:show", "splashscreen:close", "open:https://..."
  std::vector<shell::WindowOptions> created;  // in creation order, as the observers left them
  std::set<std::string> failing;              // operations to fail, as in `operations`
  shell::BridgeHandler bridge;
  std::vector<shell::WindowObserver> observers;
  std::vector<shell::Monitor> monitor_list;
  std::vector<std::function<void()>> monitor_observers;
  std::vector<std::filesystem::path> next_pick;  // what the next file box answers
  bool next_answer = false;                      // what the next message box answers
  std::vector<shell::FileDialogOptions> file_dialogs;
  std::vector<shell::MessageOptions> message_dialogs;

 private:
  friend class FakeWindow;
  std::map<std::string, std::unique_ptr<FakeWindow>, std::less<>> windows_;
  std::mutex mutex_;
  std::deque<std::function<void()>> queue_;
};

}  // namespace hinova::host::testing
