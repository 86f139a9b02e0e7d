#pragma once
// AppIdentity: the program's fixed names, set at build time.

#include <string_view>

#include "app/version.hpp"

namespace hinova::host::identity {

inline constexpr std::string_view kProductName = "HinovaPro";
// Names the per-user application folders (config, data, cache, log).
inline constexpr std::string_view kIdentifier = "com.hinovapro.app";
inline constexpr std::string_view kVersion = version::kText;
// Kept by the UI's local store to notice a new build.
inline constexpr std::string_view kBuildMarker = "2026-11-04-v0.4.8";

}  // namespace hinova::host::identity
