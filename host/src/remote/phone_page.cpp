/*
 * Rebuilds the phone page folder: it is removed and recreated first. Every bundle asset named
 * under "controle/" is then inflated through bundle::contents and written with that prefix
 * stripped, creating subfolders as needed. The first failed write stops the loop and returns an
 * "io" error.
 */
#include "remote/phone_page.hpp"

#include <fstream>

#include "bundle/bundle.hpp"

namespace hinova::host {

Result<std::filesystem::path> write_phone_page(const std::filesystem::path& folder) {
  constexpr std::string_view kPrefix = "controle/";
  std::error_code ec;
  std::filesystem::remove_all(folder, ec);
  std::filesystem::create_directories(folder, ec);
  if (ec) return Error::make("io", "Não foi possível preparar a página do celular em " + folder.string());
  for (const auto& asset : bundle::all()) {
    if (!asset.name.starts_with(kPrefix)) continue;
    // Bundle names come from our own build and never hold "..": the relative path stays inside.
    const auto file = folder / std::string(asset.name.substr(kPrefix.size()));
    std::filesystem::create_directories(file.parent_path(), ec);
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out << bundle::contents(asset);
    if (ec || !out) return Error::make("io", "Não foi possível gravar " + file.string());
  }
  return folder;
}

}  // namespace hinova::host
