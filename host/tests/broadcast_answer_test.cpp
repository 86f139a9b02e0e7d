#include "broadcast/http_answer.hpp"

#include <gtest/gtest.h>

namespace hinova::host::broadcast {
namespace {

TEST(BroadcastClientVersion, ReadsTheFirstVOfTheTargetStrictly) {
  struct Case {
    std::string target;
    std::uint64_t version;
  };
  const Case cases[] = {
      {"/estado", 0},
      {"/estado?v=12", 12},
      {"/estado?v=+5", 5},
      {"/estado?x=1&v=7&y=2", 7},
      {"/estado?v=3&v=9", 3},           // the first one counts
      {"/estado?xv=4", 4},              // "v=" anywhere, as the page never sends such keys
      {"/estado?v=", 0},
      {"/estado?x=1&v=", 0},
      {"/estado?v=abc", 0},
      {"/estado?v=12abc", 0},           // a number must be the whole value
      {"/estado?v=-1", 0},
      {"/estado?v=++5", 0},
      {"/estado?v=+", 0},
      {"/estado?v=18446744073709551615", 18446744073709551615ull},
      {"/estado?v=18446744073709551616", 0},  // past 64 bits
  };
  for (const auto& [target, version] : cases) EXPECT_EQ(client_version(target), version) << target;
}

TEST(BroadcastAnswer, ReadsTheStateOnlyForTheStateEndpoint) {
  int reads = 0;
  const auto read_state = [&reads] {
    ++reads;
    return StateSnapshot{.version = 2, .text = "{}"};
  };
  // No assets at all: every other path has nothing to fall back to.
  for (const char* target : {"/saida", "/", "/assets/x.js", "/estado/", "/estadox?v=0"}) {
    const HttpAnswer answer = answer_request(target, read_state, {});
    EXPECT_EQ(answer.status, 404u) << target;
    EXPECT_TRUE(answer.body.empty() && answer.headers.empty()) << target;
  }
  EXPECT_EQ(reads, 0);
  EXPECT_EQ(answer_request("/estado?v=2", read_state, {}).status, 204u);
  EXPECT_EQ(reads, 1);
}

}  // namespace
}  // namespace hinova::host::broadcast
