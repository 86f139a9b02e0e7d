/*
 * Checks the text-only path helpers in `paths` against POSIX-style expectations: joining,
 * normalizing, splitting into folder, name and extension, and resolving to an absolute path.
 */
#include "services/path_ops.hpp"

#include <gtest/gtest.h>

namespace hinova::host {
namespace {

TEST(PathOps, TextOperations) {
  EXPECT_EQ(paths::join({"/home/ana/Documents", "HinovaPro", "temas", "temas.json"}),
            "/home/ana/Documents/HinovaPro/temas/temas.json");
  // Each piece is joined and then normalized: the trailing slash is absorbed, ".." removes "b",
  // the empty piece is skipped and "./" vanishes, giving "/a/c/d".
  EXPECT_EQ(paths::join({"/a/b/", "../c", "", "./d"}), "/a/c/d");
  // A later absolute piece discards everything before it.
  EXPECT_EQ(paths::join({"/a", "/b"}), "/b");
  EXPECT_EQ(paths::normalize("/a//b/./c/"), "/a/b/c");
  // An empty path normalizes to ".", never to "".
  EXPECT_EQ(paths::normalize(""), ".");
  EXPECT_EQ(paths::normalize("/"), "/");

  struct Case {
    std::string path, dirname, basename, extname;
  };
  // Trailing slashes are ignored, the extension excludes the dot and is only the last one, a
  // leading-dot name has none, and the root's name is empty.
  const Case cases[] = {
      {"/a/b/c.txt", "/a/b", "c.txt", "txt"},
      {"/a/b/", "/a", "b", ""},
      {"c.tar.gz", ".", "c.tar.gz", "gz"},
      {"/home/.bashrc", "/home", ".bashrc", ""},
      {"/", "/", "", ""},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(paths::dirname(c.path), c.dirname) << c.path;
    EXPECT_EQ(paths::basename(c.path), c.basename) << c.path;
    EXPECT_EQ(paths::extname(c.path), c.extname) << c.path;
  }
  // The second argument strips that suffix, and the non-ASCII name is left intact.
  EXPECT_EQ(paths::basename("/a/cântico.hinv", ".hinv"), "cântico");
  EXPECT_TRUE(paths::is_absolute("/a"));
  EXPECT_FALSE(paths::is_absolute("a/b"));
  // Even all-relative pieces resolve to an absolute path.
  EXPECT_TRUE(paths::is_absolute(paths::resolve({"a", "b"})));
  EXPECT_EQ(paths::resolve({"/x", "y", ".."}), "/x");
}

}  // namespace
}  // namespace hinova::host
