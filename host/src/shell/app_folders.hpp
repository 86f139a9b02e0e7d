#pragma once
// Where the program keeps its files on this machine.
//
// Each folder is absolute and named after the application identifier. On Linux they follow the
// XDG base directories, so a test redirects all of them by setting HOME and XDG_*_HOME; the
// Documents folder can also be pointed elsewhere with HINOVA_DOCUMENTS_DIR.

#include <filesystem>
#include <string_view>
#include <vector>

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

// The program's own folders (config, data, local data, cache, log): everything but Documents.
inline std::vector<std::filesystem::path> app_folder_list(const AppFolders& folders) {
  return {folders.config, folders.data, folders.local_data, folders.cache, folders.log};
}

// The local backend's folder: its token-signing secret and every account's rows.
inline std::filesystem::path backend_folder(const AppFolders& folders) { return folders.data / "backend"; }
// The web views' own storage (local storage, IndexedDB) and their cache.
inline std::filesystem::path web_data_folder(const AppFolders& folders) { return folders.data / "webview"; }
inline std::filesystem::path web_cache_folder(const AppFolders& folders) { return folders.cache / "webview"; }

// The local media library: pictures, videos and audio the operator imports or drops there.
inline std::filesystem::path media_root(const AppFolders& folders) { return folders.documents / "HinovaPro" / "midia"; }

// The lock that keeps a second copy of the program off these folders.
inline std::filesystem::path instance_lock_file(const AppFolders& folders) { return folders.data / ".instance.lock"; }

// The host's own stores beneath the app folders. No page may reach them through the file
// services or media addresses: a script injected into one page would otherwise read the secret
// that signs any token and every user's rows, or remove the lock and let a second copy write
// the same stores. Add any new secret or database of the host here.
inline std::vector<std::filesystem::path> host_private_places(const AppFolders& folders) {
  return {backend_folder(folders), web_data_folder(folders), web_cache_folder(folders), instance_lock_file(folders)};
}

}  // namespace hinova::host::shell
