// The GTK 3 + WebKitGTK backend of the shell.

#include <gtk/gtk.h>
#include <webkit2/webkit2.h>

#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "app/identity.hpp"
#include "core/log.hpp"
#include "shell/gpu_probe.hpp"
#include "shell/gtk/app_scheme.hpp"
#include "shell/gtk/event_log.hpp"
#include "shell/gtk/gtk_window.hpp"
#include "shell/gtk/native_dialogs.hpp"
#include "shell/gtk/screen_saver.hpp"
#include "shell/shell.hpp"

namespace hinova::host::shell {

namespace gtk {

namespace {

// Every window shares one web context on one website data manager with fixed folders, so local
// storage persists across restarts and is shared (with its storage events and broadcast
// channels) by all windows of the program.
WebKitWebContext* make_context(const AppFolders& folders, EventLog& log, const ServeObserver* served) {
  // Recorded as the first start-up step, just before the context is built.
  log.record("host", "gtk-ready");
  const std::string data = web_data_folder(folders).string();
  const std::string cache = web_cache_folder(folders).string();
  WebKitWebsiteDataManager* manager = webkit_website_data_manager_new("base-data-directory", data.c_str(),
                                                                      "base-cache-directory", cache.c_str(), nullptr);
  WebKitWebContext* context = webkit_web_context_new_with_website_data_manager(manager);
  // The context holds the manager, so this function's reference is released here.
  g_object_unref(manager);
  webkit_web_context_set_cache_model(context, WEBKIT_CACHE_MODEL_DOCUMENT_VIEWER);

  // A secure origin gets the APIs the UI relies on (crypto.randomUUID among them); the scheme must
  // not be registered as local, which would stop module scripts from loading.
  WebKitSecurityManager* security = webkit_web_context_get_security_manager(context);
  webkit_security_manager_register_uri_scheme_as_secure(security, kAppScheme);
  webkit_security_manager_register_uri_scheme_as_cors_enabled(security, kAppScheme);
  register_app_scheme(context, served);
  if (log.enabled()) {
    // The + makes the capture-less lambda a plain function pointer for G_CALLBACK. The log arrives
    // as user data, and this hook is connected only when logging is on.
    g_signal_connect(context, "initialize-web-process-extensions", G_CALLBACK(+[](WebKitWebContext*, gpointer log) {
                       static_cast<EventLog*>(log)->record("host", "web-process-spawn");
                     }), &log);
  }
  return context;
}

}  // namespace

class GtkShell final : public Shell {
 public:
  // Members are built in declaration order, so log_ and served_ exist before make_context receives
  // pointers to them.
  explicit GtkShell(const ShellConfig& config)
      : automation_(config.automation),
        software_rendering_(!has_gpu_render_node()),
        log_(config.event_log),
        served_([this](WebKitWebView* view, std::string_view path) {
          log_.record(label_of(view), "served " + std::string(path));
        }),
        context_(make_context(config.folders, log_, log_.enabled() ? &served_ : nullptr)) {
    if (automation_) enable_automation();
    if (software_rendering_) log_line("Nenhuma GPU encontrada: as páginas são desenhadas pela CPU");
  }

  // Windows go first, while the shell still holds its context reference, and that reference is
  // dropped last.
  ~GtkShell() override {
    windows_.clear();
    g_object_unref(context_);
  }

  void dispatch(std::function<void()> task) override {
    // A one-shot idle source on the main loop. The callback adopts the heap task into a
    // unique_ptr, so the task is freed right after its single run.
    g_idle_add_full(G_PRIORITY_DEFAULT, +[](gpointer data) -> gboolean {
          std::unique_ptr<std::function<void()>> task(static_cast<std::function<void()>*>(data));
          (*task)();
          return G_SOURCE_REMOVE;
        }, new std::function<void()>(std::move(task)), nullptr);
  }

  void dispatch_after(std::chrono::milliseconds delay, std::function<void()> task) override {
    // Here deletion is left to the destroy notify, which GLib calls when the source is removed,
    // after the one run or on earlier removal.
    g_timeout_add_full(G_PRIORITY_DEFAULT, static_cast<guint>(delay.count()), +[](gpointer data) -> gboolean {
          (*static_cast<std::function<void()>*>(data))();
          return G_SOURCE_REMOVE;
        }, new std::function<void()>(std::move(task)),
        +[](gpointer data) { delete static_cast<std::function<void()>*>(data); });
  }

  // Observers are kept in registration order, and every loop over them follows it.
  void add_window_observer(WindowObserver observer) override { observers_.push_back(std::move(observer)); }

  void set_screen_saver_inhibited(bool inhibited, const std::string& reason) override {
    screen_saver_.set(inhibited, reason);
  }

  void add_monitor_observer(std::function<void()> changed) override {
    // The display signals are connected only once, when the first monitor observer arrives.
    if (monitor_observers_.empty()) watch_monitors();
    monitor_observers_.push_back(std::move(changed));
  }

  void set_bridge_handler(BridgeHandler handler) override { bridge_ = std::move(handler); }

