/*
 * Checks that parse_target splits a target into a percent-decoded path and query params, with '+'
 * decoded as a space only in the query, and that it rejects truncated or non-hex escapes.
 */
#include "util/query_string.hpp"

#include <gtest/gtest.h>

namespace hinova::server {
namespace {

TEST(QueryString, DecodesAsUrlSearchParamsEncodes) {
  const auto target =
      parse_target("/storage/v1/object/media/u1/song%201+x.mp3?select=id%2Ctitle&title=eq.a+b&id=eq.1&id=eq.2");
  ASSERT_TRUE(target);
  EXPECT_EQ(target->path, "/storage/v1/object/media/u1/song 1+x.mp3");  // '+' is literal in paths
  EXPECT_EQ(target->param("select"), "id,title");
  EXPECT_EQ(target->param("title"), "eq.a b");
  // Both id entries count, so repeated keys are kept rather than merged.
  EXPECT_EQ(target->params.size(), 4u);
  EXPECT_FALSE(target->param("missing"));
  for (const char* bad : {"/a%2", "/a?b=%zz", "/%"}) EXPECT_FALSE(parse_target(bad)) << bad;
}

}  // namespace
}  // namespace hinova::server
