/*
 * Tests RemoteSite, which loads the remote-control page folder, and handle_remote_http, which
 * serves it under /controle/. The fixture builds a temporary page with a nested asset and a
 * symlink pointing at a file outside the folder. Each case checks the status and, where given, the
 * body.
 */
#include "remote/remote_site.hpp"

#include <gtest/gtest.h>
#include <unistd.h>

#include <fstream>

namespace hinova::server {
namespace {

namespace fs = std::filesystem;

class RemoteSiteTest : public ::testing::Test {
 protected:
  // The process id keeps parallel test runs from sharing a folder.
  fs::path root = fs::temp_directory_path() / ("hinova-remote-site-" + std::to_string(::getpid()));
  void SetUp() override {
    // Clears leftovers from an aborted run so that create_symlink does not fail on an existing
    // link.
    fs::remove_all(root);
    fs::create_directories(root / "page" / "assets");
    std::ofstream(root / "page" / "index.html") << "<p>controle</p>";
    std::ofstream(root / "page" / "assets" / "app.js") << "1";
    std::ofstream(root / "secret.json") << "{\"segredo\":1}";
    fs::create_symlink(root / "secret.json", root / "page" / "leak.json");
  }
  void TearDown() override { fs::remove_all(root); }

  static Response get(const RemoteSite& site, const std::string& target, http::verb method = http::verb::get) {
    // 11 is Beast's encoding of HTTP/1.1.
    Request request{method, target, 11};
    return handle_remote_http(request, site);
  }
};

TEST_F(RemoteSiteTest, ServesThePageItReadAndNothingALinkPointsAt) {
  // Arguments are the page folder, the origin phones reach, and the anon key exposed through
  // config.json.
  auto site = RemoteSite::read(root / "page", "http://192.168.0.12:47812", "chave");
  ASSERT_TRUE(site.ok()) << site.error().message;
  struct Case {
    std::string target;
    http::verb method;
    unsigned status;
    std::string body;
  };
  // Only GET under /controle/ with the trailing slash is served. Symlinks leaving the folder, ..
  // segments, other methods, the bare prefix and API paths all give 404.
  const Case cases[] = {
      {"/controle/", http::verb::get, 200, "<p>controle</p>"},
      {"/controle/assets/app.js", http::verb::get, 200, "1"},
      {"/controle/leak.json", http::verb::get, 404, ""},
      {"/controle/../secret.json", http::verb::get, 404, ""},
      {"/controle/index.html", http::verb::post, 404, ""},
      {"/controle", http::verb::get, 404, ""},
      {"/rest/v1/hnv-songs", http::verb::get, 404, ""},
  };
  for (const auto& c : cases) {
    const auto response = get(site.value(), c.target, c.method);
    EXPECT_EQ(response.result_int(), c.status) << c.target;
    if (!c.body.empty()) EXPECT_EQ(response.body(), c.body) << c.target;
  }
  const auto config = nlohmann::json::parse(get(site.value(), "/controle/config.json").body());
  EXPECT_EQ(config["origin"], "http://192.168.0.12:47812");
  EXPECT_EQ(config["anonKey"], "chave");
  // The realtime URL is the origin with http swapped for ws, plus /realtime/v1.
  EXPECT_EQ(config["realtime"], "ws://192.168.0.12:47812/realtime/v1");
}

TEST_F(RemoteSiteTest, AMissingFolderIsAnError) {
  const auto site = RemoteSite::read(root / "nada", "http://10.0.0.2:47812", "chave");
  ASSERT_FALSE(site.ok());
  // A missing folder is reported through the error result, whose message must contain the phrase
  // searched for here.
  EXPECT_NE(site.error().message.find("página do controle remoto"), std::string::npos);
}

}  // namespace
}  // namespace hinova::server
