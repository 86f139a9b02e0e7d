#pragma once
// Serves the embedded UI bundle on app://localhost/ to every web view of the context.

#include <webkit2/webkit2.h>

#include <functional>
#include <string_view>

namespace hinova::host::shell::gtk {

inline constexpr const char* kAppScheme = "app";
inline constexpr const char* kAppOrigin = "app://localhost";

// Told of every file served, with the view that asked for it (the start-up measurement).
using ServeObserver = std::function<void(WebKitWebView* view, std::string_view path)>;

// `served`, when given, must outlive the context.
void register_app_scheme(WebKitWebContext* context, const ServeObserver* served = nullptr);

}  // namespace hinova::host::shell::gtk
