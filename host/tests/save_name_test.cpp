/*
 * Checks `with_sole_extension`, which appends a save dialog's extension to the typed name only
 * when there is exactly one filter that is not a wildcard. That filter's first extension is used.
 * A name already ending in one of its extensions, in any letter case, is kept as typed.
 */
#include "shell/save_name.hpp"

#include <gtest/gtest.h>

namespace hinova::host::shell {
namespace {

TEST(SaveName, TheSoleFiltersExtensionGoesOnABareName) {
  const std::vector<FileFilter> hinv{{"Programação HinovaPro", {"hinv"}}};
  struct Case {
    std::string typed;
    std::vector<FileFilter> filters;
    std::string saved;
  };
  // A trailing lone dot takes the extension, while an empty or all-dot name stays unchanged. A
  // foreign extension such as ".json" gets the filter's one added, and a folder prefix is kept.
  const Case cases[] = {
      {"Culto", hinv, "Culto.hinv"},
      {"Culto 14.12.2026", hinv, "Culto 14.12.2026.hinv"},  // a dotted date is no extension of this box
      {"Culto.", hinv, "Culto.hinv"},
      {"Culto.hinv", hinv, "Culto.hinv"},
      {"Culto.HINV", hinv, "Culto.HINV"},
      {"Culto.json", hinv, "Culto.json.hinv"},
      {"pendrive/Culto", hinv, "pendrive/Culto.hinv"},
      {"", hinv, ""},
      {"...", hinv, "..."},
      {"Culto", {}, "Culto"},
      {"Culto", {{"Todos", {"*"}}}, "Culto"},
      {"Culto", {{"JSON", {"json"}}, {"Texto", {"txt"}}}, "Culto"},
      {"foto.JPEG", {{"Imagens", {"jpg", "jpeg"}}}, "foto.JPEG"},
      {"foto", {{"Imagens", {"jpg", "jpeg"}}}, "foto.jpg"},
  };
  // The typed name is printed when a case fails.
  for (const auto& c : cases) EXPECT_EQ(with_sole_extension(c.typed, c.filters), c.saved) << c.typed;
}

}  // namespace
}  // namespace hinova::host::shell
