/*
 * Builds one GTK toplevel window around one WebKit view, configures both from WindowOptions, and
 * routes every GTK and WebKit signal back into the object through `this` as user data. Positions
 * and sizes are converted between the physical pixels of the Window interface and GTK's logical
 * pixels with scale(). Map, unmap, configure and window-state events all go through note_change,
 * which refreshes last_status_ and calls the changed callback. Once delete-event, destroy() or
 * on_destroy sets closing_, note_change stops, so the snapshot taken before teardown is kept.
 * Pages reach the host only through the bridge message handler, whose answers are sent back on the
 * UI thread, and on_decide_policy keeps navigation on app addresses.
 */
#include "shell/gtk/gtk_window.hpp"

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <string_view>
#include <utility>

#include "core/log.hpp"
#include "shell/gtk/app_scheme.hpp"
#include "shell/gtk/bridge_script.hpp"
#include "shell/gtk/event_log.hpp"
#include "shell/gtk/fullscreen_span.hpp"
#include "shell/gtk/native_dialogs.hpp"
#include "shell/gtk/page_timings.hpp"

namespace hinova::host::shell::gtk {

namespace {

// A URL that already starts with the app origin is returned unchanged; any other URL is joined to
// the origin with exactly one slash, so "index.html" and "/index.html" both become the origin
// followed by "/index.html".
std::string page_address(const std::string& url) {
  if (url.starts_with(kAppOrigin)) return url;
  return std::string(kAppOrigin) + (url.starts_with('/') ? "" : "/") + url;
}

// Accepts the origin itself, about:blank, and anything under the origin followed by "/". Requiring
// the slash means an address that only begins with the same characters, such as the origin with
// extra host text, is refused.
bool is_app_address(std::string_view uri) {
  return uri.starts_with(std::string(kAppOrigin) + "/") || uri == kAppOrigin || uri == "about:blank";
}

GdkRGBA to_gdk(const Rgba& color) { return GdkRGBA{color.red, color.green, color.blue, color.alpha}; }

const char* load_event_name(WebKitLoadEvent event) {
  switch (event) {
    case WEBKIT_LOAD_STARTED: return "load-started";
    case WEBKIT_LOAD_REDIRECTED: return "load-redirected";
    case WEBKIT_LOAD_COMMITTED: return "load-committed";
    case WEBKIT_LOAD_FINISHED: return "load-finished";
  }
  // Reached only for event values outside the four listed cases.
  return "load-other";
}

}  // namespace

// Order matters: window properties and placement come first, then the content manager and bridge,
// then settings and the view, then signal connections, and only then the page load and the first
// status snapshot.
GtkHostWindow::GtkHostWindow(const WindowOptions& options, WebKitWebContext* context, bool automation,
                             bool software_rendering, EventLog& log, const BridgeHandler& bridge, Callbacks callbacks)
    : label_(options.label),
      log_(log),
      bridge_(bridge),
      callbacks_(std::move(callbacks)),
      devtools_(options.devtools),
      fullscreen_area_(options.fullscreen_area) {
  log_.record(label_, "created");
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
  // A saved placement overrides center, x/y and fullscreen from the options, but options.maximized
  // is applied after either branch.
  if (options.placement) {
    apply_placement(*options.placement);
  } else {
    if (options.center) gtk_window_set_position(window, GTK_WIN_POS_CENTER);
    // The window moves only when both coordinates are given; a lone x or y is ignored.
    if (options.x && options.y) gtk_window_move(window, *options.x, *options.y);
    // The window is not mapped yet, so this only records pending_fullscreen_ until the window
    // manager confirms.
    if (options.fullscreen) (void)set_fullscreen(true);
  }
  // Likewise sets pending_maximized_, because the window has not been mapped yet.
  if (options.maximized) (void)maximize();

  if (options.transparent) {
    // An RGBA visual lets the compositor blend the window with what is behind it.
    GdkScreen* screen = gtk_widget_get_screen(window_);
    // Without an RGBA visual (no compositing screen) the default visual stays in place, but the
    // window is still marked app-paintable.
    if (GdkVisual* visual = gdk_screen_get_rgba_visual(screen)) gtk_widget_set_visual(window_, visual);
    gtk_widget_set_app_paintable(window_, TRUE);
  }

  // content_ holds its own reference, which the destructor releases.
  content_ = webkit_user_content_manager_new();
  const std::string script = bridge_script(label_);
  // Injected at document start in the top frame, so the bridge exists before any page script runs.
  WebKitUserScript* user_script = webkit_user_script_new(script.c_str(), WEBKIT_USER_CONTENT_INJECT_TOP_FRAME,
                                                         WEBKIT_USER_SCRIPT_INJECT_AT_DOCUMENT_START, nullptr, nullptr);
  webkit_user_content_manager_add_script(content_, user_script);
  // The manager keeps its own reference to the script once it is added, so the local reference is
  // dropped.
  webkit_user_script_unref(user_script);
  // The signal detail is the handler name, and the handler is connected before registration so no
  // message can arrive unhandled.
  g_signal_connect(content_, (std::string("script-message-with-reply-received::") + kBridgeHandlerName).c_str(),
                   G_CALLBACK(on_bridge_message), this);
  // A null world name registers the handler in the page's default script world.
  webkit_user_content_manager_register_script_message_handler_with_reply(content_, kBridgeHandlerName, nullptr);

  WebKitSettings* settings = webkit_settings_new();
  webkit_settings_set_enable_developer_extras(settings, options.devtools);
  // Pages cannot open windows on their own; new-window requests are also refused in
  // on_decide_policy.
  webkit_settings_set_javascript_can_open_windows_automatically(settings, FALSE);
  webkit_settings_set_enable_back_forward_navigation_gestures(settings, FALSE);
  webkit_settings_set_media_playback_requires_user_gesture(settings, FALSE);
  // A transparent window drawn through the GPU path shows nothing where there is no working GL
  // (virtual displays, some drivers); such windows hold small static pages, so draw them in software.
  // Without a GPU every page is drawn so (see gpu_probe.hpp).
  if (options.transparent || software_rendering) {
    webkit_settings_set_hardware_acceleration_policy(settings, WEBKIT_HARDWARE_ACCELERATION_POLICY_NEVER);
  }
  // Page console lines on stdout help when a page misbehaves on a machine without developer tools.
  if (const char* console = std::getenv("HINOVA_PAGE_CONSOLE"); console && *console == '1') {
    webkit_settings_set_enable_write_console_messages_to_stdout(settings, TRUE);
  }

  // The web context, content manager, settings and automation flag are construct-time properties,
  // so the view is built through g_object_new rather than a plain constructor.
  view_ = WEBKIT_WEB_VIEW(g_object_new(WEBKIT_TYPE_WEB_VIEW, "web-context", context, "user-content-manager", content_,
                                       "settings", settings, "is-controlled-by-automation", automation, nullptr));
  // The view keeps its own reference to the settings.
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
                     (void)static_cast<GtkHostWindow*>(self)->destroy();
                   }), this);
  // The page's alert and confirm become native boxes.
  g_signal_connect(view_, "script-dialog", G_CALLBACK(on_script_dialog), this);
  // Only logs the failure; returning FALSE leaves WebKit's default load-failure handling in place.
  g_signal_connect(view_, "load-failed",
                   G_CALLBACK(+[](WebKitWebView*, WebKitLoadEvent, char* uri, GError* error, gpointer) -> gboolean {
                     log_error("Falha ao carregar página " + std::string(uri ? uri : "") + ":",
                               error ? error->message : "erro desconhecido");
                     return FALSE;
                   }), nullptr);
  g_signal_connect(view_, "web-process-terminated",
                   G_CALLBACK(+[](WebKitWebView* view, WebKitWebProcessTerminationReason reason, gpointer data) {
                     auto* self = static_cast<GtkHostWindow*>(data);
                     log_error("Processo da página encerrou inesperadamente na janela " + self->label_ + ":",
                               reason == WEBKIT_WEB_PROCESS_EXCEEDED_MEMORY_LIMIT ? "memória esgotada" : "falha");
                     // A termination requested through the API is never reloaded. Any other crash
                     // reloads only when crash_reload_ allows it at the current time.
                     if (reason != WEBKIT_WEB_PROCESS_TERMINATED_BY_API &&
                         self->crash_reload_.allow(CrashReloadGate::Clock::now())) {
                       webkit_web_view_reload(view);
                     }
                   }), this);
  // load-changed is connected only when logging is on, so these events cost nothing otherwise.
  if (log_.enabled()) {
    g_signal_connect(view_, "load-changed", G_CALLBACK(+[](WebKitWebView*, WebKitLoadEvent event, gpointer self) {
                       auto* me = static_cast<GtkHostWindow*>(self);
                       me->log_.record(me->label_, load_event_name(event));
                     }), this);
  }
  // The container takes the view's floating reference, so the view is destroyed together with the
  // window.
  gtk_container_add(GTK_CONTAINER(window_), GTK_WIDGET(view_));
  gtk_widget_show(GTK_WIDGET(view_));

  g_signal_connect(window_, "destroy", G_CALLBACK(on_destroy), this);
  // On map, timings are recorded, and span_monitors applies a requested multi-monitor fullscreen;
  // it clears fullscreen_area_, so later maps skip it.
  g_signal_connect(window_, "map", G_CALLBACK(+[](GtkWidget*, gpointer self) {
                     auto* me = static_cast<GtkHostWindow*>(self);
                     me->log_.record(me->label_, "shown");
                     record_page_timings(me->view_, me->log_, me->label_);
                     me->span_monitors();
                     me->note_change();
                   }), this);
  g_signal_connect(window_, "unmap", G_CALLBACK(+[](GtkWidget*, gpointer self) {
                     static_cast<GtkHostWindow*>(self)->note_change();
                   }), this);
  // Fires on moves and resizes; returning FALSE lets GTK's own handling continue.
  g_signal_connect(window_, "configure-event", G_CALLBACK(+[](GtkWidget*, GdkEvent*, gpointer self) -> gboolean {
                     static_cast<GtkHostWindow*>(self)->note_change();
                     return FALSE;
                   }), this);
  g_signal_connect(window_, "window-state-event", G_CALLBACK(on_window_state), this);
  // The last geometry is taken before the window is hidden on its way out: a closing window
  // is unmapped first, and the window manager drops its maximised state as it goes.
  g_signal_connect(window_, "delete-event", G_CALLBACK(+[](GtkWidget*, GdkEvent*, gpointer self) -> gboolean {
                     auto* me = static_cast<GtkHostWindow*>(self);
                     // The snapshot is taken before closing_ is set, because note_change stops
                     // refreshing last_status_ after that.
                     me->last_status_ = me->status();
                     me->closing_ = true;
                     // FALSE lets GTK destroy the window, which then reaches on_destroy.
                     return FALSE;
                   }), this);
  g_signal_connect(window_, "focus-in-event", G_CALLBACK(+[](GtkWidget*, GdkEvent*, gpointer self) -> gboolean {
                     auto* me = static_cast<GtkHostWindow*>(self);
                     me->log_.record(me->label_, "focused");
                     return FALSE;
                   }), this);

  // The load starts before the window is shown; page_address turns a relative path into an app
  // address.
  webkit_web_view_load_uri(view_, page_address(options.url).c_str());
  if (options.visible) gtk_widget_show(window_);
  // Gives last_status() a valid value before any signal has fired.
  last_status_ = status();
}

