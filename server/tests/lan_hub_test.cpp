/*
 * Tests the LAN remote side of RealtimeHub. A signed-in program that tracks presence key "host"
 * opens a topic that phones on other addresses may join anonymously, and broadcasts are relayed by
 * direction and event name. The hub reads time from the fixture's now, so tests advance time by
 * hand instead of sleeping. The host peer has an empty address and each phone gets its own.
 */
#include <gtest/gtest.h>

#include "realtime/hub.hpp"
#include "util/clock.hpp"

namespace hinova::server {
namespace {

using namespace std::chrono_literals;
const std::string kTopic = "realtime:hinova-remote-abcdefghjkmn";

struct Peer : RealtimeSubscriber {
  explicit Peer(std::string address = {}) : address(std::move(address)) {}
  std::string address;
  std::vector<PhoenixMessage> received;
  bool closed = false;
  void deliver(const PhoenixMessage& message) override { received.push_back(message); }
  std::string lan_address() const override { return address; }
  // Records that the hub asked for this peer to be closed once the message is delivered.
  void close_after_delivery() override { closed = true; }

  // Event names of broadcast messages only, in order.
  std::vector<std::string> broadcasts() const {
    std::vector<std::string> out;
    for (const auto& m : received) {
      if (m.event == "broadcast") out.push_back(m.payload.value("event", ""));
    }
    return out;
  }
  // Status of the most recent phx_reply, or empty if there is none.
  std::string last_status() const {
    for (auto it = received.rbegin(); it != received.rend(); ++it) {
      if (it->event == "phx_reply") return it->payload.value("status", "");
    }
    return "";
  }
};

class LanHubTest : public ::testing::Test {
 protected:
  JwtCodec jwt{"segredo"};
  SteadyTime now{};
  // The hub's clock returns the fixture's now, so adding to now moves hub time.
  RealtimeHub hub{jwt, [this] { return now; }};
  Claims anon = claims_of("anon");
  Claims user = claims_of("authenticated");
  int ref = 0;

  static Claims claims_of(const std::string& role) {
    Claims c;
    c.role = role;
    c.sub = role == "anon" ? "" : "0b8f6c8e-2b0a-4c55-9d0c-6a1f5f1e0a01";
    c.exp = unix_seconds_now() + 600;
    return c;
  }

