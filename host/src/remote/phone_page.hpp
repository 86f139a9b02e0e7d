#pragma once
// The phone page ("controle/" of the embedded UI bundle) written out as files, for the local
// backend's LAN listener to serve: the backend is a separate program and reads the folder when
// the listener opens. The folder is emptied first, so no file of an older build lingers.
// Any thread; one caller at a time.

#include <filesystem>

#include "hinova/result.hpp"

namespace hinova::host {

Result<std::filesystem::path> write_phone_page(const std::filesystem::path& folder);

}  // namespace hinova::host
