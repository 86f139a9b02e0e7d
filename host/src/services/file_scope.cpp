#include "services/file_scope.hpp"

#include <algorithm>
#include <array>
#include <optional>
#include <system_error>

namespace hinova::host {

namespace fs = std::filesystem;

namespace {

Error denied(const fs::path& requested) {
  return Error::make("denied", "Caminho fora do escopo permitido: " + requested.string());
}

// weakly_canonical follows every symlink of the part that exists and resolves the rest
// lexically. A dangling symlink counts as "not existing" there and would slip through as a
// plain name, yet writing to it would land wherever it points: such a path is refused.
Result<fs::path> canonical_form(const fs::path& path, const fs::path& requested) {
  std::error_code error;
  fs::path canonical = fs::weakly_canonical(path, error);
  if (error) return Error::make("io", "Caminho inacessível: " + requested.string() + " (" + error.message() + ")");
  fs::path prefix;
  for (const auto& part : canonical) {
    prefix /= part;
    const auto status = fs::symlink_status(prefix, error);
    if (error) break;  // the rest does not exist
    if (fs::is_symlink(status)) return denied(requested);
  }
  return canonical;
}

// The directory entry `requested` names: its folder made canonical and its own last name kept,
// so a link there stands for itself. "." and ".." never name a link and are resolved in full;
// a trailing separator names the entry before it.
Result<fs::path> entry_form(const fs::path& requested) {
  fs::path path = requested;
  while (path.filename().empty() && path.has_relative_path()) path = path.parent_path();
  const fs::path name = path.filename();
  if (name.empty() || name == "." || name == "..") return canonical_form(path, requested);
  auto folder = canonical_form(path.parent_path(), requested);
  if (!folder.ok()) return folder;
  return folder.value() / name;
}

// Where a configured folder lies: as named (its own entry, which may be a link) and as reached
// (every link followed). When the disk cannot say, the lexical form stands in, so a check never
// passes for lack of an answer.
std::array<fs::path, 2> places_of(const fs::path& configured) {
  const fs::path lexical = configured.lexically_normal();
  auto named = entry_form(configured);
  auto reached = canonical_form(configured, configured);
  return {named.ok() ? named.value() : lexical, reached.ok() ? reached.value() : lexical};
}

bool any_place(const std::vector<fs::path>& configured, const auto& predicate) {
  return std::ranges::any_of(configured, [&](const fs::path& one) { return std::ranges::any_of(places_of(one), predicate); });
}

std::optional<Error> form_error(const fs::path& requested) {
  if (requested.empty()) return Error::make("invalid", "Caminho vazio.");
  if (!requested.is_absolute()) return Error::make("invalid", "O caminho deve ser absoluto: " + requested.string());
  return std::nullopt;
}

}  // namespace

bool lies_in_any(const fs::path& path, const std::vector<fs::path>& configured) {
  return any_place(configured, [&](const fs::path& place) { return is_within(path, place); });
}

bool is_within(const fs::path& path, const fs::path& base) {
  auto inner = path.begin();
  for (auto outer = base.begin(); outer != base.end(); ++outer, ++inner) {
    if (outer->empty()) continue;  // the trailing "" of "/a/b/"
    if (inner == path.end() || *inner != *outer) return false;
  }
  return true;
}

FileScope::FileScope(std::vector<fs::path> roots, std::vector<fs::path> excluded)
    : roots_(std::move(roots)), excluded_(std::move(excluded)) {}

void FileScope::allow_picked(const fs::path& path) {
  auto canonical = canonical_form(path, path);
  if (!canonical.ok()) return;
  std::error_code error;
  const bool folder = fs::is_directory(canonical.value(), error);
  std::lock_guard lock(mutex_);
  picked_.push_back(Picked{std::move(canonical).value(), folder});
}

bool FileScope::allow_picked_folder(const fs::path& folder) {
  std::error_code error;
  const auto status = fs::symlink_status(folder, error);
  if (fs::exists(status) && !fs::is_directory(status)) return false;
  if (error && error != std::errc::no_such_file_or_directory) return false;
  auto canonical = canonical_form(folder, folder);
  if (!canonical.ok()) return false;
  std::lock_guard lock(mutex_);
  picked_.push_back(Picked{std::move(canonical).value(), true});
  return true;
}

bool FileScope::is_protected(const fs::path& path) const {
  const auto beneath = [&](const fs::path& place) { return is_within(place, path); };
  return any_place(roots_, beneath) || any_place(excluded_, beneath);
}

Result<fs::path> FileScope::resolve(const fs::path& requested) const { return reach(requested, Through::roots_or_picks); }

Result<fs::path> FileScope::resolve_picked(const fs::path& requested) const { return reach(requested, Through::picks_only); }

Result<fs::path> FileScope::reach(const fs::path& requested, Through through) const {
  if (auto invalid = form_error(requested)) return *invalid;
  auto canonical = canonical_form(requested, requested);
  if (!canonical.ok()) return canonical.error();
  return decide(std::move(canonical).value(), requested, through);
}

Result<fs::path> FileScope::resolve_entry(const fs::path& requested) const {
  if (auto invalid = form_error(requested)) return *invalid;
  auto entry = entry_form(requested);
  if (!entry.ok()) return entry.error();
  return decide(std::move(entry).value(), requested);
}

Result<fs::path> FileScope::decide(fs::path path, const fs::path& requested, Through through) const {
  if (lies_in_any(path, excluded_)) return denied(requested);
  if (through == Through::roots_or_picks && lies_in_any(path, roots_)) return path;
  std::lock_guard lock(mutex_);
  for (const auto& picked : picked_) {
    if (picked.folder ? is_within(path, picked.path) : path == picked.path) return path;
  }
  return denied(requested);
}

}  // namespace hinova::host
