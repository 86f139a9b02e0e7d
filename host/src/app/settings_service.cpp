/*
 * Builds the overrides object from environment variables through an injected lookup, then
 * registers an operation that answers with that object. read_service_overrides runs first, and its
 * result is moved into the operation.
 */
#include "app/settings_service.hpp"

#include <string_view>
#include <utility>

namespace hinova::host {

namespace {

struct Variable {
  const char* name;
  const char* key;
};

constexpr Variable kServiceVariables[] = {
    {"HINOVA_LYRICS_URL", "lyrics"},
    {"HINOVA_BIBLE_API_URL", "bibleApi"},
    {"HINOVA_BIBLE_COLLECTION_URL", "bibleCollection"},
    {"HINOVA_SITE_URL", "site"},
};

// A variable that is set but empty counts as absent, so HINOVA_SITE_URL="" adds no "site" key.
const char* non_empty(const EnvironmentLookup& lookup, const char* name) {
  const char* value = lookup(name);
  return value && *value ? value : nullptr;
}

}  // namespace

Json read_service_overrides(const EnvironmentLookup& lookup) {
  Json overrides = Json::object();
  for (const auto& [name, key] : kServiceVariables) {
    if (const char* value = non_empty(lookup, name)) overrides[key] = value;
  }
  // A backend address without its key (or the reverse) could never be used: both or neither.
  const char* backend_url = non_empty(lookup, "HINOVA_BACKEND_URL");
  const char* backend_key = non_empty(lookup, "HINOVA_BACKEND_ANON_KEY");
  if (backend_url && backend_key) {
    overrides["backendUrl"] = backend_url;
    overrides["backendAnonKey"] = backend_key;
  }
  return overrides;
}

void register_settings_service(BridgeRouter& router, Json overrides) {
  // The object is moved into the capture, so every call answers the same value, whatever the
  // environment holds later.
  router.add_operation("settings", "serviceOverrides",
                       [overrides = std::move(overrides)](const Caller&, const Json&, Reply reply) { reply(overrides); });
}

}  // namespace hinova::host
