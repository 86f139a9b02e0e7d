#pragma once
// One GTK window holding one WebKit web view. Created and used on the UI thread only.
//
// Positions and sizes cross the Window interface in physical pixels; GTK works in logical
// (application) pixels, so they are scaled by the window's scale factor here.

#include <gtk/gtk.h>
#include <webkit2/webkit2.h>

#include <functional>
#include <optional>
#include <string>

#include "shell/crash_reload.hpp"
#include "shell/shell.hpp"

namespace hinova::host::shell::gtk {

class EventLog;

class GtkHostWindow final : public Window {
 public:
  struct Callbacks {
    // Moved, resized, state changed.
    std::function<void(GtkHostWindow&)> changed;
    // Called once, from the window's "destroy" signal, after which the object must be deleted.
    std::function<void(GtkHostWindow&)> destroyed;
  };

  // `software_rendering`: draw the page on the CPU, without the GPU compositing path.
  GtkHostWindow(const WindowOptions& options, WebKitWebContext* context, bool automation, bool software_rendering,
                EventLog& log, const BridgeHandler& bridge, Callbacks callbacks);
  ~GtkHostWindow() override;

  const std::string& label() const override { return label_; }
  Result<void> show() override;
  Result<void> focus() override;
  Result<void> close() override;
  Result<void> set_swipe_navigation(bool enabled) override;
  WindowStatus status() const override;
  Result<void> minimize() override;
  Result<void> maximize() override;
  Result<void> unmaximize() override;
  Result<void> set_fullscreen(bool fullscreen) override;
  Result<void> set_position(Point physical) override;
  Result<void> set_size(Size physical) override;
  Result<void> start_dragging() override;
  Result<void> toggle_devtools() override;
  Result<void> destroy() override;
  void deliver_event(std::string_view event, std::string_view payload_json) override;

  WebKitWebView* web_view() const { return view_; }
  GtkWindow* gtk_window() const { return GTK_WINDOW(window_); }
  // The status as last seen (valid after the window is gone from the screen).
  const WindowStatus& last_status() const { return last_status_; }

 private:
  void apply_placement(const WindowPlacement& placement);
  int scale() const;
  void note_change();
  // The first time the window is shown: full screen over the monitors of its area, if asked.
  void span_monitors();

  static gboolean on_bridge_message(WebKitUserContentManager*, JSCValue* value, WebKitScriptMessageReply* reply,
                                    gpointer self);
  static gboolean on_decide_policy(WebKitWebView*, WebKitPolicyDecision* decision, WebKitPolicyDecisionType type,
                                   gpointer self);
  static gboolean on_script_dialog(WebKitWebView*, WebKitScriptDialog* dialog, gpointer self);
  static gboolean on_window_state(GtkWidget*, GdkEventWindowState* event, gpointer self);
  static void on_destroy(GtkWidget*, gpointer self);

  std::string label_;
  CrashReloadGate crash_reload_;
  GtkWidget* window_ = nullptr;
  WebKitWebView* view_ = nullptr;
  WebKitUserContentManager* content_ = nullptr;
  EventLog& log_;
  const BridgeHandler& bridge_;
  Callbacks callbacks_;
  bool devtools_ = false;
  GdkWindowState state_ = GdkWindowState(0);
  // Maximise or full screen asked for before the window manager confirmed it (a hidden window
  // gets the state only once shown); reported as the window's state until then.
  bool pending_maximized_ = false;
  bool pending_fullscreen_ = false;
  std::optional<Area> fullscreen_area_;  // asked for, not yet sent
  bool closing_ = false;  // on its way out: later changes are the teardown's, not the operator's
  WindowStatus last_status_;
};

}  // namespace hinova::host::shell::gtk