// Only content_ is released here; window_ and view_ belong to the GTK widget tree and go away when
// the window is destroyed.
GtkHostWindow::~GtkHostWindow() {
  if (content_) g_object_unref(content_);
}

Result<void> GtkHostWindow::show() {
  gtk_widget_show(window_);
  return success();
}

Result<void> GtkHostWindow::focus() {
  // Raises and focuses the window, showing it if it is hidden.
  gtk_window_present(GTK_WINDOW(window_));
  return success();
}

Result<void> GtkHostWindow::close() {
  // Goes through delete-event like an operator close, so the last status is captured before
  // unmapping.
  gtk_window_close(GTK_WINDOW(window_));
  return success();
}

// Changes the live settings of the existing view, so it takes effect without recreating it.
Result<void> GtkHostWindow::set_swipe_navigation(bool enabled) {
  WebKitSettings* settings = webkit_web_view_get_settings(view_);
  webkit_settings_set_enable_back_forward_navigation_gestures(settings, enabled);
  return success();
}

// Clamped to at least 1 so the divisions by the factor elsewhere never divide by zero.
int GtkHostWindow::scale() const { return std::max(1, gtk_widget_get_scale_factor(window_)); }

// Placement values are physical pixels and are divided by the factor with truncation: at factor 2,
// a size of 1920x1080 becomes 960x540, and x = 101 becomes 50.
void GtkHostWindow::apply_placement(const WindowPlacement& placement) {
  GtkWindow* window = GTK_WINDOW(window_);
  const int factor = scale();
  gtk_window_set_decorated(window, placement.decorated);
  if (placement.size) gtk_window_set_default_size(window, placement.size->width / factor, placement.size->height / factor);
  if (placement.position) {
    // A position saved on a monitor that is gone would put the window out of sight.
    const int x = placement.position->x / factor;
    const int y = placement.position->y / factor;
    GdkDisplay* display = gtk_widget_get_display(window_);
    // The window moves only if the logical point lies inside some monitor's geometry; otherwise it
    // keeps GTK's default position.
    for (int i = 0; i < gdk_display_get_n_monitors(display); ++i) {
      GdkRectangle area;
      gdk_monitor_get_geometry(gdk_display_get_monitor(display, i), &area);
      if (x >= area.x && y >= area.y && x < area.x + area.width && y < area.y + area.height) {
        gtk_window_move(window, x, y);
        break;
      }
    }
  }
  // On an unmapped window both calls only record pending flags that status() reports until the
  // window manager answers.
  if (placement.maximized) (void)maximize();
  if (placement.fullscreen) (void)set_fullscreen(true);
}

