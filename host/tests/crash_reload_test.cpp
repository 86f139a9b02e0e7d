// A window whose page keeps crashing reloads it at most once per interval.

#include "shell/crash_reload.hpp"

#include <gtest/gtest.h>

namespace hinova::host::shell {
namespace {

using namespace std::chrono_literals;

TEST(CrashReloadGate, ReloadsAtOnceThenAtMostOncePerInterval) {
  CrashReloadGate gate;
  const auto start = CrashReloadGate::Clock::time_point{} + 1h;
  EXPECT_TRUE(gate.allow(start));
  EXPECT_FALSE(gate.allow(start + 1s));
  EXPECT_FALSE(gate.allow(start + 9999ms));
  EXPECT_TRUE(gate.allow(start + 10s));
  // A refused crash does not push the next allowed reload further away.
  EXPECT_FALSE(gate.allow(start + 15s));
  EXPECT_TRUE(gate.allow(start + 20s));
}

}  // namespace
}  // namespace hinova::host::shell
