#include "shell/gtk/gtk_window.hpp"

#include <cstdlib>
#include <memory>
#include <string_view>

#include "core/log.hpp"
#include "shell/gtk/app_scheme.hpp"
#include "shell/gtk/bridge_script.hpp"
#include "shell/gtk/event_log.hpp"

namespace hinova::host::shell::gtk {

namespace {

std::string page_address(const std::string& url) {
  if (url.starts_with(kAppOrigin)) return url;
  return std::string(kAppOrigin) + (url.starts_with('/') ? "" : "/") + url;
}

bool is_app_address(std::string_view uri) {
  return uri.starts_with(std::string(kAppOrigin) + "/") || uri == kAppOrigin || uri == "about:blank";
}

GdkRGBA to_gdk(const Rgba& color) { return GdkRGBA{color.red, color.green, color.blue, color.alpha}; }

}  // namespace

GtkHostWindow::GtkHostWindow(const WindowOptions& options, WebKitWebContext* context, bool automation, EventLog& log,
                             const BridgeHandler& bridge, DestroyedFn on_destroyed)
    : label_(options.label), log_(log), bridge_(bridge), on_destroyed_(std::move(on_destroyed)) {
  window_ = gtk_window_new(GTK_WINDOW_TOPLEVEL);
  GtkWindow* window = GTK_WINDOW(window_);
  gtk_window_set_title(window, options.title.c_str());
  gtk_window_set_default_size(window, options.width, options.height);
  gtk_window_set_resizable(window, options.resizable);
  gtk_window_set_decorated(window, options.decorations);
  gtk_window_set_keep_above(window, options.always_on_top);
  gtk_window_set_skip_taskbar_hint(window, options.skip_taskbar);
  gtk_window_set_focus_on_map(window, options.focus);
  gtk_window_set_accept_focus(window, TRUE);
  if (options.center) gtk_window_set_position(window, GTK_WIN_POS_CENTER);
  if (options.x && options.y) gtk_window_move(window, *options.x, *options.y);

  if (options.transparent) {
    // An RGBA visual lets the compositor blend the window with what is behind it.
    GdkScreen* screen = gtk_widget_get_screen(window_);
    if (GdkVisual* visual = gdk_screen_get_rgba_visual(screen)) gtk_widget_set_visual(window_, visual);
    gtk_widget_set_app_paintable(window_, TRUE);
  }

  content_ = webkit_user_content_manager_new();
  const std::string script = bridge_script(label_);
  WebKitUserScript* user_script = webkit_user_script_new(script.c_str(), WEBKIT_USER_CONTENT_INJECT_TOP_FRAME,
                                                         WEBKIT_USER_SCRIPT_INJECT_AT_DOCUMENT_START, nullptr, nullptr);
  webkit_user_content_manager_add_script(content_, user_script);
  webkit_user_script_unref(user_script);
  g_signal_connect(content_, (std::string("script-message-with-reply-received::") + kBridgeHandlerName).c_str(),
                   G_CALLBACK(on_bridge_message), this);
  webkit_user_content_manager_register_script_message_handler_with_reply(content_, kBridgeHandlerName, nullptr);

  WebKitSettings* settings = webkit_settings_new();
  webkit_settings_set_enable_developer_extras(settings, options.devtools);
  webkit_settings_set_javascript_can_open_windows_automatically(settings, FALSE);
  webkit_settings_set_enable_back_forward_navigation_gestures(settings, FALSE);
  webkit_settings_set_media_playback_requires_user_gesture(settings, FALSE);
  // A transparent window drawn through the GPU path shows nothing where there is no working GL
  // (virtual displays, some drivers); such windows hold small static pages, so draw them in software.
  if (options.transparent) {
    webkit_settings_set_hardware_acceleration_policy(settings, WEBKIT_HARDWARE_ACCELERATION_POLICY_NEVER);
  }
  // Page console lines on stdout help when a page misbehaves on a machine without developer tools.
  if (const char* console = std::getenv("HINOVA_PAGE_CONSOLE"); console && *console == '1') {
    webkit_settings_set_enable_write_console_messages_to_stdout(settings, TRUE);
  }

  view_ = WEBKIT_WEB_VIEW(g_object_new(WEBKIT_TYPE_WEB_VIEW, "web-context", context, "user-content-manager", content_,
                                       "settings", settings, "is-controlled-by-automation", automation, nullptr));
  g_object_unref(settings);

  if (options.transparent) {
    const GdkRGBA clear{0, 0, 0, 0};
    webkit_web_view_set_background_color(view_, &clear);
  } else if (options.background) {
    const GdkRGBA color = to_gdk(*options.background);
    webkit_web_view_set_background_color(view_, &color);
  }

  g_signal_connect(view_, "decide-policy", G_CALLBACK(on_decide_policy), this);
  // window.close() in the page, or a WebDriver client closing the window.
  g_signal_connect(view_, "close", G_CALLBACK(+[](WebKitWebView*, gpointer self) {
                     gtk_widget_destroy(static_cast<GtkHostWindow*>(self)->window_);
                   }), this);
  g_signal_connect(view_, "load-failed",
                   G_CALLBACK(+[](WebKitWebView*, WebKitLoadEvent, char* uri, GError* error, gpointer) -> gboolean {
                     log_error("Falha ao carregar página " + std::string(uri ? uri : "") + ":",
                               error ? error->message : "erro desconhecido");
                     return FALSE;
                   }), nullptr);
  g_signal_connect(view_, "web-process-terminated",
                   G_CALLBACK(+[](WebKitWebView*, WebKitWebProcessTerminationReason reason, gpointer self) {
                     log_error("Processo da página encerrou inesperadamente na janela " +
                                   static_cast<GtkHostWindow*>(self)->label_ + ":",
                               reason == WEBKIT_WEB_PROCESS_EXCEEDED_MEMORY_LIMIT ? "memória esgotada" : "falha");
                   }), this);
  gtk_container_add(GTK_CONTAINER(window_), GTK_WIDGET(view_));
  gtk_widget_show(GTK_WIDGET(view_));

  g_signal_connect(window_, "destroy", G_CALLBACK(on_destroy), this);
  g_signal_connect(window_, "map", G_CALLBACK(+[](GtkWidget*, gpointer self) {
                     auto* me = static_cast<GtkHostWindow*>(self);
                     me->log_.record(me->label_, "shown");
                   }), this);
  g_signal_connect(window_, "focus-in-event", G_CALLBACK(+[](GtkWidget*, GdkEvent*, gpointer self) -> gboolean {
                     auto* me = static_cast<GtkHostWindow*>(self);
                     me->log_.record(me->label_, "focused");
                     return FALSE;
                   }), this);

  if (options.fullscreen) gtk_window_fullscreen(window);
  webkit_web_view_load_uri(view_, page_address(options.url).c_str());
  if (options.visible) gtk_widget_show(window_);
}

GtkHostWindow::~GtkHostWindow() {
  if (content_) g_object_unref(content_);
}

Result<void> GtkHostWindow::show() {
  gtk_widget_show(window_);
  return success();
}

Result<void> GtkHostWindow::focus() {
  gtk_window_present(GTK_WINDOW(window_));
  return success();
}

Result<void> GtkHostWindow::close() {
  gtk_window_close(GTK_WINDOW(window_));
  return success();
}

Result<void> GtkHostWindow::set_swipe_navigation(bool enabled) {
  WebKitSettings* settings = webkit_web_view_get_settings(view_);
  webkit_settings_set_enable_back_forward_navigation_gestures(settings, enabled);
  return success();
}

gboolean GtkHostWindow::on_bridge_message(WebKitUserContentManager*, JSCValue* value, WebKitScriptMessageReply* reply,
                                          gpointer self) {
  auto* me = static_cast<GtkHostWindow*>(self);
  // Only our own pages may talk to the host; navigation elsewhere is refused anyway, this keeps
  // it that way should a page ever end up somewhere else.
  const char* uri = webkit_web_view_get_uri(me->view_);
  if (!uri || !is_app_address(uri)) {
    webkit_script_message_reply_return_error_message(reply, "Origem não autorizada.");
    return TRUE;
  }

  char* json = jsc_value_to_json(value, 0);
  const std::string message = json ? json : "null";
  g_free(json);

  // Keep the reply and the page's script context alive until the answer is ready; the answer is
  // built in the context the message came from and delivered on the UI thread.
  webkit_script_message_reply_ref(reply);
  auto* context = JSC_CONTEXT(g_object_ref(jsc_value_get_context(value)));
  struct Pending {
    WebKitScriptMessageReply* reply;
    JSCContext* context;
    Pending(WebKitScriptMessageReply* r, JSCContext* c) : reply(r), context(c) {}
    Pending(const Pending&) = delete;
    ~Pending() {
      webkit_script_message_reply_unref(reply);
      g_object_unref(context);
    }
  };
  auto pending = std::make_shared<Pending>(reply, context);

  me->bridge_(me->label_, message, [pending](Result<std::string> result) {
    struct Answer {
      std::shared_ptr<Pending> pending;
      Result<std::string> result;
    };
    // The reply may come from a worker thread; WebKit objects are touched on the UI thread only.
    g_idle_add_full(G_PRIORITY_DEFAULT, +[](gpointer data) -> gboolean {
          std::unique_ptr<Answer> answer(static_cast<Answer*>(data));
          if (answer->result.ok()) {
            JSCValue* text = jsc_value_new_string(answer->pending->context, answer->result.value().c_str());
            webkit_script_message_reply_return_value(answer->pending->reply, text);
            g_object_unref(text);
          } else {
            webkit_script_message_reply_return_error_message(answer->pending->reply,
                                                             answer->result.error().message.c_str());
          }
          return G_SOURCE_REMOVE;
        }, new Answer{pending, std::move(result)}, nullptr);
  });
  return TRUE;
}

gboolean GtkHostWindow::on_decide_policy(WebKitWebView*, WebKitPolicyDecision* decision, WebKitPolicyDecisionType type,
                                         gpointer) {
  if (type != WEBKIT_POLICY_DECISION_TYPE_NAVIGATION_ACTION && type != WEBKIT_POLICY_DECISION_TYPE_NEW_WINDOW_ACTION) {
    return FALSE;
  }
  auto* navigation = WEBKIT_NAVIGATION_POLICY_DECISION(decision);
  WebKitNavigationAction* action = webkit_navigation_policy_decision_get_navigation_action(navigation);
  const char* uri = webkit_uri_request_get_uri(webkit_navigation_action_get_request(action));
  // Pages stay on the app's own origin; windows are opened through the window service and web
  // addresses through open_url, never by the page navigating away.
  if (type == WEBKIT_POLICY_DECISION_TYPE_NAVIGATION_ACTION && uri && is_app_address(uri)) {
    webkit_policy_decision_use(decision);
  } else {
    webkit_policy_decision_ignore(decision);
  }
  return TRUE;
}

void GtkHostWindow::on_destroy(GtkWidget*, gpointer self) {
  auto* me = static_cast<GtkHostWindow*>(self);
  me->log_.record(me->label_, "closed");
  me->on_destroyed_(*me);
}

}  // namespace hinova::host::shell::gtk