// GTK reports logical values, which are multiplied by the factor: 800x600 at factor 2 is reported
// as 1600x1200. Until the window is mapped, inner and outer values are identical. Once mapped, the
// outer size comes from the frame extents, which include decorations, and the inner position from
// the GdkWindow origin.
WindowStatus GtkHostWindow::status() const {
  WindowStatus status;
  GtkWindow* window = GTK_WINDOW(window_);
  const int factor = scale();
  status.scale_factor = factor;
  int x = 0, y = 0, width = 0, height = 0;
  gtk_window_get_position(window, &x, &y);
  gtk_window_get_size(window, &width, &height);
  status.outer_position = {x * factor, y * factor};
  status.inner_position = status.outer_position;
  status.inner_size = {width * factor, height * factor};
  status.outer_size = status.inner_size;
  if (GdkWindow* gdk = gtk_widget_get_window(window_); gdk && gtk_widget_get_mapped(window_)) {
    GdkRectangle frame;
    gdk_window_get_frame_extents(gdk, &frame);
    status.outer_size = {frame.width * factor, frame.height * factor};
    int origin_x = 0, origin_y = 0;
    gdk_window_get_origin(gdk, &origin_x, &origin_y);
    status.inner_position = {origin_x * factor, origin_y * factor};
  }
  // A maximise or fullscreen that was requested but not yet confirmed is reported as already in
  // effect.
  status.maximized = (state_ & GDK_WINDOW_STATE_MAXIMIZED) || pending_maximized_;
  status.fullscreen = (state_ & GDK_WINDOW_STATE_FULLSCREEN) || pending_fullscreen_;
  status.minimized = state_ & GDK_WINDOW_STATE_ICONIFIED;
  status.visible = gtk_widget_get_visible(window_);
  status.focused = gtk_window_is_active(window);
  status.decorated = gtk_window_get_decorated(window);
  status.resizable = gtk_window_get_resizable(window);
  const char* title = gtk_window_get_title(window);
  status.title = title ? title : "";
  return status;
}

