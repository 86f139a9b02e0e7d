#pragma once
// A Shell without windows on screen: records every window operation in order, runs dispatched
// tasks when the test drains them, and can be told to fail an operation.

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
  FakeWindow(FakeShell& shell, std::string label) : shell_(shell), label_(std::move(label)) {}
  const std::string& label() const override { return label_; }
  Result<void> show() override { return record("show"); }
  Result<void> focus() override { return record("focus"); }
  Result<void> close() override;
  Result<void> set_swipe_navigation(bool enabled) override { return record(enabled ? "swipe:on" : "swipe:off"); }

 private:
  Result<void> record(const std::string& operation);
  FakeShell& shell_;
  std::string label_;
};

class FakeShell final : public shell::Shell {
 public:
  void dispatch(std::function<void()> task) override;
  void set_bridge_handler(shell::BridgeHandler handler) override { bridge = std::move(handler); }
  Result<shell::Window*> create_window(const shell::WindowOptions& options) override;
  shell::Window* window(std::string_view label) override;
  Result<void> open_external(const std::string& url) override;
  void run() override {}

  // Runs dispatched tasks, as the UI loop would, until `done` holds (false after two seconds).
  bool run_until(const std::function<bool()>& done);

  std::vector<std::string> operations;       // "main:show", "splashscreen:close", "open:https://..."
  std::vector<shell::WindowOptions> created;  // in creation order
  std::set<std::string> failing;              // operations to fail, as in `operations`
  shell::BridgeHandler bridge;

 private:
  friend class FakeWindow;
  std::map<std::string, std::unique_ptr<FakeWindow>, std::less<>> windows_;
  std::mutex mutex_;
  std::deque<std::function<void()>> queue_;
};

}  // namespace hinova::host::testing
