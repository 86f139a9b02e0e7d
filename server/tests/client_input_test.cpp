// Regression tests for hostile input (issue 25): the nesting limit, typed reads of frames, the
// header deadline and the 413 answer of an oversized upload.
#include <gtest/gtest.h>

#include <boost/asio/connect.hpp>
#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/read.hpp>
#include <boost/asio/write.hpp>
#include <chrono>
#include <filesystem>
#include <hinova/server/local_backend.hpp>

#include "limits.hpp"
#include "realtime/hub.hpp"
#include "util/client_json.hpp"
#include "util/clock.hpp"

namespace hinova::server {
namespace {

// Builds bare arrays nested levels deep; for example, nested(2) is "[[]]".
std::string nested(std::size_t levels) { return std::string(levels, '[') + std::string(levels, ']'); }

TEST(ClientJson, RefusesNestingBeyondTheLimitBeforeBuildingAValue) {
  // Exactly kMaxJsonDepth levels parse and one more is discarded. Wrapping the arrays in an object
  // adds a level, so the same arrays inside it go over the limit too.
  EXPECT_FALSE(parse_client_json(nested(limits::kMaxJsonDepth)).is_discarded());
  EXPECT_TRUE(parse_client_json(nested(limits::kMaxJsonDepth + 1)).is_discarded());
  EXPECT_TRUE(parse_client_json("{\"a\":" + nested(limits::kMaxJsonDepth) + "}").is_discarded());
  // A million levels would end the process on the first copy if it were ever built.
  EXPECT_TRUE(parse_client_json(nested(1'000'000)).is_discarded());
  // A truncated document is discarded, not thrown.
  EXPECT_TRUE(parse_client_json("{\"a\":").is_discarded());
}

// string_at yields a value only when the key holds a JSON string. A number, null, a missing key or
// a non-object input all give nullopt.
TEST(ClientJson, StringReadsCheckTheType) {
  const auto object = nlohmann::json::parse(R"({"s":"x","n":5,"z":null,"o":{}})");
  EXPECT_EQ(string_at(object, "s"), "x");
  EXPECT_EQ(string_at(object, "n"), std::nullopt);
  EXPECT_EQ(string_at(object, "z"), std::nullopt);
  EXPECT_EQ(string_at(object, "missing"), std::nullopt);
  EXPECT_EQ(string_at(nlohmann::json::array(), "s"), std::nullopt);
}

// Keeps every message the hub delivers, so each check can read the newest reply.
struct Recorder : RealtimeSubscriber {
  std::vector<PhoenixMessage> received;
  void deliver(const PhoenixMessage& message) override { received.push_back(message); }
};

TEST(RealtimeHub, FramesWithFieldsOfTheWrongTypeGetAnAnswerNotAnException) {
  JwtCodec jwt("segredo");
  RealtimeHub hub(jwt);
  Claims anon;
  anon.role = "anon";
  anon.exp = unix_seconds_now() + 600;
  auto socket = std::make_shared<Recorder>();
  const auto frame = [](std::string topic, std::string event, nlohmann::json payload) {
    PhoenixMessage message;
    message.ref = "1";
    message.join_ref = "1";
    message.topic = std::move(topic);
    message.event = std::move(event);
    message.payload = std::move(payload);
    return message;
  };
  // schema holds the number 5 where text is expected; the hub must reply with an error status.
  const nlohmann::json bad_schema = {{"config", {{"postgres_changes", {{{"event", "*"}, {"schema", 5}}}}}}};
  EXPECT_NO_THROW(hub.handle(socket, anon, frame("realtime:g2", "phx_join", bad_schema)));
  EXPECT_EQ(socket->received.back().payload["status"], "error");

  // Joins realtime:g first, so the later presence and access_token frames meet a joined channel.
  ASSERT_NO_THROW(hub.handle(socket, anon, frame("realtime:g", "phx_join", nlohmann::json::object())));
  EXPECT_NO_THROW(hub.handle(socket, anon, frame("realtime:g", "presence", {{"event", 5}})));
  EXPECT_EQ(socket->received.back().payload["status"], "error");
  // A token that is null or a number ends in phx_close. The loop rejoins before each try so that
  // each bad token meets a joined channel.
  for (const nlohmann::json& token : {nlohmann::json(nullptr), nlohmann::json(5)}) {
    ASSERT_NO_THROW(hub.handle(socket, anon, frame("realtime:g", "phx_join", nlohmann::json::object())));
    EXPECT_NO_THROW(hub.handle(socket, anon, frame("realtime:g", "access_token", {{"access_token", token}})));
    EXPECT_EQ(socket->received.back().event, "phx_close");
  }
}

// A running backend and a raw socket to it.
class BackendEdge : public ::testing::Test {
 protected:
  // mkdtemp fills in XXXXXX in place, so the pattern must be a writable buffer. Port 0 asks for
  // any free port.
  void SetUp() override {
    std::string pattern = (std::filesystem::temp_directory_path() / "hinova-edge-XXXXXX").string();
    dir_ = mkdtemp(pattern.data());
    auto started = LocalBackend::start({"127.0.0.1", 0, dir_, false, 1});
    ASSERT_TRUE(started.ok()) << started.error().message;
    backend_ = std::move(started).value();
  }
  // The backend is destroyed before its directory is removed, so the directory is never deleted
  // under a running server.
  void TearDown() override {
    backend_.reset();
    std::filesystem::remove_all(dir_);
  }
  boost::asio::ip::tcp::socket connect() {
    boost::asio::ip::tcp::socket socket(io_);
    socket.connect({boost::asio::ip::address_v4::loopback(), backend_->port()});
    return socket;
  }
  // Everything the server sends until it closes the connection.
  static std::string read_all(boost::asio::ip::tcp::socket& socket) {
    std::string answer;
    boost::system::error_code ec;
    boost::asio::read(socket, boost::asio::dynamic_buffer(answer), ec);
    return answer;
  }