// Exchanging fullscreen_area_ for nullopt before the attempt makes this run at most once per
// window, even if map fires again. A failure is only logged, with the area's size and position.
void GtkHostWindow::span_monitors() {
  if (!fullscreen_area_) return;
  const Area area = *std::exchange(fullscreen_area_, std::nullopt);
  if (!fullscreen_over_monitors(GTK_WINDOW(window_), area)) {
    log_line("Janela " + label_ + ": tela cheia sobre vários monitores indisponível; fica sem bordas em " +
             std::to_string(area.size.width) + "x" + std::to_string(area.size.height) + " em " +
             std::to_string(area.position.x) + "," + std::to_string(area.position.y) + ".");
  }
}

void GtkHostWindow::note_change() {
  // While closing, nothing is refreshed, so last_status_ keeps the snapshot taken before teardown.
  if (closing_) return;
  last_status_ = status();
  // changed is optional; destroyed, by contrast, is called without a check in on_destroy.
  if (callbacks_.changed) callbacks_.changed(*this);
}

Result<void> GtkHostWindow::minimize() {
  gtk_window_iconify(GTK_WINDOW(window_));
  return success();
}

Result<void> GtkHostWindow::maximize() {
  // The pending flag is set only before mapping; on a mapped window, window-state-event reports
  // the result.
  if (!gtk_widget_get_mapped(window_)) pending_maximized_ = true;
  gtk_window_maximize(GTK_WINDOW(window_));
  return success();
}

