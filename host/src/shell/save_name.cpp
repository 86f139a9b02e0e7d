/*
 * Gives a typed save name the sole filter's first extension when the name lacks every one of that
 * filter's extensions, comparing endings without regard to letter case.
 */
#include "shell/save_name.hpp"

#include <algorithm>
#include <cctype>

namespace hinova::host::shell {

namespace {

bool ends_with_any_case(const std::string& text, const std::string& ending) {
  return text.size() >= ending.size() &&
         std::equal(ending.rbegin(), ending.rend(), text.rbegin(), [](unsigned char a, unsigned char b) {
           return std::tolower(a) == std::tolower(b);
         });
}

}  // namespace

std::string with_sole_extension(const std::string& typed, const std::vector<FileFilter>& filters) {
  if (filters.size() != 1 || filters.front().extensions.empty()) return typed;
  const auto& extensions = filters.front().extensions;
  // An empty or "*" extension accepts any name, so nothing is added.
  if (std::ranges::any_of(extensions, [](const std::string& extension) { return extension.empty() || extension == "*"; })) {
    return typed;
  }
  // Take the extension hinv: "Culto.HINV" matches ".hinv" and is kept, while "Culto.txt" matches
  // nothing and becomes "Culto.txt.hinv".
  if (std::ranges::any_of(extensions, [&](const std::string& extension) { return ends_with_any_case(typed, "." + extension); })) {
    return typed;
  }
  std::string bare = typed;
  while (!bare.empty() && bare.back() == '.') bare.pop_back();
  // Nothing left to name, or a folder typed into the field: left for the box to refuse or enter.
  if (bare.empty() || bare.back() == '/') return typed;
  return bare + "." + extensions.front();
}

}  // namespace hinova::host::shell
