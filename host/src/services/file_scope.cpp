#include "services/file_scope.hpp"

#include <algorithm>
#include <system_error>

namespace hinova::host {

namespace fs = std::filesystem;

namespace {

// weakly_canonical follows every symlink of the part that exists and resolves the rest
// lexically. A dangling symlink counts as "not existing" there and would slip through as a
// plain name, yet writing to it would land wherever it points: such a path is refused.
Result<fs::path> canonical_form(const fs::path& requested) {
  std::error_code error;
  fs::path canonical = fs::weakly_canonical(requested, error);
  if (error) return Error::make("io", "Caminho inacessível: " + requested.string() + " (" + error.message() + ")");
  fs::path prefix;
  for (const auto& part : canonical) {
    prefix /= part;
    const auto status = fs::symlink_status(prefix, error);
    if (error) break;  // the rest does not exist
    if (fs::is_symlink(status)) return Error::make("denied", "Caminho fora do escopo permitido: " + requested.string());
  }
  return canonical;
}

}  // namespace

bool is_within(const fs::path& path, const fs::path& base) {
  auto inner = path.begin();
  for (auto outer = base.begin(); outer != base.end(); ++outer, ++inner) {
    if (outer->empty()) continue;  // the trailing "" of "/a/b/"
    if (inner == path.end() || *inner != *outer) return false;
  }
  return true;
}

FileScope::FileScope(std::vector<fs::path> roots) : roots_(std::move(roots)) {}

void FileScope::allow_picked(const fs::path& path) {
  auto canonical = canonical_form(path);
  if (!canonical.ok()) return;
  std::error_code error;
  const bool folder = fs::is_directory(canonical.value(), error);
  std::lock_guard lock(mutex_);
  picked_.push_back(Picked{std::move(canonical).value(), folder});
}

bool FileScope::is_root(const fs::path& path) const {
  return std::ranges::any_of(roots_, [&](const fs::path& root) {
    auto base = canonical_form(root);
    return base.ok() && base.value() == path;
  });
}

Result<fs::path> FileScope::resolve(const fs::path& requested) const {
  if (requested.empty()) return Error::make("invalid", "Caminho vazio.");
  if (!requested.is_absolute()) return Error::make("invalid", "O caminho deve ser absoluto: " + requested.string());
  auto canonical = canonical_form(requested);
  if (!canonical.ok()) return canonical.error();
  const fs::path& path = canonical.value();

  for (const auto& root : roots_) {
    auto base = canonical_form(root);
    if (base.ok() && is_within(path, base.value())) return canonical;
  }
  std::lock_guard lock(mutex_);
  for (const auto& picked : picked_) {
    if (picked.folder ? is_within(path, picked.path) : path == picked.path) return canonical;
  }
  return Error::make("denied", "Caminho fora do escopo permitido: " + requested.string());
}

}  // namespace hinova::host
