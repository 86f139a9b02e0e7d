#include "broadcast/broadcast_link.hpp"

#include <gtest/gtest.h>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <future>
#include <optional>
#include <system_error>
#include <thread>
#include <vector>

#include "broadcast/broadcast_commands.hpp"
#include "http_test_client.hpp"

namespace hinova::host::broadcast {
namespace {

namespace http = boost::beast::http;
using testing::HttpTestClient;

// A small bundle with every kind of path the fallbacks reach, sorted by name as the embedder writes it.
struct FixtureFile {
  std::string_view name, media_type, text;
};
constexpr FixtureFile kFiles[] = {
    {"assets/obs-CPsabXIo.js", "text/javascript; charset=utf-8", "console.log('obs')"},
    {"docs/index.html", "text/html; charset=utf-8", "<p>docs</p>"},
    {"guia.html", "text/html; charset=utf-8", "<p>guia</p>"},
    {"index.html", "text/html; charset=utf-8", "<p>entrada</p>"},
    {"obs.html", "text/html; charset=utf-8", "<p>obs</p>"},
};

std::vector<bundle::Asset> fixture_assets(bool with_entry_page) {
  std::vector<bundle::Asset> assets;
  for (const auto& file : kFiles) {
    if (!with_entry_page && file.name == "index.html") continue;
    const auto* bytes = reinterpret_cast<const unsigned char*>(file.text.data());
    assets.push_back({.name = file.name,
                      .media_type = file.media_type,
                      .stored = {bytes, file.text.size()},
                      .size = file.text.size(),
                      .gzip = false});
  }
  return assets;
}

struct Expected {
  unsigned status;
  std::string content_type;  // "" when absent
  std::string version;       // "" when absent
  std::string body;
};

void expect_answer(const HttpTestClient::Response& response, const Expected& expected, const std::string& label) {
  EXPECT_EQ(response.result_int(), expected.status) << label;
  EXPECT_EQ(std::string(response[http::field::content_type]), expected.content_type) << label;
  EXPECT_EQ(std::string(response["X-Hinova-Version"]), expected.version) << label;
  EXPECT_EQ(response.body(), expected.body) << label;
  if (expected.status == 204 || expected.version != "") {
    EXPECT_EQ(std::string(response[http::field::cache_control]), "no-store") << label;
  }
}

TEST(BroadcastLink, AnswersEveryPathAsTheLinkPromises) {
  const auto assets = fixture_assets(true);
  BroadcastLink link(0, assets);
  const auto port = link.start();
  ASSERT_TRUE(port.ok()) << port.error().message;
  HttpTestClient client(port.value());  // one keep-alive connection for the whole table

  const std::string json = "application/json; charset=utf-8";
  const std::string html = "text/html; charset=utf-8";
  const std::string state_one = R"({"layout":{"id":"builtin-live"},"data":{"content":"Aleluia ç"}})";
  struct Case {
    std::optional<std::string> publish_before;
    std::string target;
    Expected expected;
    http::verb method = http::verb::get;
  };
  const std::vector<Case> cases = {
      // Nothing published: every unreadable or missing v counts as 0, the current version.
      {{}, "/estado", {204, "", "", ""}},
      {{}, "/estado?v=abc", {204, "", "", ""}},
      {{}, "/estado?x=1&v=", {204, "", "", ""}},
      {state_one, "/estado?v=0", {200, json, "1", state_one}},
      {{}, "/estado?v=+1", {204, "", "", ""}},
      {{}, "/estado?x=1&v=1&y=2", {204, "", "", ""}},
      {{}, "/estado?v=abc", {200, json, "1", state_one}},
      {{}, "/estado?v=7", {200, json, "1", state_one}},  // a page left open from an earlier run
      {{}, "/estado?v=0", {200, json, "1", state_one}, http::verb::post},  // any method
      {"2", "/estado?v=1", {200, json, "2", "2"}},
      {"3", "/estado?v=2", {200, json, "3", "3"}},
      {"4", "/estado?v=3", {200, json, "4", "4"}},
      {"5", "/estado?v=5", {204, "", "", ""}},
      {"", "/estado?v=5", {200, json, "6", ""}},  // an empty text is a state like any other
      // The broadcast page, whatever the query.
      {{}, "/saida", {200, html, "", "<p>obs</p>"}},
      {{}, "/saida/", {200, html, "", "<p>obs</p>"}},
      {{}, "/saida?x=1&v=3", {200, html, "", "<p>obs</p>"}},
      {{}, "/", {200, html, "", "<p>obs</p>"}},
      // Assets and their fallbacks.
      {{}, "/assets/obs-CPsabXIo.js", {200, "text/javascript; charset=utf-8", "", "console.log('obs')"}},
      {{}, "//assets/obs-CPsabXIo.js?v=1", {200, "text/javascript; charset=utf-8", "", "console.log('obs')"}},
      {{}, "/guia", {200, html, "", "<p>guia</p>"}},
      {{}, "/docs", {200, html, "", "<p>docs</p>"}},
      {{}, "/nao/existe.png", {200, html, "", "<p>entrada</p>"}},
      {{}, "/estado/", {200, html, "", "<p>entrada</p>"}},
      {{}, "/saidas", {200, html, "", "<p>entrada</p>"}},
  };
  for (const auto& [publish_before, target, expected, method] : cases) {
    if (publish_before) link.publish(*publish_before);
    expect_answer(client.request(target, method), expected, target);
  }

  // HEAD announces the page's length and sends no body.
  const auto head = client.request("/saida", http::verb::head);
  EXPECT_EQ(head.result_int(), 200u);
  EXPECT_EQ(std::string(head[http::field::content_length]), "10");
  EXPECT_TRUE(head.body().empty());
}

TEST(BroadcastLink, AnswersNotFoundOnlyWhenNoAssetMatchesAtAll) {
  const auto assets = fixture_assets(false);
  BroadcastLink link(0, assets);
  const auto port = link.start();
  ASSERT_TRUE(port.ok()) << port.error().message;
  HttpTestClient client(port.value());
  expect_answer(client.request("/nao/existe"), {404, "", "", ""}, "/nao/existe");
  expect_answer(client.request("/guia"), {200, "text/html; charset=utf-8", "", "<p>guia</p>"}, "/guia");
  expect_answer(client.request("/saida"), {200, "text/html; charset=utf-8", "", "<p>obs</p>"}, "/saida");
}

TEST(BroadcastLink, ServesAStatePublishedBeforeTheStart) {
  BroadcastLink link(0, {});
  link.publish("antes");
  const auto port = link.start();
  ASSERT_TRUE(port.ok()) << port.error().message;
  HttpTestClient client(port.value());
  expect_answer(client.request("/estado?v=0"), {200, "application/json; charset=utf-8", "1", "antes"}, "antes");
}

// One publisher keeps writing states, each naming the version it will get, while pollers on
// their own keep-alive connections ask as a page does, until thousands of states have been
// answered: no answer may pair a text with another version, and no poller may see the version
// go back.
TEST(BroadcastLink, NeverPairsATextWithAnotherVersionUnderConcurrentPublishing) {
  BroadcastLink link(0, {});
  const auto port = link.start();
  ASSERT_TRUE(port.ok()) << port.error().message;

  constexpr std::uint64_t kAnswersWanted = 6000;
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
  std::atomic<std::uint64_t> answers{0};
  std::atomic<std::uint64_t> final_version{0};  // 0 while the publisher runs
  std::thread publisher([&] {
    // Padding makes each copy long enough for a torn read to have room to show.
    const std::string padding(2048, 'x');
    std::uint64_t version = 0;
    while (answers < kAnswersWanted && std::chrono::steady_clock::now() < deadline) {
      link.publish("estado-" + std::to_string(++version) + "-" + padding);
    }
    final_version = version;
  });

  struct PollResult {
    std::uint64_t answers = 0, mismatches = 0, regressions = 0, last = 0;
  };
  const auto poll = [&] {
    PollResult result;
    HttpTestClient client(port.value());
    while (std::chrono::steady_clock::now() < deadline + std::chrono::seconds(5)) {
      const std::uint64_t last_published = final_version;  // read before the poll that must see it
      const auto response = client.request("/estado?v=" + std::to_string(result.last));
      if (response.result_int() == 200) {
        const std::uint64_t version = std::stoull(std::string(response["X-Hinova-Version"]));
        ++result.answers;
        ++answers;
        if (response.body().rfind("estado-" + std::to_string(version) + "-", 0) != 0) ++result.mismatches;
        if (version < result.last) ++result.regressions;
        result.last = version;
      }
      if (last_published != 0 && result.last == last_published) break;
    }
    return result;
  };
  std::vector<std::future<PollResult>> pollers;
  for (int i = 0; i < 3; ++i) pollers.push_back(std::async(std::launch::async, poll));
  publisher.join();
  for (auto& poller : pollers) {
    const PollResult result = poller.get();
    EXPECT_GT(result.answers, 100u);
    EXPECT_EQ(result.mismatches, 0u);
    EXPECT_EQ(result.regressions, 0u);
    EXPECT_EQ(result.last, final_version.load());
  }
  EXPECT_GE(answers.load(), kAnswersWanted);
}

TEST(BroadcastLink, RejectsWithTheSystemTextWhenThePortIsTakenAndTriesNothingElse) {
  boost::asio::io_context io;
  auto blocker = std::make_optional<boost::asio::ip::tcp::acceptor>(
      io, boost::asio::ip::tcp::endpoint(boost::asio::ip::address_v4::loopback(), 0));
  const std::uint16_t taken = blocker->local_endpoint().port();

  BroadcastLink link(taken, {});
  const auto refused = link.start();
  ASSERT_FALSE(refused.ok());
  EXPECT_EQ(refused.error().message, std::system_category().message(EADDRINUSE));

  // A failed start leaves the link stopped: once the port is free the next start takes it.
  blocker.reset();
  const auto started = link.start();
  ASSERT_TRUE(started.ok()) << started.error().message;
  EXPECT_EQ(started.value(), taken);
}

struct Outcome {
  bool ok;
  std::string text;  // JSON on success, the message on failure
};

Outcome send(const BridgeRouter& router, const std::string& message) {
  std::promise<Outcome> outcome;
  router.handle("main", message, [&](Result<std::string> reply) {
    outcome.set_value(reply.ok() ? Outcome{true, reply.value()} : Outcome{false, reply.error().message});
  });
  return outcome.get_future().get();  // the commands answer from a worker thread
}

TEST(BroadcastCommands, StartOnceThenPublishWhatThePageReads) {
  BroadcastLink link(0, {});
  BridgeRouter router;
  WorkerPool workers(2);
  register_broadcast_commands(router, link, workers);

  const Outcome first = send(router, R"({"kind":"invoke","command":"obs_start"})");
  ASSERT_TRUE(first.ok) << first.text;
  // The second start answers the same port: binding again would have failed on our own listener.
  const Outcome second = send(router, R"({"kind":"invoke","command":"obs_start","args":{}})");
  ASSERT_TRUE(second.ok) << second.text;
  EXPECT_EQ(second.text, first.text);

  const Outcome published = send(router, R"({"kind":"invoke","command":"obs_publish","args":{"state":"{\"a\":\"\u00e7\"}"}})");
  ASSERT_TRUE(published.ok) << published.text;
  EXPECT_EQ(published.text, "null");
  HttpTestClient client(static_cast<std::uint16_t>(std::stoi(first.text)));
  expect_answer(client.request("/estado?v=0"), {200, "application/json; charset=utf-8", "1", "{\"a\":\"ç\"}"}, "estado");

  const Outcome missing = send(router, R"({"kind":"invoke","command":"obs_publish","args":{"state":{"a":1}}})");
  EXPECT_FALSE(missing.ok);
  EXPECT_EQ(missing.text, "O estado da transmissão deve ser um texto.");
  EXPECT_EQ(link.store().snapshot().version, 1u);
}

}  // namespace
}  // namespace hinova::host::broadcast
