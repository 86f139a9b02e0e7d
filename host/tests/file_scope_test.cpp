#include "services/file_scope.hpp"

#include <gtest/gtest.h>

#include "temp_folder.hpp"

namespace hinova::host {
namespace {

namespace fs = std::filesystem;
using testing::TempFolder;
using testing::write_file;

TEST(FileScope, DecidesEachPathAfterMakingItCanonical) {
  TempFolder root;
  const fs::path documents = root / "Documents";
  const fs::path config = root / "config/com.hinovapro.app";
  const fs::path outside = root / "elsewhere";
  write_file(documents / "HinovaPro/temas/temas.json", "{}");
  write_file(outside / "secret.txt", "x");
  write_file(outside / "picked.mp4", "video");
  write_file(outside / "sibling.mp4", "video");
  write_file(outside / "folder/inner.txt", "x");
  fs::create_directories(config);
  fs::create_symlink(outside, documents / "link-out");
  fs::create_symlink(documents / "HinovaPro", documents / "link-in");
  fs::create_symlink(outside / "missing.txt", documents / "dangling");

  FileScope scope({documents, config});
  scope.allow_picked(outside / "picked.mp4");
  scope.allow_picked(outside / "folder");

  struct Case {
    fs::path path;
    bool allowed;
  };
  const Case cases[] = {
      {documents / "HinovaPro/temas/temas.json", true},
      {documents / "HinovaPro/novo/ainda-nao-existe.json", true},  // writers create what is missing
      {documents, true},
      {config / ".window-state.json", true},
      {outside / "secret.txt", false},
      {documents / "../elsewhere/secret.txt", false},
      {documents / "HinovaPro/../../elsewhere/secret.txt", false},
      {documents / "link-out/secret.txt", false},  // a symlink leading out
      {documents / "link-in/temas/temas.json", true},  // a symlink staying inside
      {documents / "dangling", false},  // writing through it would land outside
      {root / "Documents-evil/x.txt", false},  // a shared prefix is not containment
      {outside / "picked.mp4", true},
      {outside / "sibling.mp4", false},  // picked file's unpicked sibling
      {outside / "folder/inner.txt", true},  // a picked folder covers what is beneath it
      {"/etc/passwd", false},
  };
  for (const auto& c : cases) {
    const auto resolved = scope.resolve(c.path);
    EXPECT_EQ(resolved.ok(), c.allowed) << c.path;
    if (!resolved.ok()) {
      EXPECT_EQ(resolved.error().code, "denied") << c.path;
    }
  }

  EXPECT_EQ(scope.resolve(documents / "link-in/temas/temas.json").value(), documents / "HinovaPro/temas/temas.json");
  EXPECT_EQ(scope.resolve("HinovaPro/temas.json").error().code, "invalid");
  EXPECT_EQ(scope.resolve("").error().code, "invalid");
  EXPECT_TRUE(scope.is_root(documents));
  EXPECT_FALSE(scope.is_root(documents / "HinovaPro"));
}

}  // namespace
}  // namespace hinova::host
