#include "shell/gtk/page_timings.hpp"

#include <cmath>
#include <memory>
#include <nlohmann/json.hpp>

#include "shell/gtk/event_log.hpp"

namespace hinova::host::shell::gtk {

namespace {

// Times are milliseconds since the epoch: the page's time origin plus its own offsets. Read when
// the window is shown; a page hidden until then has painted nothing, so the answer waits for the
// second frame after that (its callbacks run once the first frame is on screen), or a second at
// most, and gives its time as "frame-painted".
constexpr const char* kTimingsScript = R"JS(
  const origin = performance.timeOrigin;
  const at = (offset) => Math.round(origin + offset);
  const times = { 'time-origin': Math.round(origin) };
  const frame = () => new Promise((resolve) => requestAnimationFrame(resolve));
  const painted = frame().then(frame).then(() => { times['frame-painted'] = at(performance.now()); });
  await Promise.race([painted, new Promise((resolve) => setTimeout(resolve, 1000))]);
  const navigation = performance.getEntriesByType('navigation')[0];
  if (navigation) {
    times['first-byte'] = at(navigation.responseStart);
    times['dom-interactive'] = at(navigation.domInteractive);
    times['scripts-run'] = at(navigation.domContentLoadedEventStart);
    times['loaded'] = at(navigation.loadEventStart);
  }
  for (const entry of performance.getEntriesByType('resource')) {
    if (/\.(js|css)$/.test(entry.name)) times['resource ' + new URL(entry.name).pathname] = at(entry.responseEnd);
  }
  for (const entry of performance.getEntriesByType('paint')) times[entry.name] = at(entry.startTime);
  for (const entry of performance.getEntriesByType('mark')) times[entry.name] = at(entry.startTime);
  if (typeof window.__hinovaMountedAt === 'number') times['app-mounted'] = Math.round(window.__hinovaMountedAt);
  return JSON.stringify(times);
)JS";

struct Pending {
  EventLog& log;
  std::string label;
};

void on_answer(GObject* view, GAsyncResult* result, gpointer data) {
  std::unique_ptr<Pending> pending(static_cast<Pending*>(data));
  GError* error = nullptr;
  JSCValue* value = webkit_web_view_call_async_javascript_function_finish(WEBKIT_WEB_VIEW(view), result, &error);
  if (!value) {
    if (error) g_error_free(error);
    return;
  }
  char* text = jsc_value_to_string(value);
  const auto times = nlohmann::json::parse(text ? text : "", nullptr, false);
  g_free(text);
  g_object_unref(value);
  if (!times.is_object()) return;
  for (const auto& [name, time] : times.items()) {
    if (time.is_number() && std::isfinite(time.get<double>())) {
      pending->log.record_at(pending->label, "page:" + name, static_cast<std::int64_t>(time.get<double>()));
    }
  }
}

}  // namespace

void record_page_timings(WebKitWebView* view, EventLog& log, const std::string& window_label) {
  if (!log.enabled()) return;
  webkit_web_view_call_async_javascript_function(view, kTimingsScript, -1, nullptr, nullptr, nullptr, nullptr, on_answer,
                                                 new Pending{log, window_label});
}

}  // namespace hinova::host::shell::gtk
