#include "fake_shell.hpp"

#include <chrono>
#include <thread>

namespace hinova::host::testing {

Result<void> FakeWindow::record(const std::string& operation) {
  const std::string entry = label_ + ":" + operation;
  shell_.operations.push_back(entry);
  if (shell_.failing.contains(entry)) return Error::make("fake", "falha simulada em " + entry);
  return success();
}

Result<void> FakeWindow::close() {
  auto result = record("close");
  if (result.ok()) shell_.windows_.erase(label_);  // destroys this object: return right away
  return result;
}

void FakeShell::dispatch(std::function<void()> task) {
  std::lock_guard lock(mutex_);
  queue_.push_back(std::move(task));
}

Result<shell::Window*> FakeShell::create_window(const shell::WindowOptions& options) {
  created.push_back(options);
  auto window = std::make_unique<FakeWindow>(*this, options.label);
  shell::Window* handle = window.get();
  windows_[options.label] = std::move(window);
  return handle;
}

shell::Window* FakeShell::window(std::string_view label) {
  const auto found = windows_.find(label);
  return found == windows_.end() ? nullptr : found->second.get();
}

Result<void> FakeShell::open_external(const std::string& url) {
  operations.push_back("open:" + url);
  if (failing.contains("open:" + url)) return Error::make("fake", "sem navegador");
  return success();
}

bool FakeShell::run_until(const std::function<bool()>& done) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(2);
  while (!done()) {
    std::function<void()> task;
    {
      std::lock_guard lock(mutex_);
      if (!queue_.empty()) {
        task = std::move(queue_.front());
        queue_.pop_front();
      }
    }
    if (task) {
      task();
    } else if (std::chrono::steady_clock::now() > deadline) {
      return false;
    } else {
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
  }
  return true;
}

}  // namespace hinova::host::testing