  Result<Window*> create_window(const WindowOptions& requested) override {
    // An empty or taken label fails before any observer sees the request.
    if (requested.label.empty()) return Error::make("invalid", "Janela sem rótulo.");
    if (windows_.contains(requested.label)) {
      return Error::make("exists", "Já existe uma janela com o rótulo \"" + requested.label + "\".");
    }
    WindowOptions options = requested;
    // Each creating hook may edit the copied options in turn. The window is built and stored under
    // the options as the last hook left them.
    for (const auto& observer : observers_) {
      if (observer.creating) observer.creating(options);
    }
    auto window = std::make_unique<gtk::GtkHostWindow>(
        options, context_, automation_, software_rendering_, log_, bridge_,
        gtk::GtkHostWindow::Callbacks{
            .changed = [this](gtk::GtkHostWindow& changed) { notify_changed(changed); },
            .destroyed = [this](gtk::GtkHostWindow& gone) { forget(gone.label()); },
        });
    // The returned pointer stays owned by windows_ and is valid until the window's destroy signal.
    Window* handle = window.get();
    windows_.emplace(options.label, std::move(window));
    for (const auto& observer : observers_) {
      if (observer.created) observer.created(options.label);
    }
    return handle;
  }

  Window* window(std::string_view label) override {
    const auto found = windows_.find(std::string(label));
    return found == windows_.end() ? nullptr : found->second.get();
  }

  std::vector<std::string> window_labels() const override {
    std::vector<std::string> labels;
    for (const auto& [label, window] : windows_) labels.push_back(label);
    return labels;
  }

  std::vector<Monitor> monitors() override {
    std::vector<Monitor> list;
    GdkDisplay* display = gdk_display_get_default();
    const int count = gdk_display_get_n_monitors(display);
    for (int i = 0; i < count; ++i) {
      GdkMonitor* monitor = gdk_display_get_monitor(display, i);
      GdkRectangle area;
      gdk_monitor_get_geometry(monitor, &area);
      // GDK reports geometry in scaled units; multiplying by the integer factor (at least 1) gives
      // physical pixels. A monitor at scale 2 reported as 1920×1080 becomes 3840×2160.
      const int factor = std::max(1, gdk_monitor_get_scale_factor(monitor));
      const char* model = gdk_monitor_get_model(monitor);
      list.push_back(Monitor{
          .name = model && *model ? model : "Monitor " + std::to_string(i + 1),
          .position = {area.x * factor, area.y * factor},
          .size = {area.width * factor, area.height * factor},
          .scale_factor = static_cast<double>(factor),
      });
    }
    return list;
  }

  std::optional<size_t> primary_monitor() override {
    GdkDisplay* display = gdk_display_get_default();
    GdkMonitor* primary = gdk_display_get_primary_monitor(display);
    // The index is found by comparing monitor objects. With no primary monitor the loop does not
    // run, and nothing is returned.
    for (int i = 0; primary && i < gdk_display_get_n_monitors(display); ++i) {
      if (gdk_display_get_monitor(display, i) == primary) return static_cast<size_t>(i);
    }
    return std::nullopt;
  }

  Point cursor_position() override {
    GdkDisplay* display = gdk_display_get_default();
    GdkDevice* pointer = gdk_seat_get_pointer(gdk_display_get_default_seat(display));
    int x = 0, y = 0;
    // Without a pointer device the position stays 0,0.
    if (pointer) gdk_device_get_position(pointer, nullptr, &x, &y);
    GdkMonitor* monitor = gdk_display_get_monitor_at_point(display, x, y);
    // The position is scaled by the factor of the monitor under it, or 1 when no monitor is there.
    const int factor = monitor ? std::max(1, gdk_monitor_get_scale_factor(monitor)) : 1;
    return {x * factor, y * factor};
  }

  std::string theme() override {
    gboolean prefer_dark = FALSE;
    char* name = nullptr;
    g_object_get(gtk_settings_get_default(), "gtk-application-prefer-dark-theme", &prefer_dark, "gtk-theme-name",
                 &name, nullptr);
    // Dark when the prefer-dark setting is on, or when the theme name contains "dark" or "Dark",
    // as in "Adwaita-dark".
    const bool dark = prefer_dark || (name && std::string_view(name).find("dark") != std::string_view::npos) ||
                      (name && std::string_view(name).find("Dark") != std::string_view::npos);
    // g_object_get hands out a copy of the string, which is freed here.
    g_free(name);
    return dark ? "dark" : "light";
  }

  void file_dialog(const std::string& parent_label, const FileDialogOptions& options, FileDialogDone done) override {
    // An unknown label yields a null parent.
    gtk::show_file_dialog(parent_of(parent_label), options, std::move(done));
  }

  void message_dialog(const std::string& parent_label, const MessageOptions& options, MessageDone done) override {
    gtk::show_message_dialog(parent_of(parent_label), options, std::move(done));
  }

  Result<void> open_external(const std::string& url) override {
    GError* error = nullptr;
    // GIO hands the address to the desktop's handler directly; no command interpreter is involved.
    if (!g_app_info_launch_default_for_uri(url.c_str(), nullptr, &error)) {
      // GLib's own message is used when there is one, otherwise a generic text.
      Error failure = Error::make("launch", error ? error->message : "falha ao abrir o endereço");
      if (error) g_error_free(error);
      return failure;
    }
    return success();
  }

