#pragma once
// Where the program keeps its files on this machine.
//
// Each folder is absolute and named after the application identifier. On Linux they follow the
// XDG base directories, so a test redirects all of them by setting HOME and XDG_*_HOME; the
// Documents folder can also be pointed elsewhere with HINOVA_DOCUMENTS_DIR.

#include <filesystem>
#include <string_view>

namespace hinova::host::shell {

struct AppFolders {
  std::filesystem::path config;      // window state file lives here
  std::filesystem::path data;        // web storage, local backend
  std::filesystem::path local_data;  // same as data on Linux
  std::filesystem::path cache;
  std::filesystem::path log;
  std::filesystem::path documents;   // the user's Documents folder (may not exist)
};

// Resolves the folders for `identifier`. Creates nothing.
AppFolders resolve_app_folders(std::string_view identifier);

}  // namespace hinova::host::shell
