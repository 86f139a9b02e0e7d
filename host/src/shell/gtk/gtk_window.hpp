#pragma once
// One GTK window holding one WebKit web view. Created and used on the UI thread only.

#include <gtk/gtk.h>
#include <webkit2/webkit2.h>

#include <functional>
#include <string>

#include "shell/shell.hpp"

namespace hinova::host::shell::gtk {

class EventLog;

class GtkHostWindow final : public Window {
 public:
  // Called once, from the window's "destroy" signal, after which the object must be deleted.
  using DestroyedFn = std::function<void(GtkHostWindow&)>;

  GtkHostWindow(const WindowOptions& options, WebKitWebContext* context, bool automation, EventLog& log,
                const BridgeHandler& bridge, DestroyedFn on_destroyed);
  ~GtkHostWindow() override;

  const std::string& label() const override { return label_; }
  Result<void> show() override;
  Result<void> focus() override;
  Result<void> close() override;
  Result<void> set_swipe_navigation(bool enabled) override;

  WebKitWebView* web_view() const { return view_; }

 private:
  static gboolean on_bridge_message(WebKitUserContentManager*, JSCValue* value, WebKitScriptMessageReply* reply,
                                    gpointer self);
  static gboolean on_decide_policy(WebKitWebView*, WebKitPolicyDecision* decision, WebKitPolicyDecisionType type,
                                   gpointer self);
  static void on_destroy(GtkWidget*, gpointer self);

  std::string label_;
  GtkWidget* window_ = nullptr;
  WebKitWebView* view_ = nullptr;
  WebKitUserContentManager* content_ = nullptr;
  EventLog& log_;
  const BridgeHandler& bridge_;
  DestroyedFn on_destroyed_;
};

}  // namespace hinova::host::shell::gtk