  void run() override {
    // With no windows the loop is never entered, because only forget, on the last window's
    // destruction, calls gtk_main_quit.
    if (windows_.empty()) return;
    gtk_main();
  }

 private:
  GtkWindow* parent_of(const std::string& label) {
    const auto found = windows_.find(label);
    return found == windows_.end() ? nullptr : found->second->gtk_window();
  }

  std::string label_of(WebKitWebView* view) const {
    for (const auto& [label, window] : windows_) {
      if (window->web_view() == view) return label;
    }
    // "?" marks a view that no stored window owns.
    return "?";
  }

  void notify_changed(gtk::GtkHostWindow& window) {
    for (const auto& observer : observers_) {
      if (observer.changed) observer.changed(window.label(), window.last_status());
    }
  }

  void forget(const std::string& label) {
    const auto found = windows_.find(label);
    if (found == windows_.end()) return;
    // The window object is inside its own destroy signal: take it out of the table now (so the
    // label is free and lookups miss it), delete it once the signal has returned.
    std::shared_ptr<gtk::GtkHostWindow> doomed(std::move(found->second));
    windows_.erase(found);
    for (const auto& observer : observers_) {
      // Observers run after the erase, so the label is already free when they see it.
      if (observer.destroyed) observer.destroyed(label, doomed->last_status());
    }
    dispatch([doomed] {});
    // Closing the last window ends gtk_main, and run returns.
    if (windows_.empty()) gtk_main_quit();
  }

  void enable_automation() {
    webkit_web_context_set_automation_allowed(context_, TRUE);
    g_signal_connect(context_, "automation-started",
                     G_CALLBACK(+[](WebKitWebContext*, WebKitAutomationSession* session, gpointer self) {
                       WebKitApplicationInfo* info = webkit_application_info_new();
                       webkit_application_info_set_name(info, std::string(identity::kProductName).c_str());
                       webkit_application_info_set_version(info, version::kMajor, version::kMinor, version::kPatch);
                       webkit_automation_session_set_application_info(session, info);
                       webkit_application_info_unref(info);
                       g_signal_connect(session, "create-web-view",
                                        G_CALLBACK(+[](WebKitAutomationSession*, gpointer self) -> WebKitWebView* {
                                          // A WebDriver session drives the program's own windows;
                                          // it starts on the main window.
                                          auto* shell = static_cast<GtkShell*>(self);
                                          // The session gets the main window's view, or null when
                                          // no window is labelled "main".
                                          auto* main = dynamic_cast<gtk::GtkHostWindow*>(shell->window("main"));
                                          return main ? main->web_view() : nullptr;
                                        }),
                                        self);
                     }),
                     this);
  }

  // GDK learns of plugged and removed monitors from the display server (RandR on X11).
  void watch_monitors() {
    auto notify = +[](GdkDisplay*, GdkMonitor*, gpointer self) {
      // Both signals share this function. It walks monitor_observers_ at call time, so observers
      // added later are included.
      for (const auto& changed : static_cast<GtkShell*>(self)->monitor_observers_) changed();
    };
    GdkDisplay* display = gdk_display_get_default();
    g_signal_connect(display, "monitor-added", G_CALLBACK(notify), this);
    g_signal_connect(display, "monitor-removed", G_CALLBACK(notify), this);
  }

  bool automation_;
  // Each window is built with this flag.
  bool software_rendering_;  // no GPU: every page is painted on the CPU (see gpu_probe.hpp)
  // Called on every monitor added or removed.
  std::vector<std::function<void()>> monitor_observers_;
  gtk::ScreenSaverInhibitor screen_saver_;
  gtk::EventLog log_;
  ServeObserver served_;  // logs what the bundle served, for the start-up measurement
  WebKitWebContext* context_;
  BridgeHandler bridge_;
  std::vector<WindowObserver> observers_;
  // Keyed by label in sorted order, so window_labels lists labels alphabetically.
  std::map<std::string, std::unique_ptr<gtk::GtkHostWindow>, std::less<>> windows_;
};

}  // namespace gtk

Result<std::unique_ptr<Shell>> create_shell(const ShellConfig& config) {
  // The installed desktop entry and icon are named after the identifier; windows carrying it as
  // their class (X11) or app id (Wayland) are matched to the menu entry and get its icon.
  const std::string identifier(identity::kIdentifier);
  // The program name is set before GTK starts, so that windows carry the identifier as their
  // class.
  g_set_prgname(identifier.c_str());
  // gtk_init_check reports a missing display instead of ending the program, so the failure can be
  // returned as an error.
  if (!gtk_init_check(nullptr, nullptr)) {
    return Error::make("no_display", "não foi possível abrir a tela (nenhum servidor gráfico disponível)");
  }
  gtk_window_set_default_icon_name(identifier.c_str());
  return std::unique_ptr<Shell>(std::make_unique<gtk::GtkShell>(config));
}

}  // namespace hinova::host::shell
