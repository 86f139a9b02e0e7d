/*
 * Tests the Phoenix message codecs. Binary push frames decode into broadcast messages and damaged
 * frames are refused. Text frames round-trip in the v2 array form and the v1 object form.
 */
#include "realtime/phoenix_message.hpp"

#include <gtest/gtest.h>

namespace hinova::server {
namespace {

// A kind-3 frame laid out as realtime-js writes it.
std::string push_frame(std::string join_ref, std::string ref, std::string topic, std::string event,
                       std::string metadata, unsigned char encoding, std::string payload) {
  // Kind byte 3 comes first, then one length byte for each of join_ref, ref, topic, event and
  // metadata, then an encoding byte. The strings and the payload follow back to back.
  std::string frame;
  frame.push_back(3);
  for (const auto* part : {&join_ref, &ref, &topic, &event, &metadata})
    frame.push_back(static_cast<char>(part->size()));
  frame.push_back(static_cast<char>(encoding));
  frame += join_ref + ref + topic + event + metadata + payload;
  return frame;
}

TEST(PhoenixMessage, DecodesTheBinaryBroadcastPush) {
  auto message = decode_binary_frame(push_frame("4", "7", "realtime:room", "ping", "", 1, R"({"n":1,"t":"olá"})"));
  ASSERT_TRUE(message);
  EXPECT_EQ(message->join_ref, "4");
  EXPECT_EQ(message->ref, "7");
  EXPECT_EQ(message->topic, "realtime:room");
  // The push is recast as event broadcast, and the original event name and JSON payload move
  // inside payload.
  EXPECT_EQ(message->event, "broadcast");
  EXPECT_EQ(message->payload,
            (nlohmann::json{{"type", "broadcast"}, {"event", "ping"}, {"payload", {{"n", 1}, {"t", "olá"}}}}));

  auto no_refs = decode_binary_frame(push_frame("", "", "realtime:room", "ping", R"({"a":1})", 1, "{}"));
  ASSERT_TRUE(no_refs);
  // An empty ref decodes to JSON null.
  EXPECT_TRUE(no_refs->ref.is_null());
}

TEST(PhoenixMessage, RejectsDamagedBinaryFrames) {
  const std::string good = push_frame("1", "2", "realtime:r", "e", "", 1, "{}");
  const std::string cases[] = {
      "",
      std::string("\x04\x01\x01", 3),                             // a server kind, and short
      good.substr(0, 9),                                          // strings cut off
      push_frame("1", "2", "realtime:r", "e", "", 0, "raw"),      // raw payloads are not relayed
      push_frame("1", "2", "realtime:r", "e", "", 1, "{broken"),  // bad JSON
      push_frame("1", "2", "", "e", "", 1, "{}"),                 // no topic
  };
  for (const auto& frame : cases) EXPECT_FALSE(decode_binary_frame(frame)) << frame.size();
}

TEST(PhoenixMessage, ReadsAndWritesBothTextVersions) {
  // In v2 a frame is the array [join_ref, ref, topic, event, payload], and the reply keeps the
  // request's refs and topic.
  auto v2 = decode_text_frame(R"([null,"12","phoenix","heartbeat",{}])", PhoenixVersion::v2);
  ASSERT_TRUE(v2);
  EXPECT_TRUE(v2->join_ref.is_null());
  EXPECT_EQ(encode_text_frame(make_reply(*v2, "ok", nlohmann::json::object()), PhoenixVersion::v2),
            R"([null,"12","phoenix","phx_reply",{"response":{},"status":"ok"}])");

  auto v1 = decode_text_frame(R"({"topic":"realtime:a","event":"phx_join","payload":{},"ref":"1","join_ref":"1"})",
                              PhoenixVersion::v1);
  ASSERT_TRUE(v1);
  EXPECT_EQ(nlohmann::json::parse(encode_text_frame(*v1, PhoenixVersion::v1))["topic"], "realtime:a");

  // Refused as v2: the wrong element count, a non-object payload, an object or plain text in place
  // of an array, and an object where ref belongs.
  for (const char* bad : {"[1,2,3]", R"([null,null,"t","e",[]])", "{}", "nope", R"([null,{},"t","e",{}])"}) {
    EXPECT_FALSE(decode_text_frame(bad, PhoenixVersion::v2)) << bad;
  }
  // A v2 array is refused when read as v1.
  EXPECT_FALSE(decode_text_frame(R"([null,"1","t","e",{}])", PhoenixVersion::v1));
}

}  // namespace
}  // namespace hinova::server
