/*
 * Implements the path text operations with std::filesystem's lexical functions, and every other
 * operation runs its result or input through normalize(), so they all agree on trailing separators
 * and the "." fallback.
 */
#include "services/path_ops.hpp"

#include <filesystem>

namespace hinova::host::paths {

namespace fs = std::filesystem;

std::string normalize(const std::string& path) {
  if (path.empty()) return ".";
  std::string text = fs::path(path).lexically_normal().string();
  while (text.size() > 1 && text.back() == '/') text.pop_back();
  return text.empty() ? "." : text;
}

std::string join(const std::vector<std::string>& parts) {
  fs::path joined;
  for (const auto& part : parts) {
    if (!part.empty()) joined /= part;
  }
  return normalize(joined.string());
}

std::string dirname(const std::string& path) {
  const fs::path normal(normalize(path));
  if (normal == "/") return "/";
  const fs::path parent = normal.parent_path();
  return parent.empty() ? "." : parent.string();
}

std::string basename(const std::string& path, const std::string& suffix) {
  const std::string normal = normalize(path);
  if (normal == "/") return "";
  std::string name = fs::path(normal).filename().string();
  // The suffix is cut only when strictly shorter than the name, so basename("x.txt", "x.txt")
  // stays "x.txt".
  if (!suffix.empty() && name.size() > suffix.size() && name.ends_with(suffix)) name.resize(name.size() - suffix.size());
  return name;
}

std::string extname(const std::string& path) {
  const std::string extension = fs::path(basename(path)).extension().string();
  return extension.empty() ? "" : extension.substr(1);
}

bool is_absolute(const std::string& path) { return fs::path(path).is_absolute(); }

std::string resolve(const std::vector<std::string>& parts) {
  std::error_code error;
  fs::path base = fs::current_path(error);
  // Without a readable current folder, the parts resolve against the root.
  if (error) base = "/";
  return normalize((base / join(parts)).string());
}

}  // namespace hinova::host::paths
