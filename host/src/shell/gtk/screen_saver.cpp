/*
 * Holds the desktop's screen saver off by calling Inhibit on the session bus's ScreenSaver service
 * and keeping the cookie it returns, which UnInhibit hands back later. set records the wanted
 * state and starts at most one Inhibit call at a time. on_inhibited stores the cookie, and
 * releases it at once if the wish was withdrawn while the call was on its way. The destructor
 * cancels a call still in flight, so its callback returns without touching the object, then
 * releases any cookie held.
 */
#include "shell/gtk/screen_saver.hpp"

#include "core/log.hpp"

namespace hinova::host::shell::gtk {

namespace {
constexpr const char* kService = "org.freedesktop.ScreenSaver";
constexpr const char* kPath = "/org/freedesktop/ScreenSaver";
}  // namespace

ScreenSaverInhibitor::~ScreenSaverInhibitor() {
  if (cancel_) {
    g_cancellable_cancel(cancel_);
    g_object_unref(cancel_);
  }
  release();
}

void ScreenSaverInhibitor::set(bool inhibited, const std::string& reason) {
  wanted_ = inhibited;
  if (!inhibited) return release();
  // A cookie already held or a call already in flight covers the request, so a new reason is not
  // sent.
  if (cookie_ != 0 || pending_) return;
  GDBusConnection* bus = g_bus_get_sync(G_BUS_TYPE_SESSION, nullptr, nullptr);
  if (!bus) return log_error("Não foi possível impedir a proteção de tela:", "sem barramento de sessão");
  if (!cancel_) cancel_ = g_cancellable_new();
  pending_ = true;
  g_dbus_connection_call(bus, kService, kPath, kService, "Inhibit", g_variant_new("(ss)", "HinovaPro", reason.c_str()),
                         G_VARIANT_TYPE("(u)"), G_DBUS_CALL_FLAGS_NONE, -1, cancel_, &ScreenSaverInhibitor::on_inhibited, this);
  g_object_unref(bus);
}

void ScreenSaverInhibitor::on_inhibited(GObject* source, GAsyncResult* result, gpointer data) {
  GError* error = nullptr;
  GVariant* answer = g_dbus_connection_call_finish(G_DBUS_CONNECTION(source), result, &error);
  // This is checked before data is used. In the shown code only the destructor cancels, so after
  // this error the object no longer exists.
  if (g_error_matches(error, G_IO_ERROR, G_IO_ERROR_CANCELLED)) {
    g_error_free(error);
    return;  // the inhibitor is gone
  }
  auto* self = static_cast<ScreenSaverInhibitor*>(data);
  self->pending_ = false;
  if (!answer) {
    log_error("Não foi possível impedir a proteção de tela:", error ? error->message : "erro desconhecido");
    if (error) g_error_free(error);
    return;
  }
  g_variant_get(answer, "(u)", &self->cookie_);
  g_variant_unref(answer);
  if (!self->wanted_) self->release();  // the outputs closed while the call was on its way
}

void ScreenSaverInhibitor::release() {
  if (cookie_ == 0) return;
  if (GDBusConnection* bus = g_bus_get_sync(G_BUS_TYPE_SESSION, nullptr, nullptr)) {
    g_dbus_connection_call(bus, kService, kPath, kService, "UnInhibit", g_variant_new("(u)", cookie_), nullptr,
                           G_DBUS_CALL_FLAGS_NONE, -1, nullptr, nullptr, nullptr);
    g_object_unref(bus);
  }
  cookie_ = 0;
}

}  // namespace hinova::host::shell::gtk
