#include "hinova/net/connection_table.hpp"

#include <gtest/gtest.h>

#include <vector>

namespace hinova::net {
namespace {

TEST(ConnectionTable, FullTableEvictsTheLongestIdleAndRefusesWhenAllAreBusy) {
  auto table = ConnectionTable::create(3);
  std::vector<int> closed;
  std::vector<std::unique_ptr<ConnectionTable::Slot>> slots;
  for (int i = 0; i < 3; ++i) {
    slots.push_back(table->admit());
    ASSERT_TRUE(slots.back());
    slots.back()->on_evict([&closed, i] { closed.push_back(i); });
  }
  // Slot 0 goes back to work; slot 1 has been idle the longest of the rest.
  slots[0]->busy();
  slots[1]->busy();
  slots[1]->idle();
  slots[2]->busy();
  slots[2]->idle();
  slots[1]->busy();
  slots[1]->idle();  // now 2 is the oldest idle

  auto newcomer = table->admit();
  ASSERT_TRUE(newcomer);
  EXPECT_EQ(closed, std::vector<int>{2});
  EXPECT_EQ(table->size(), 3u);

  slots[1]->busy();
  newcomer->busy();
  EXPECT_FALSE(table->admit()) << "every connection is busy";

  slots[0].reset();  // a closed connection frees its slot
  EXPECT_TRUE(table->admit());
}

TEST(ConnectionTable, ASlotEvictedBeforeItSaysHowToCloseIsClosedAtOnce) {
  auto table = ConnectionTable::create(1);
  auto first = table->admit();
  auto second = table->admit();
  ASSERT_TRUE(second);
  bool closed = false;
  first->on_evict([&] { closed = true; });
  EXPECT_TRUE(closed);
  first.reset();  // releasing a slot already given away leaves the newcomer's alone
  EXPECT_EQ(table->size(), 1u);
}

}  // namespace
}  // namespace hinova::net
