#pragma once
// Serves the embedded UI bundle on app://localhost/ to every web view of the context.

#include <webkit2/webkit2.h>

namespace hinova::host::shell::gtk {

inline constexpr const char* kAppScheme = "app";
inline constexpr const char* kAppOrigin = "app://localhost";

void register_app_scheme(WebKitWebContext* context);

}  // namespace hinova::host::shell::gtk