Result<void> GtkHostWindow::unmaximize() {
  // Cleared first so status() stops reporting maximised at once, without waiting for the window
  // manager.
  pending_maximized_ = false;
  gtk_window_unmaximize(GTK_WINDOW(window_));
  return success();
}

Result<void> GtkHostWindow::set_fullscreen(bool fullscreen) {
  if (fullscreen) {
    if (!gtk_widget_get_mapped(window_)) pending_fullscreen_ = true;
    gtk_window_fullscreen(GTK_WINDOW(window_));
  } else {
    pending_fullscreen_ = false;
    gtk_window_unfullscreen(GTK_WINDOW(window_));
  }
  return success();
}

Result<void> GtkHostWindow::set_position(Point physical) {
  const int factor = scale();
  // Physical to logical by truncating division: (301, 200) at factor 2 becomes (150, 100).
  gtk_window_move(GTK_WINDOW(window_), physical.x / factor, physical.y / factor);
  return success();
}

Result<void> GtkHostWindow::set_size(Size physical) {
  const int factor = scale();
  // Clamped to 1 so a small physical size, such as 1 at factor 2, never reaches GTK as 0.
  gtk_window_resize(GTK_WINDOW(window_), std::max(1, physical.width / factor), std::max(1, physical.height / factor));
  return success();
}

Result<void> GtkHostWindow::start_dragging() {
  GdkSeat* seat = gdk_display_get_default_seat(gtk_widget_get_display(window_));
  GdkDevice* pointer = seat ? gdk_seat_get_pointer(seat) : nullptr;
  // Dragging needs a pointer device and a mapped window; otherwise an "unavailable" error is
  // returned.
  if (!pointer || !gtk_widget_get_mapped(window_)) return Error::make("unavailable", "Não é possível arrastar a janela agora.");
  int x = 0, y = 0;
  // Root-window coordinates, which begin_move_drag expects; button 1 makes it act as a
  // primary-button drag.
  gdk_device_get_position(pointer, nullptr, &x, &y);
  gtk_window_begin_move_drag(GTK_WINDOW(window_), 1, x, y, GDK_CURRENT_TIME);
  return success();
}

Result<void> GtkHostWindow::toggle_devtools() {
  // devtools_ comes from the same option that enables developer extras in the settings.
  if (!devtools_) return Error::make("denied", "As ferramentas de desenvolvedor estão desativadas nesta janela.");
  WebKitWebInspector* inspector = webkit_web_view_get_inspector(view_);
  // The inspector has a web view only while it is open, so this checks whether it is open before
  // toggling.
  if (webkit_web_inspector_get_web_view(inspector)) {
    webkit_web_inspector_close(inspector);
  } else {
    webkit_web_inspector_show(inspector);
  }
  return success();
}

Result<void> GtkHostWindow::destroy() {
  // If delete-event already captured the status, that earlier snapshot, taken before unmapping, is
  // kept.
  if (!closing_) {
    last_status_ = status();
    closing_ = true;
  }
  gtk_widget_destroy(window_);  // the destroy signal hands this object back to the shell
  return success();
}

void GtkHostWindow::deliver_event(std::string_view event, std::string_view payload_json) {
  // The event is delivered as a script evaluated without a callback, so both its result and any
  // error are ignored.
  const std::string script = event_delivery_script(event, payload_json);
  webkit_web_view_evaluate_javascript(view_, script.c_str(), static_cast<gssize>(script.size()), nullptr, nullptr,
                                      nullptr, nullptr, nullptr);
}

