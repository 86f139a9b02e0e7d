/*
 * Checks the embedded asset table. Both entry pages are found, are HTML and inflate to their
 * recorded size. Request paths resolve through the fallbacks. all() comes back sorted by name,
 * with every asset's contents matching its size and every script labelled as JavaScript.
 */
#include "bundle/bundle.hpp"

#include <gtest/gtest.h>

#include <algorithm>

namespace hinova::host::bundle {
namespace {

TEST(Bundle, EntryPagesAreEmbeddedAndInflateToHtml) {
  for (const char* name : {"index.html", "obs.html"}) {
    const Asset* asset = find(name);
    ASSERT_NE(asset, nullptr) << name;
    EXPECT_EQ(asset->media_type, "text/html; charset=utf-8");
    const std::string html = contents(*asset);
    // Comparing against `asset->size` catches a stored or compressed copy that does not inflate to
    // the length recorded for it.
    EXPECT_EQ(html.size(), asset->size);
    EXPECT_NE(html.find("<html"), std::string::npos) << name;
  }
}

TEST(Bundle, ResolvesRequestPathsWithTheFallbacks) {
  struct Case {
    std::string path;
    std::string expected;
  };
  // The cases expect the leading slashes to be dropped, an empty path to mean the entry page, a
  // bare name to try name plus ".html", and anything else to land on index.html.
  const Case cases[] = {
      {"/", "index.html"},
      {"", "index.html"},
      {"/index.html", "index.html"},
      {"//obs.html", "obs.html"},
      {"/obs", "obs.html"},                // name + ".html"
      {"/nao/existe.js", "index.html"},    // nothing matches: the entry page
  };
  for (const auto& [path, expected] : cases) {
    const Asset* asset = resolve(path);
    ASSERT_NE(asset, nullptr) << path;
    EXPECT_EQ(asset->name, expected) << path;
  }
}

TEST(Bundle, EveryScriptAndStyleRoundTripsAndIsSorted) {
  const auto assets = all();
  // The projection `&Asset::name` makes is_sorted compare names alone, so assets are ordered by
  // name whatever their other fields hold.
  EXPECT_TRUE(std::ranges::is_sorted(assets, {}, &Asset::name));
  for (const auto& asset : assets) {
    EXPECT_EQ(contents(asset).size(), asset.size) << asset.name;
    if (asset.name.ends_with(".js")) {
      EXPECT_EQ(asset.media_type, "text/javascript; charset=utf-8");
    }
  }
}

}  // namespace
}  // namespace hinova::host::bundle