  boost::asio::io_context io_;
  std::filesystem::path dir_;
  std::unique_ptr<LocalBackend> backend_;
};

// Only headers are sent, announcing one byte more than kMaxUploadBytes, so the server must answer
// 413 from Content-Length alone.
TEST_F(BackendEdge, AnOversizedUploadGets413WithItsMessageOnTheHeaders) {
  auto socket = connect();
  const std::string head = "POST /storage/v1/object/media/u/v.mp4 HTTP/1.1\r\nHost: x\r\napikey: " +
                           backend_->anon_key() + "\r\nContent-Length: " +
                           std::to_string(limits::kMaxUploadBytes + 1) + "\r\n\r\n";
  boost::asio::write(socket, boost::asio::buffer(head));
  // Closing the send side tells the server no body is coming; its reply followed by its close ends
  // read_all.
  socket.shutdown(boost::asio::ip::tcp::socket::shutdown_send);
  const std::string answer = read_all(socket);
  EXPECT_EQ(answer.rfind("HTTP/1.1 413", 0), 0u) << answer;
  EXPECT_NE(answer.find("The request body exceeds the maximum allowed size"), std::string::npos);
}

TEST_F(BackendEdge, HeadersThatTrickleAreCutOffAtTheDeadline) {
  auto socket = connect();
  // The header line is left unfinished. The server must close without sending anything, no sooner
  // than 200 ms before kHeaderDeadline and within 2 s after it.
  boost::asio::write(socket, boost::asio::buffer(std::string("GET / HTTP/1.1\r\nHost")));
  const auto started = std::chrono::steady_clock::now();
  EXPECT_EQ(read_all(socket), "");
  const auto waited = std::chrono::steady_clock::now() - started;
  EXPECT_GE(waited, limits::kHeaderDeadline - std::chrono::milliseconds(200));
  EXPECT_LT(waited, limits::kHeaderDeadline + std::chrono::seconds(2));
}

}  // namespace
}  // namespace hinova::server
