/*
 * Keeps window geometry across runs. WindowStateKeeper loads its store file at construction, then
 * registers as a shell window observer: it fills a new window's options from its saved record,
 * records each change and schedules a delayed save, and saves at once when a window is destroyed.
 * Output windows and "span" take no part in this observer. The windowState operations save and
 * restore on demand. The observer captures the keeper, and the operations hold it by reference, so
 * it must outlive both the shell and the router.
 */
#include "app/window_state_service.hpp"

#include <chrono>

#include "app/output_keep_awake.hpp"
#include "app/params.hpp"
#include "core/log.hpp"

namespace hinova::host {

namespace {
constexpr std::chrono::milliseconds kSaveDelay{500};

// Output windows are placed by the control window on the monitor it chose, every time; a
// geometry kept from an earlier run (full screen on a monitor since unplugged) would fight it.
bool is_kept(const std::string& label) { return !label.starts_with(kOutputWindowPrefix) && label != "span"; }
}

WindowStateKeeper::WindowStateKeeper(shell::Shell& shell, std::filesystem::path file)
    : shell_(shell), store_(std::move(file)) {
  // A failed load is only logged; construction goes on, so windows then open without a restored
  // record.
  if (auto loaded = store_.load(); !loaded.ok()) log_error("Erro ao ler o estado das janelas:", loaded.error().message);
  shell_.add_window_observer({
      .creating =
          [this](shell::WindowOptions& options) {
            if (is_kept(options.label)) store_.restore(options);
          },
      .changed =
          [this](const std::string& label, const shell::WindowStatus& status) {
            if (is_kept(label)) changed(label, status);
          },
      .destroyed =
          [this](const std::string& label, const shell::WindowStatus& last) {
            if (!is_kept(label)) return;
            // The last status is stored directly because the window has already left the shell's
            // list, and the save runs immediately, without the delay.
            store_.update(label, last);
            (void)save();
          },
  });
}

void WindowStateKeeper::changed(const std::string& label, const shell::WindowStatus& status) {
  // Nothing is scheduled when store_.update answers false or a save is already queued. A burst of
  // moves within 500 ms therefore gives a single save.
  if (!store_.update(label, status) || save_pending_) return;
  save_pending_ = true;
  shell_.dispatch_after(kSaveDelay, [this] {
    // The flag is cleared before saving, so a change that arrives during the save queues another
    // one.
    save_pending_ = false;
    (void)save();
  });
}

Result<void> WindowStateKeeper::save() {
  // Before the file is written, each record is refreshed from the current status of every open
  // window.
  for (const auto& label : shell_.window_labels()) {
    if (auto* window = shell_.window(label)) store_.update(label, window->status());
  }
  auto saved = store_.save();
  if (!saved.ok()) log_error("Erro ao salvar o estado das janelas:", saved.error().message);
  return saved;
}

Result<void> WindowStateKeeper::restore(const std::string& label) {
  auto* window = shell_.window(label);
  if (!window) return Error::make("not_found", "Janela não encontrada: " + label);
  const auto record = store_.record(label);
  if (!record) return success();
  // A full-screen record is applied alone; its position, size and maximized state are not set.
  if (record->fullscreen) return window->set_fullscreen(true);
  if (auto placed = window->set_position({record->x, record->y}); !placed.ok()) return placed;
  // A record without a positive size still restores the position but keeps the window's current
  // size.
  if (record->width > 0 && record->height > 0) {
    if (auto sized = window->set_size({record->width, record->height}); !sized.ok()) return sized;
  }
  // Maximize comes last, after the position and size it will return to when unmaximized.
  return record->maximized ? window->maximize() : success();
}

void register_window_state_service(BridgeRouter& router, WindowStateKeeper& keeper) {
  router.add_operation("windowState", "filename",
                       [](const Caller&, const Json&, Reply reply) { reply(Json(kWindowStateFileName)); });
  router.add_operation("windowState", "saveWindowState",
                       [&keeper](const Caller&, const Json&, Reply reply) { params::answer(reply, keeper.save()); });
  router.add_operation("windowState", "restoreState", [&keeper](const Caller& caller, const Json& args, Reply reply) {
    auto label = params::optional_text(args, "label");
    if (!label.ok()) return reply(label.error());
    // Without a label, the caller's own window is restored.
    params::answer(reply, keeper.restore(label.value().value_or(caller.window_label)));
  });
}

}  // namespace hinova::host