  PhoenixMessage message(const std::string& event, nlohmann::json payload, const std::string& topic = kTopic) {
    PhoenixMessage m;
    m.join_ref = "1";
    // Each message gets a fresh ref, while join_ref stays "1".
    m.ref = std::to_string(++ref);
    m.topic = topic;
    m.event = event;
    m.payload = std::move(payload);
    return m;
  }
  void join(const std::shared_ptr<Peer>& who, const Claims& claims, const std::string& key,
            const std::string& topic = kTopic) {
    hub.handle(who, claims,
               message("phx_join", {{"config", {{"presence", {{"key", key}, {"enabled", true}}}}}}, topic));
  }
  void track(const std::shared_ptr<Peer>& who) {
    hub.handle(who, anon, message("presence", {{"type", "presence"}, {"event", "track"}, {"payload", {{"r", 1}}}}));
  }
  void send(const std::shared_ptr<Peer>& who, const std::string& event, nlohmann::json payload = {}) {
    hub.handle(who, anon,
               message("broadcast", {{"type", "broadcast"}, {"event", event}, {"payload", std::move(payload)}}));
  }
  // The program signed in and tracking "host", and two phones on different addresses.
  std::shared_ptr<Peer> serving_host() {
    auto host = std::make_shared<Peer>();
    join(host, user, "host");
    track(host);
    return host;
  }
  std::shared_ptr<Peer> joined_phone(const std::string& address, const std::string& key) {
    auto phone = std::make_shared<Peer>(address);
    join(phone, anon, key);
    EXPECT_EQ(phone->last_status(), "ok") << address;
    track(phone);
    return phone;
  }
};

TEST_F(LanHubTest, PhonesJoinOnlyWhereASignedInProgramTracksHost) {
  auto early = std::make_shared<Peer>("192.168.0.5");
  join(early, anon, "phone-a");
  // No program is serving yet, so the phone's join fails.
  EXPECT_EQ(early->last_status(), "error");

  auto anon_host = std::make_shared<Peer>();
  join(anon_host, anon, "host");
  track(anon_host);
  join(early, anon, "phone-a");
  EXPECT_EQ(early->last_status(), "error") << "an anonymous loopback page is no program";

  serving_host();
  join(early, anon, "phone-a");
  EXPECT_EQ(early->last_status(), "ok");
  join(std::make_shared<Peer>("192.168.0.6"), user, "phone-b");
  auto with_user_token = std::make_shared<Peer>("192.168.0.6");
  // A LAN socket that joins with user claims and no presence config is refused.
  hub.handle(with_user_token, user, message("phx_join", {{"config", nlohmann::json::object()}}));
  EXPECT_EQ(with_user_token->last_status(), "error");
}

TEST_F(LanHubTest, PhoneBroadcastsReachOnlyTheProgramAndOnlyHelloAndCmd) {
  auto host = serving_host();
  auto a = joined_phone("192.168.0.5", "phone-a");
  auto b = joined_phone("192.168.0.6", "phone-b");
  // Phones may not send state, ended or kick; those frames are dropped, so phone-b is neither told
  // nor closed.
  for (const char* forged : {"state", "ended", "kick"}) send(a, forged, {{"key", "phone-b"}});
  send(a, "hello");
  send(a, "cmd", {{"type", "step"}, {"dir", 1}});
  // Only hello and cmd reach the host, and neither reaches the other phone.
  EXPECT_EQ(host->broadcasts(), (std::vector<std::string>{"hello", "cmd"}));
  EXPECT_TRUE(b->broadcasts().empty());
  EXPECT_FALSE(b->closed);

  // A host broadcast reaches every phone.
  send(host, "state", {{"v", 1}});
  EXPECT_EQ(a->broadcasts(), std::vector<std::string>{"state"});
  EXPECT_EQ(b->broadcasts(), std::vector<std::string>{"state"});

  // A second track from the same phone is refused.
  track(a);
  EXPECT_EQ(a->last_status(), "error") << "one presence per phone";
}

TEST_F(LanHubTest, KickClosesThatPhoneAfterItHearsItAndKeepsItsAddressOut) {
  auto host = serving_host();
  auto a = joined_phone("192.168.0.5", "phone-a");
  auto b = joined_phone("192.168.0.6", "phone-b");
  // A kick names a phone by its presence key. That phone hears the kick and is then marked to
  // close, and the others are untouched.
  send(host, "kick", {{"key", "phone-a"}});
  EXPECT_EQ(a->broadcasts().back(), "kick");
  EXPECT_TRUE(a->closed);
  EXPECT_FALSE(b->closed);

  // After the kicked phone disconnects, a new socket from its address is refused even with a new
  // key.
  hub.disconnect(a.get());
  auto again = std::make_shared<Peer>("192.168.0.5");
  join(again, anon, "phone-c");
  EXPECT_EQ(again->last_status(), "error");

  // ended closes every phone but not the host.
  send(host, "ended");
  EXPECT_EQ(b->broadcasts().back(), "ended");
  EXPECT_TRUE(b->closed);
  EXPECT_FALSE(host->closed);
}

TEST_F(LanHubTest, GuessingCodesLocksTheAddressWhileOthersJoin) {
  serving_host();
  auto guesser = std::make_shared<Peer>("192.168.0.5");
  for (const char* code : {"aaaaaaaaaaaa", "bbbbbbbbbbbb", "cccccccccccc", "dddddddddddd", "eeeeeeeeeeee"}) {
    join(guesser, anon, "g", std::string("realtime:hinova-remote-") + code);
    EXPECT_EQ(guesser->last_status(), "error");
  }
  // After five wrong topic codes the address is locked: even the right code fails and
  // admit_lan_socket refuses it. Another address still joins, and ten minutes of hub time lift the
  // lock.
  join(guesser, anon, "g");
  EXPECT_EQ(guesser->last_status(), "error") << "the right code too, once locked";
  EXPECT_FALSE(hub.admit_lan_socket("192.168.0.5"));
  joined_phone("192.168.0.6", "phone-b");
  now += 10min;
  join(guesser, anon, "g");
  EXPECT_EQ(guesser->last_status(), "ok");
}

}  // namespace
}  // namespace hinova::server
