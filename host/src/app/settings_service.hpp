#pragma once
// The "settings" service of the bridge: the addresses of outside services that this run must
// use instead of the interface's defaults (tests point them at local fixture servers; a church
// may point them elsewhere). They come from the environment, read once at start:
//   HINOVA_BACKEND_URL + HINOVA_BACKEND_ANON_KEY  a backend project (both, or neither)
//   HINOVA_LYRICS_URL            the lyrics service
//   HINOVA_BIBLE_API_URL         the Brazilian Bible API (base address, with "/api")
//   HINOVA_BIBLE_COLLECTION_URL  the public Bible text collection's endpoint
//   HINOVA_SITE_URL              the product web site (version notice, phone remote page)
//   serviceOverrides -> {"lyrics": "...", ...}, only the keys that are set
// The page checks every address itself before using it; the host only carries the texts.

#include <functional>

#include "app/bridge_router.hpp"

namespace hinova::host {

// Reads one environment variable; null when it is not set.
using EnvironmentLookup = std::function<const char*(const char*)>;

Json read_service_overrides(const EnvironmentLookup& lookup);

// `overrides` is fixed before the first window opens and never changes afterwards.
void register_settings_service(BridgeRouter& router, Json overrides);

}  // namespace hinova::host
