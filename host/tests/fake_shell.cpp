/*
 * Provides the fake shell's behaviour. Each window operation first updates the window's `status_`,
 * then appends "label:operation" to the shell's `operations`. An entry listed in `failing` turns
 * that call into an error. State changes notify observers only when the call succeeds. close and
 * destroy go through `forget`, which deletes the FakeWindow and reports its last status.
 * Dispatched tasks and dialog answers wait in a mutex-guarded queue until `run_until` runs them on
 * the calling thread.
 */
#include "fake_shell.hpp"

#include <chrono>
#include <thread>

namespace hinova::host::testing {

// Frame size equals content size here. A placement, when given, overrides the size, position and
// window flags taken from the plain options.
FakeWindow::FakeWindow(FakeShell& shell, const shell::WindowOptions& options) : shell_(shell), label_(options.label) {
  status_.title = options.title;
  status_.decorated = options.decorations;
  status_.resizable = options.resizable;
  status_.visible = options.visible;
  status_.inner_size = {options.width, options.height};
  status_.outer_size = status_.inner_size;
  // A position is set only when both coordinates are given; otherwise it keeps its default.
  if (options.x && options.y) status_.outer_position = status_.inner_position = {*options.x, *options.y};
  if (options.placement) {
    const auto& placement = *options.placement;
    if (placement.size) status_.inner_size = status_.outer_size = *placement.size;
    if (placement.position) status_.outer_position = status_.inner_position = *placement.position;
    status_.maximized = placement.maximized;
    status_.fullscreen = placement.fullscreen;
    status_.decorated = placement.decorated;
  }
}

Result<void> FakeWindow::record(const std::string& operation) {
  const std::string entry = label_ + ":" + operation;
  shell_.operations.push_back(entry);
  // The status field was already changed by the caller, so a simulated failure leaves it changed
  // but skips the observers.
  if (shell_.failing.contains(entry)) return Error::make("fake", "falha simulada em " + entry);
  return success();
}

Result<void> FakeWindow::change(const std::string& operation) {
  auto result = record(operation);
  if (result.ok()) {
    for (const auto& observer : shell_.observers) {
      if (observer.changed) observer.changed(label_, status_);
    }
  }
  return result;
}

Result<void> FakeWindow::show() {
  status_.visible = true;
  return change("show");
}

Result<void> FakeWindow::minimize() {
  status_.minimized = true;
  return change("minimize");
}

Result<void> FakeWindow::maximize() {
  status_.maximized = true;
  return change("maximize");
}

Result<void> FakeWindow::unmaximize() {
  status_.maximized = false;
  return change("unmaximize");
}

Result<void> FakeWindow::set_fullscreen(bool fullscreen) {
  status_.fullscreen = fullscreen;
  return change(fullscreen ? "fullscreen:on" : "fullscreen:off");
}

Result<void> FakeWindow::set_position(shell::Point physical) {
  status_.outer_position = status_.inner_position = physical;
  return change("position:" + std::to_string(physical.x) + "," + std::to_string(physical.y));
}

Result<void> FakeWindow::set_size(shell::Size physical) {
  status_.inner_size = status_.outer_size = physical;
  return change("size:" + std::to_string(physical.width) + "x" + std::to_string(physical.height));
}

// Events are only recorded, payload included, and never reach observers; a failing entry has no
// effect because the result is discarded.
void FakeWindow::deliver_event(std::string_view event, std::string_view payload_json) {
  (void)record("event:" + std::string(event) + ":" + std::string(payload_json));
}

Result<void> FakeWindow::close() {
  auto result = record("close");
  if (result.ok()) shell_.forget(label_);  // destroys this object: return right away
  return result;
}

Result<void> FakeWindow::destroy() {
  auto result = record("destroy");
  if (result.ok()) shell_.forget(label_);
  return result;
}

void FakeShell::forget(const std::string& label) {
  const auto found = windows_.find(label);
  if (found == windows_.end()) return;
  // Copied before `erase`, because erasing destroys the FakeWindow that owns the status.
  const shell::WindowStatus last = found->second->status();
  windows_.erase(found);
  for (const auto& observer : observers) {
    if (observer.destroyed) observer.destroyed(label, last);
  }
}

void FakeShell::dispatch(std::function<void()> task) {
  std::lock_guard lock(mutex_);
  queue_.push_back(std::move(task));
}

Result<shell::Window*> FakeShell::create_window(const shell::WindowOptions& requested) {
  // The duplicate check uses the requested label, before any observer has had a chance to rewrite
  // the options.
  if (windows_.contains(requested.label)) return Error::make("exists", "Já existe uma janela " + requested.label);
  shell::WindowOptions options = requested;
  for (const auto& observer : observers) {
    // Observers may edit `options`, and `created` stores the edited copy.
    if (observer.creating) observer.creating(options);
  }
  created.push_back(options);
  auto window = std::make_unique<FakeWindow>(*this, options);
  shell::Window* handle = window.get();
  windows_[options.label] = std::move(window);
  for (const auto& observer : observers) {
    if (observer.created) observer.created(options.label);
  }
  return handle;
}

shell::Window* FakeShell::window(std::string_view label) {
  // The transparent comparator lets a string_view look up the map without building a std::string.
  const auto found = windows_.find(label);
  return found == windows_.end() ? nullptr : found->second.get();
}

std::vector<std::string> FakeShell::window_labels() const {
  std::vector<std::string> labels;
  // The map keeps keys ordered, so labels come back sorted by name rather than in creation order.
  for (const auto& [label, window] : windows_) labels.push_back(label);
  return labels;
}

void FakeShell::file_dialog(const std::string&, const shell::FileDialogOptions& options, shell::FileDialogDone done) {
  file_dialogs.push_back(options);
  // `next_pick` is copied now, so changing it later does not alter this answer, and `done` runs
  // only once `run_until` drains it.
  dispatch([done = std::move(done), picked = next_pick] { done(picked); });
}

void FakeShell::message_dialog(const std::string&, const shell::MessageOptions& options, shell::MessageDone done) {
  message_dialogs.push_back(options);
  dispatch([done = std::move(done), answer = next_answer] { done(answer); });
}

Result<void> FakeShell::open_external(const std::string& url) {
  operations.push_back("open:" + url);
  if (failing.contains("open:" + url)) return Error::make("fake", "sem navegador");
  return success();
}

bool FakeShell::run_until(const std::function<bool()>& done) {
  // Generous: the suites also run on machines busy with builds, where a large read takes seconds.
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  // The deadline is checked only when the queue is empty, so a steady stream of tasks keeps the
  // loop running past it.
  while (!done()) {
    std::function<void()> task;
    {
      // The task is popped under the lock but run outside it, so a task can call `dispatch`
      // without deadlocking on the non-recursive mutex.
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
