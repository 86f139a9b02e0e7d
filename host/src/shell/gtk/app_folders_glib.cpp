/*
 * Places the program's folders under the per-user XDG base directories GLib reports, each in a
 * subfolder named by the identifier. Data, local data and logs all sit in the data folder.
 */
#include <cstdlib>
#include <glib.h>

#include "shell/app_folders.hpp"

namespace hinova::host::shell {

namespace {

std::filesystem::path documents_folder() {
  // A non-empty HINOVA_DOCUMENTS_DIR wins over the desktop's own Documents setting.
  if (const char* forced = std::getenv("HINOVA_DOCUMENTS_DIR"); forced && *forced) return forced;
  if (const char* special = g_get_user_special_dir(G_USER_DIRECTORY_DOCUMENTS)) return special;
  // Without a user-dirs configuration GLib knows no Documents folder; the common default is.
  return std::filesystem::path(g_get_home_dir()) / "Documents";
}

}  // namespace

AppFolders resolve_app_folders(std::string_view identifier) {
  const std::string id(identifier);
  const std::filesystem::path data = std::filesystem::path(g_get_user_data_dir()) / id;
  return AppFolders{
      .config = std::filesystem::path(g_get_user_config_dir()) / id,
      .data = data,
      .local_data = data,
      .cache = std::filesystem::path(g_get_user_cache_dir()) / id,
      .log = data / "logs",
      .documents = documents_folder(),
  };
}

}  // namespace hinova::host::shell
