/*
 * Checks how FileScope decides whether a path lies inside its configured roots or its individually
 * picked paths, using a real tree of files and symlinks under a temporary folder. The first test
 * covers canonical form: `..` segments, links leading out or back in, dangling links, names that
 * only share a prefix with a root, and picked files versus picked folders. The second compares
 * resolve(), which gives the canonical target, with resolve_entry(), which gives the link itself.
 * It also shows that excluded folders stay refused even when they sit inside a root or were
 * picked.
 */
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
  // config is only created, never filled, so the case under it asks for a file that does not exist
  // yet in the second root.
  const fs::path config = root / "config/com.hinovapro.app";
  const fs::path outside = root / "elsewhere";
  write_file(documents / "HinovaPro/temas/temas.json", "{}");
  write_file(outside / "secret.txt", "x");
  write_file(outside / "picked.mp4", "video");
  write_file(outside / "sibling.mp4", "video");
  write_file(outside / "folder/inner.txt", "x");
  fs::create_directories(config);
  // link-out leads outside both roots, link-in leads back into Documents, and dangling points at a
  // file that is never created.
  fs::create_symlink(outside, documents / "link-out");
  fs::create_symlink(documents / "HinovaPro", documents / "link-in");
  fs::create_symlink(outside / "missing.txt", documents / "dangling");

  FileScope scope({documents, config});
  // A picked file grants only itself, while a picked folder grants everything beneath it, as the
  // sibling.mp4 and folder/inner.txt rows show.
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
  // Each refusal, whatever its cause (escape by `..`, a link out, a dangling link, a prefix
  // match), must report the code "denied".
  for (const auto& c : cases) {
    const auto resolved = scope.resolve(c.path);
    EXPECT_EQ(resolved.ok(), c.allowed) << c.path;
    if (!resolved.ok()) {
      EXPECT_EQ(resolved.error().code, "denied") << c.path;
    }
  }

  // resolve() returns the canonical path, so a path through link-in comes back spelled through
  // HinovaPro.
  EXPECT_EQ(scope.resolve(documents / "link-in/temas/temas.json").value(), documents / "HinovaPro/temas/temas.json");
  // A relative path and an empty path get the code "invalid", not "denied".
  EXPECT_EQ(scope.resolve("HinovaPro/temas.json").error().code, "invalid");
  EXPECT_EQ(scope.resolve("").error().code, "invalid");
  // A configured root is protected, while a folder beneath it is not.
  EXPECT_TRUE(scope.is_protected(documents));
  EXPECT_FALSE(scope.is_protected(documents / "HinovaPro"));
}

TEST(FileScope, AnEntryIsTheLinkItselfAndExcludedPlacesStayOutEvenWhenPicked) {
  TempFolder root;
  const fs::path documents = root / "Documents";
  const fs::path data = root / "data";
  const fs::path outside = root / "elsewhere";
  write_file(documents / "Importante/nota.txt", "x");
  write_file(outside / "secret.txt", "x");
  write_file(data / "backend/jwt-secret.json", "{}");
  write_file(data / "settings.json", "{}");
  fs::create_symlink(documents / "Importante", documents / "atalho");
  fs::create_symlink(outside, documents / "link-out");
  fs::create_symlink(outside / "missing.txt", documents / "dangling");
  fs::create_symlink(data / "backend/jwt-secret.json", documents / "to-secret");
  // The root is configured as root/Docs-link, so containment must compare canonical paths:
  // Docs-link and Documents name the same place.
  fs::create_symlink(documents, root / "Docs-link");  // the root itself is configured through a link

  // The second argument lists excluded folders: data/backend lies inside the data root yet stays
  // refused.
  FileScope scope({root / "Docs-link", data}, {data / "backend"});
  // Picking a file inside an excluded folder does not admit it, as the "picked, yet excluded" row
  // checks.
  scope.allow_picked(data / "backend/jwt-secret.json");

  // A default-constructed path marks a refused result in the table, since an allowed result is
  // always some path.
  const fs::path denied;
  struct Case {
    fs::path path, content, entry;  // what resolve() and resolve_entry() give; empty when refused
  };
  // Only the last component is left unresolved by resolve_entry(): atalho comes back as the link,
  // while atalho/nota.txt and Docs-link/novo.txt have their links resolved. link-out, dangling and
  // to-secret are allowed as entries, because the link sits in Documents, but refused as content.
  const Case cases[] = {
      {documents / "atalho", documents / "Importante", documents / "atalho"},
      {documents / "atalho/", documents / "Importante", documents / "atalho"},
      {documents / "atalho/..", documents, documents},
      {documents / "atalho/nota.txt", documents / "Importante/nota.txt", documents / "Importante/nota.txt"},
      {documents / "link-out", denied, documents / "link-out"},
      {documents / "link-out/secret.txt", denied, denied},
      {documents / "dangling", denied, documents / "dangling"},
      {documents / "to-secret", denied, documents / "to-secret"},
      {root / "Docs-link", documents, root / "Docs-link"},
      {root / "Docs-link/novo.txt", documents / "novo.txt", documents / "novo.txt"},
      {data / "settings.json", data / "settings.json", data / "settings.json"},
      {data / "backend", denied, denied},
      {data / "backend/jwt-secret.json", denied, denied},  // picked, yet excluded
      {data / "backend/../backend/jwt-secret.json", denied, denied},
      {data / "backend/novo.db", denied, denied},
  };
  for (const auto& c : cases) {
    const auto content = scope.resolve(c.path);
    const auto entry = scope.resolve_entry(c.path);
    EXPECT_EQ(content.ok() ? content.value() : denied, c.content) << c.path;
    EXPECT_EQ(entry.ok() ? entry.value() : denied, c.entry) << c.path;
    // Only resolve_entry() refusals have their code checked here; resolve() refusals are compared
    // through the sentinel alone.
    if (!entry.ok()) {
      EXPECT_EQ(entry.error().code, "denied") << c.path;
    }
  }

  // Roots are protected under both their configured and canonical spelling, and so is the excluded
  // folder.
  for (const fs::path& kept : {data, data / "backend", root / "Docs-link", documents}) {
    EXPECT_TRUE(scope.is_protected(kept)) << kept;
  }
  // Links and files inside a root are free, even a link whose target is an excluded file.
  for (const fs::path& free : {documents / "atalho", documents / "to-secret", data / "settings.json"}) {
    EXPECT_FALSE(scope.is_protected(free)) << free;
  }
}

}  // namespace
}  // namespace hinova::host
