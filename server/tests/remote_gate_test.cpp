/*
 * Exercises the checks that guard phone connections to the remote-control channel. They cover
 * which peer addresses count as local, which topics carry a valid code, which messages a phone may
 * send, and how RemoteGate rules on joins and sockets. Each RemoteGate keeps per-address state
 * (wrong-code guesses, join rate, socket count, kicks) plus the codes noted as served. Every
 * time-dependent call takes an explicit SteadyTime, so the tests step a fake clock instead of
 * sleeping.
 */
#include "remote/remote_gate.hpp"

#include <gtest/gtest.h>

#include "limits.hpp"

namespace hinova::server {
namespace {

using namespace std::chrono_literals;
// A default-constructed steady time point is the fake clock's origin; later instants are offsets
// from it.
const SteadyTime t0{};
const std::string kTopic = "realtime:hinova-remote-abcdefghjkmn";
const std::string kOtherTopic = "realtime:hinova-remote-23456789pqrs";

// Builds an ordinary phone join. The two flags that the join test labels row changes and user
// token are off, and the key is not "host", so only address and topic vary.
LanJoin phone(const std::string& address, const std::string& topic = kTopic) {
  return LanJoin{address, topic, false, false, "phone-1"};
}

// IPv4 private ranges are checked at their edges (172.16–172.31 in, 172.32 out; 192.168 in,
// 192.169 out). Loopback and link-local count as private, and an IPv4-mapped IPv6 address is
// judged by its embedded IPv4 address.
TEST(RemotePeers, OnlyPrivateAddressesArePhones) {
  const std::pair<const char*, bool> cases[] = {
      {"10.1.2.3", true},       {"172.16.0.9", true},      {"172.31.255.1", true},   {"172.32.0.1", false},
      {"192.168.0.20", true},   {"192.169.0.20", false},   {"127.0.0.3", true},      {"169.254.7.7", true},
      {"8.8.8.8", false},       {"::1", true},             {"fe80::1", true},        {"fd12::1", true},
      {"2001:db8::1", false},   {"::ffff:192.168.1.4", true}, {"::ffff:1.1.1.1", false}};
  for (const auto& [text, expected] : cases) {
    EXPECT_EQ(is_private_peer(boost::asio::ip::make_address(text)), expected) << text;
  }
}

// A remote topic is the realtime: prefix, the hinova-remote- name and a code of exactly twelve
// lowercase characters. Eleven or thirteen characters, uppercase letters or the letter l all fail.
TEST(RemotePeers, RemoteTopicsCarryAWellFormedCode) {
  const std::pair<std::string, bool> cases[] = {{kTopic, true},
                                                {"realtime:hinova-remote-abcdefghjkm", false},    // 11
                                                {"realtime:hinova-remote-abcdefghjkmnp", false},  // 13
                                                {"realtime:hinova-remote-abcdefghjklm", false},   // "l"
                                                {"realtime:hinova-remote-ABCDEFGHJKMN", false},
                                                {"realtime:songs-abcdefghjkmn", false},
                                                {"hinova-remote-abcdefghjkmn", false}};
  for (const auto& [topic, expected] : cases) EXPECT_EQ(is_remote_topic(topic), expected) << topic;
}

// A phone may broadcast hello at any time but cmd only once it is tracked. It may track presence
// once and untrack only after tracking. Every other broadcast kind and unknown events are refused,
// while phx_leave is allowed.
TEST(RemotePeers, APhoneSendsOnlyHelloCommandsAndOnePresence) {
  struct Case {
    const char* event;
    const char* kind;
    bool tracked;
    LanMessage expected;
  };
  const Case cases[] = {{"broadcast", "hello", false, LanMessage::allow},
                        {"broadcast", "cmd", true, LanMessage::allow},
                        {"broadcast", "state", false, LanMessage::refuse},
                        {"broadcast", "ended", false, LanMessage::refuse},
                        {"broadcast", "kick", false, LanMessage::refuse},
                        {"presence", "track", false, LanMessage::allow},
                        {"presence", "track", true, LanMessage::refuse},
                        {"presence", "untrack", true, LanMessage::allow},
                        {"access_token", "", false, LanMessage::refuse},
                        {"phx_leave", "", true, LanMessage::allow},
                        {"whatever", "", false, LanMessage::refuse}};
  for (const auto& c : cases) {
    EXPECT_EQ(judge_lan_message(c.event, c.kind, c.tracked), c.expected) << c.event << " " << c.kind;
  }
}

TEST(RemoteGateJoins, OnlyABroadcastPresenceJoinToAServedCodePasses) {
  struct Case {
    const char* name;
    LanJoin join;
    bool host_present;
    JoinVerdict expected;
  };
  const Case cases[] = {
      {"served code", phone("192.168.0.2"), true, JoinVerdict::allow},
      {"no host", phone("192.168.0.3"), false, JoinVerdict::wrong_code},
      {"not a remote topic", phone("192.168.0.4", "realtime:songs-x"), true, JoinVerdict::wrong_code},
      {"row changes", {"192.168.0.5", kTopic, true, false, "phone-1"}, true, JoinVerdict::forbidden},
      {"user token", {"192.168.0.6", kTopic, false, true, "phone-1"}, true, JoinVerdict::forbidden},
      {"host key", {"192.168.0.7", kTopic, false, false, "host"}, true, JoinVerdict::forbidden},
  };
  // A fresh gate per case keeps one case's join counts from affecting the next.
  for (const auto& c : cases) {
    RemoteGate gate;
    EXPECT_EQ(gate.judge_join(c.join, c.host_present, t0), c.expected) << c.name;
  }
}

TEST(RemoteGateJoins, WrongCodesLockTheAddressOutThenLetItBack) {
  RemoteGate gate;
  // Stops one guess short of kMaxWrongCodes, so the address is not locked yet.
  for (std::size_t i = 0; i + 1 < limits::kMaxWrongCodes; ++i) {
    EXPECT_EQ(gate.judge_join(phone("10.0.0.9", kOtherTopic), false, t0 + i * 1s), JoinVerdict::wrong_code);
  }
  EXPECT_EQ(gate.judge_join(phone("10.0.0.9"), true, t0 + 5s), JoinVerdict::allow) << "four guesses are forgiven";
  EXPECT_EQ(gate.judge_join(phone("10.0.0.9", kOtherTopic), false, t0 + 6s), JoinVerdict::wrong_code);
  // The fifth guess locks the address: even the right code, even a new socket.
  EXPECT_EQ(gate.judge_join(phone("10.0.0.9"), true, t0 + 7s), JoinVerdict::locked_out);
  // The lockout also blocks new sockets from that address, but other addresses are unaffected.
  EXPECT_FALSE(gate.admit_socket("10.0.0.9", t0 + 7s));
  EXPECT_EQ(gate.judge_join(phone("10.0.0.10"), true, t0 + 7s), JoinVerdict::allow) << "another phone";
  // The lockout runs from the guess that triggered it at 6s, not from the refused join at 7s.
  const auto after = t0 + 6s + limits::kWrongCodeLockout;
  EXPECT_TRUE(gate.admit_socket("10.0.0.9", after));
  EXPECT_EQ(gate.judge_join(phone("10.0.0.9"), true, after), JoinVerdict::allow);
}

TEST(RemoteGateJoins, GuessesSpreadBeyondTheWindowAndOldCodesNeverLock) {
  RemoteGate gate;
  for (std::size_t i = 0; i + 1 < limits::kMaxWrongCodes; ++i) {
    gate.judge_join(phone("10.0.0.9", kOtherTopic), false, t0);
  }
  // Guesses exactly kWrongCodeWindow old no longer count, so this extra guess does not reach the
  // limit.
  const auto later = t0 + limits::kWrongCodeWindow;
  EXPECT_EQ(gate.judge_join(phone("10.0.0.9", kOtherTopic), false, later), JoinVerdict::wrong_code);
  EXPECT_EQ(gate.judge_join(phone("10.0.0.9"), true, later), JoinVerdict::allow);

  // A phone still on the code "Novo código" replaced retries it freely.
  gate.note_served(kOtherTopic);
  // Once a code has been served, guesses at it return wrong_code but never count toward a lockout,
  // even at twice the limit.
  for (std::size_t i = 0; i < 2 * limits::kMaxWrongCodes; ++i) {
    EXPECT_EQ(gate.judge_join(phone("10.0.0.11", kOtherTopic), false, t0 + i * 10s), JoinVerdict::wrong_code);
  }
  EXPECT_EQ(gate.judge_join(phone("10.0.0.11"), true, t0 + 200s), JoinVerdict::allow);
}

TEST(RemoteGateJoins, JoinsPerMinuteAreCapped) {
  RemoteGate gate;
  for (std::size_t i = 0; i < limits::kMaxLanJoinsPerMinute; ++i) {
    EXPECT_EQ(gate.judge_join(phone("10.0.0.9"), true, t0 + i * 1ms), JoinVerdict::allow);
  }
  // The cap counts joins per address in a sliding minute. At t0+1min only the join made at t0 has
  // aged out, which frees one slot.
  EXPECT_EQ(gate.judge_join(phone("10.0.0.9"), true, t0 + 1s), JoinVerdict::too_many_joins);
  EXPECT_EQ(gate.judge_join(phone("10.0.0.9"), true, t0 + 1min), JoinVerdict::allow);
}

TEST(RemoteGateJoins, AKickedPhoneStaysOutOfThatCodeOnly) {
  RemoteGate gate;
  gate.note_served(kTopic);
  gate.note_served(kOtherTopic);
  // A kick binds address and topic together, so that address can still join another served code,
  // and other addresses can join the kicked code.
  gate.kick("10.0.0.9", kTopic);
  EXPECT_EQ(gate.judge_join(phone("10.0.0.9"), true, t0), JoinVerdict::kicked);
  EXPECT_EQ(gate.judge_join(phone("10.0.0.9", kOtherTopic), true, t0), JoinVerdict::allow);
  EXPECT_EQ(gate.judge_join(phone("10.0.0.10"), true, t0), JoinVerdict::allow);
}

TEST(RemoteGateSockets, EachAddressHoldsAFewSockets) {
  RemoteGate gate;
  for (std::size_t i = 0; i < limits::kMaxLanSocketsPerAddress; ++i) EXPECT_TRUE(gate.admit_socket("10.0.0.9", t0));
  EXPECT_FALSE(gate.admit_socket("10.0.0.9", t0));
  EXPECT_TRUE(gate.admit_socket("10.0.0.10", t0));
  // Releasing one socket frees exactly one slot for that address.
  gate.release_socket("10.0.0.9");
  EXPECT_TRUE(gate.admit_socket("10.0.0.9", t0));
}

TEST(SlidingWindowTest, ForgetsEventsOlderThanItsPeriod) {
  // Allows two events per second. At 999ms both earlier events still count. At 1s the t0 event is
  // forgotten, because an event exactly one period old drops out. A second take at 1s still finds
  // the 500ms and first 1s events counted.
  SlidingWindow window(2, 1s);
  EXPECT_TRUE(window.take(t0));
  EXPECT_TRUE(window.take(t0 + 500ms));
  EXPECT_FALSE(window.take(t0 + 999ms));
  EXPECT_TRUE(window.take(t0 + 1s));
  EXPECT_FALSE(window.take(t0 + 1s));
}

}  // namespace
}  // namespace hinova::server
