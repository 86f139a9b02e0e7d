#pragma once
// The start-up timings a page measures itself (navigation and paint timing, resources of the
// bundle, the program's own performance marks, the first frame painted once the window is shown),
// read from a web view and written to the event log as "page:<name>" events at the times the page
// gave. For the start-up measurement only: nothing is read unless the log is on. UI thread only.

#include <webkit2/webkit2.h>

#include <string>

namespace hinova::host::shell::gtk {

class EventLog;

// Asks the page for its timings and logs them when the answer comes; `log` must outlive the view.
void record_page_timings(WebKitWebView* view, EventLog& log, const std::string& window_label);

}  // namespace hinova::host::shell::gtk