gboolean GtkHostWindow::on_window_state(GtkWidget*, GdkEventWindowState* event, gpointer self) {
  auto* me = static_cast<GtkHostWindow*>(self);
  // The full state is stored; status() reads its maximised, fullscreen and iconified bits.
  me->state_ = event->new_window_state;
  // The window manager has spoken: its word replaces what was asked before the window showed.
  if (event->changed_mask & GDK_WINDOW_STATE_MAXIMIZED) me->pending_maximized_ = false;
  if (event->changed_mask & GDK_WINDOW_STATE_FULLSCREEN) me->pending_fullscreen_ = false;
  me->note_change();
  return FALSE;
}

gboolean GtkHostWindow::on_script_dialog(WebKitWebView*, WebKitScriptDialog* dialog, gpointer self) {
  const WebKitScriptDialogType type = webkit_script_dialog_get_dialog_type(dialog);
  // Only alert and confirm are handled here; other dialog types return FALSE and get WebKit's
  // default handling.
  if (type != WEBKIT_SCRIPT_DIALOG_ALERT && type != WEBKIT_SCRIPT_DIALOG_CONFIRM) return FALSE;
  auto* me = static_cast<GtkHostWindow*>(self);
  // Answered later: the page stays in its alert() or confirm() call until the operator answers,
  // so an action guarded by confirm() runs only after "Sim".
  webkit_script_dialog_ref(dialog);
  const char* message = webkit_script_dialog_get_message(dialog);
  const MessageOptions options{.title = "HinovaPro",
                               .text = message ? message : "",
                               .question = type == WEBKIT_SCRIPT_DIALOG_CONFIRM};
  // The callback runs once. A confirm receives the yes/no answer, closing the dialog resumes the
  // page, and the unref balances the ref above. A box destroyed unanswered reports false, so
  // confirm() returns false.
  show_message_dialog(me->gtk_window(), options, [dialog, type](bool yes) {
    if (type == WEBKIT_SCRIPT_DIALOG_CONFIRM) webkit_script_dialog_confirm_set_confirmed(dialog, yes);
    webkit_script_dialog_close(dialog);
    webkit_script_dialog_unref(dialog);
  });
  // TRUE tells WebKit the dialog is being handled, so it shows nothing itself.
  return TRUE;
}

gboolean GtkHostWindow::on_bridge_message(WebKitUserContentManager*, JSCValue* value, WebKitScriptMessageReply* reply,
                                          gpointer self) {
  auto* me = static_cast<GtkHostWindow*>(self);
  // Only our own pages may talk to the host; navigation elsewhere is refused anyway, this keeps
  // it that way should a page ever end up somewhere else.
  const char* uri = webkit_web_view_get_uri(me->view_);
  // The check uses the view's current URI when the message is handled, not the address the message
  // was sent from.
  if (!uri || !is_app_address(uri)) {
    webkit_script_message_reply_return_error_message(reply, "Origem não autorizada.");
    return TRUE;
  }

  // The message is serialised as compact JSON; if serialisation fails, the bridge receives the
  // string "null".
  char* json = jsc_value_to_json(value, 0);
  const std::string message = json ? json : "null";
  g_free(json);

  // Keep the reply and the page's script context alive until the answer is ready; the answer is
  // built in the context the message came from and delivered on the UI thread.
  webkit_script_message_reply_ref(reply);
  auto* context = JSC_CONTEXT(g_object_ref(jsc_value_get_context(value)));
  // Owns one reference to the reply and one to the context. Both are released when the last
  // shared_ptr copy goes, either after the idle callback has answered or when the bridge drops its
  // callback.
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

  // The bridge callback may run on any thread; it only copies the shared Pending and posts the
  // result.
  me->bridge_(me->label_, message, [pending](Result<std::string> result) {
    struct Answer {
      std::shared_ptr<Pending> pending;
      Result<std::string> result;
    };
    // The reply may come from a worker thread; WebKit objects are touched on the UI thread only.
    g_idle_add_full(G_PRIORITY_DEFAULT, +[](gpointer data) -> gboolean {
          std::unique_ptr<Answer> answer(static_cast<Answer*>(data));
          if (answer->result.ok()) {
            // A successful result reaches the page as a JavaScript string built in the sender's
            // context.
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
  // Response decisions and any other types return FALSE and keep WebKit's default handling.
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
  me->closing_ = true;
  me->log_.record(me->label_, "closed");
  // Per the Callbacks contract, destroyed deletes this object, so nothing may touch `me` after
  // this call.
  me->callbacks_.destroyed(*me);
}

}  // namespace hinova::host::shell::gtk
