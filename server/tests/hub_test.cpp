/*
 * Drives RealtimeHub directly with recording subscribers. join() sends a phx_join on
 * realtime:canal with a config and an optional access_token, publish() fans out row changes, and
 * disconnect() removes a socket. The checks compare the delivered event names to tell who received
 * what.
 */
#include "realtime/hub.hpp"

#include <gtest/gtest.h>

#include <thread>

#include "util/clock.hpp"

namespace hinova::server {
namespace {

struct Recorder : RealtimeSubscriber {
  std::vector<PhoenixMessage> received;
  void deliver(const PhoenixMessage& message) override { received.push_back(message); }
  // Event names in delivery order, for comparison with an expected list.
  std::vector<std::string> events() const {
    std::vector<std::string> out;
    for (const auto& m : received) out.push_back(m.event);
    return out;
  }
};

constexpr const char* kUser = "0b8f6c8e-2b0a-4c55-9d0c-6a1f5f1e0a01";

class HubTest : public ::testing::Test {
 protected:
  JwtCodec jwt{"segredo"};
  RealtimeHub hub{jwt};
  Claims anon = [] {
    Claims c;
    c.role = "anon";
    c.exp = unix_seconds_now() + 600;
    return c;
  }();

  std::string user_token(std::int64_t lifetime) {
    // Signs an authenticated token for kUser that expires lifetime seconds from now.
    return jwt.sign({{"role", "authenticated"}, {"sub", kUser}, {"exp", unix_seconds_now() + lifetime}});
  }

  void join(const std::shared_ptr<Recorder>& who, const std::string& token, nlohmann::json config) {
    PhoenixMessage message;
    message.join_ref = message.ref = "1";
    message.topic = "realtime:canal";
    message.event = "phx_join";
    message.payload = {{"config", std::move(config)}};
    // Without a token the socket joins under the anon claims passed to handle.
    if (!token.empty()) message.payload["access_token"] = token;
    hub.handle(who, anon, message);
  }

  RowChange song_change() {
    RowChange change;
    change.table = find_table("hnv-songs");
    change.type = "INSERT";
    change.record = {{"id", "1"}, {"user_id", kUser}};
    change.commit_timestamp = iso_now();
    return change;
  }
};

TEST_F(HubTest, DeliversChangesOnlyToLiveTokensOfTheOwner) {
  const nlohmann::json bindings = {
      {"postgres_changes", {{{"event", "*"}, {"schema", "public"}, {"table", "hnv-songs"}}}}};
  auto owner = std::make_shared<Recorder>(), stranger = std::make_shared<Recorder>(),
       expiring = std::make_shared<Recorder>();
  join(owner, user_token(600), bindings);
  join(stranger, "", bindings);
  join(expiring, user_token(1), bindings);
  // The 1.1 s sleep carries the 1-second token past its exp, so at publish time only owner holds a
  // live user token; stranger never had one.
  std::this_thread::sleep_for(std::chrono::milliseconds(1100));

  hub.publish({song_change()});
  // Every joined socket gets phx_reply then system; only the owner also receives the
  // postgres_changes.
  ASSERT_EQ(owner->events(), (std::vector<std::string>{"phx_reply", "system", "postgres_changes"}));
  const auto& data = owner->received.back().payload["data"];
  EXPECT_EQ(data["record"]["id"], "1");
  // An INSERT carries no old_record.
  EXPECT_FALSE(data.contains("old_record"));
  EXPECT_TRUE(data["columns"].is_array());
  EXPECT_EQ(stranger->events().back(), "system");
  EXPECT_EQ(expiring->events().back(), "system");
}

TEST_F(HubTest, SendsPresenceLeaveWhenASocketDisappears) {
  const nlohmann::json presence = {{"presence", {{"enabled", true}, {"key", "host"}}}};
  auto host = std::make_shared<Recorder>(), phone = std::make_shared<Recorder>();
  join(host, "", presence);
  join(phone, "", {{"presence", {{"enabled", true}, {"key", "phone"}}}});
  PhoenixMessage track;
  track.join_ref = track.ref = "2";
  track.topic = "realtime:canal";
  track.event = "presence";
  track.payload = {{"type", "presence"}, {"event", "track"}, {"payload", {{"role", "phone"}}}};
  hub.handle(phone, anon, track);
  // Tracking on phone reaches host as a presence message whose joins are keyed "phone".
  EXPECT_TRUE(host->received.back().payload["joins"].contains("phone"));

  // After the disconnect, host gets a presence_diff whose leaves carry phone's tracked meta. One
  // channel remains because host is still joined.
  hub.disconnect(phone.get());
  const auto& diff = host->received.back();
  EXPECT_EQ(diff.event, "presence_diff");
  EXPECT_EQ(diff.payload["leaves"]["phone"]["metas"][0]["role"], "phone");
  EXPECT_EQ(hub.channel_count(), 1u);
}

}  // namespace
}  // namespace hinova::server
