/*
 * Carries named events from the host and from pages to the windows that asked for them. HostEvents
 * keeps an EventHub that maps event names to listening window labels. emit serialises the payload
 * once and hands the text to each listening window the shell still has; emit_to does the same for
 * one label, and only if that label listens. The constructor turns the shell's window and monitor
 * notices into events. Each bridge operation validates the event name before touching the hub.
 */
#include "app/event_service.hpp"

#include <algorithm>

#include "app/params.hpp"

namespace hinova::host {

namespace {

// Compact text with no indentation, non-ASCII kept as UTF-8 rather than escaped, and invalid UTF-8
// replaced instead of making dump throw.
std::string payload_text(const Json& payload) { return payload.dump(-1, ' ', false, Json::error_handler_t::replace); }

Result<std::string> event_name(const Json& args) {
  auto name = params::text(args, "event");
  if (!name.ok()) return name.error();
  // A string that is_valid_event_name rejects is refused with an "invalid" error quoting the name.
  if (!is_valid_event_name(name.value())) return Error::make("invalid", "Nome de evento inválido: " + name.value());
  return name;
}

}  // namespace

HostEvents::HostEvents(shell::Shell& shell) : shell_(shell) {
  shell_.add_window_observer({
      .created = [this](const std::string& label) { emit(kWindowCreatedEvent, {{"label", label}}); },
      .destroyed =
          [this](const std::string& label, const shell::WindowStatus&) {
            // The hub forgets the closed window before the destroyed event is emitted, so the emit
            // below looks up listeners after the label has been dropped.
            hub_.forget(label);
            emit(kWindowDestroyedEvent, {{"label", label}});
          },
  });
  shell_.add_monitor_observer([this] { emit(kMonitorsChangedEvent, nullptr); });
}

void HostEvents::emit(std::string_view event, const Json& payload) {
  const std::string text = payload_text(payload);
  for (const auto& label : hub_.listeners(event)) {
    // A label the shell no longer has a window for is skipped silently.
    if (auto* window = shell_.window(label)) window->deliver_event(event, text);
  }
}

void HostEvents::emit_to(const std::string& label, std::string_view event, const Json& payload) {
  const auto listening = hub_.listeners(event);
  // A target that does not listen for this event gets nothing, and the operation still answers
  // null.
  if (std::ranges::find(listening, label) == listening.end()) return;
  if (auto* window = shell_.window(label)) window->deliver_event(event, payload_text(payload));
}

void register_event_service(BridgeRouter& router, HostEvents& events) {
  router.add_operation("event", "listen", [&events](const Caller& caller, const Json& args, Reply reply) {
    auto name = event_name(args);
    if (!name.ok()) return reply(name.error());
    // Listening is tied to the calling window's label, not to a label taken from the arguments.
    events.hub().listen(caller.window_label, name.value());
    reply(Json(nullptr));
  });
  router.add_operation("event", "unlisten", [&events](const Caller& caller, const Json& args, Reply reply) {
    auto name = event_name(args);
    if (!name.ok()) return reply(name.error());
    events.hub().unlisten(caller.window_label, name.value());
    reply(Json(nullptr));
  });
  router.add_operation("event", "emit", [&events](const Caller&, const Json& args, Reply reply) {
    auto name = event_name(args);
    if (!name.ok()) return reply(name.error());
    // A missing payload is sent as null.
    events.emit(name.value(), args.value("payload", Json(nullptr)));
    reply(Json(nullptr));
  });
  router.add_operation("event", "emitTo", [&events](const Caller&, const Json& args, Reply reply) {
    auto name = event_name(args);
    // Both arguments are parsed before either is checked, so a bad event name is reported ahead of
    // a bad target.
    auto target = params::text(args, "target");
    if (!name.ok()) return reply(name.error());
    if (!target.ok()) return reply(target.error());
    events.emit_to(target.value(), name.value(), args.value("payload", Json(nullptr)));
    reply(Json(nullptr));
  });
}

}  // namespace hinova::host
