/*
 * Runs a real MediaServer on loopback inside a throw-away home and checks its answers to plain
 * HTTP requests. The checks cover byte ranges, status codes for refused paths and methods, and
 * which files it will serve at all. SetUp writes a 200 000-byte video and a file outside the
 * scope, then starts the server. Each test builds request targets from address_for and fetches
 * each one on a fresh connection.
 */
#include "services/media_server.hpp"

#include <gtest/gtest.h>

#include <boost/asio.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>

#include "temp_folder.hpp"

namespace hinova::host {
namespace {

namespace beast = boost::beast;
namespace http = beast::http;
using testing::TempFolder;
using testing::write_file;

struct Answer {
  unsigned status;
  http::fields headers;
  std::string body;
};

// Each call opens a new connection and sends the origin the server was started with. A HEAD answer
// has a Content-Length but no body, so skip keeps the parser from waiting for one.
Answer fetch(unsigned short port, const std::string& target, const std::string& range = {},
             http::verb method = http::verb::get) {
  boost::asio::io_context io;
  beast::tcp_stream stream(io);
  stream.connect({boost::asio::ip::make_address("127.0.0.1"), port});
  http::request<http::empty_body> request(method, target, 11);
  request.set(http::field::host, "127.0.0.1");
  request.set(http::field::origin, "app://localhost");
  if (!range.empty()) request.set(http::field::range, range);
  http::write(stream, request);
  beast::flat_buffer buffer;
  http::response_parser<http::string_body> parser;
  parser.body_limit(64 * 1024 * 1024);
  if (method == http::verb::head) parser.skip(true);
  http::read(stream, buffer, parser);
  auto response = parser.release();
  // base() yields only the status line and header fields, so the body is taken separately.
  return {response.result_int(), response.base(), response.body()};
}

class MediaServerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    content_.resize(200'000);
    // The repeating a-to-z pattern makes an off-by-one range visible, because each byte depends on
    // its offset mod 26.
    for (size_t i = 0; i < content_.size(); ++i) content_[i] = static_cast<char>('a' + i % 26);
    write_file(documents() / "HinovaPro/midia/videos/culto 1.mp4", content_);
    write_file(home_ / "outside/segredo.txt", "segredo");
    auto started = MediaServer::start(scope_, {app_data()}, "app://localhost");
    ASSERT_TRUE(started.ok()) << started.error().message;
    server_ = std::move(started).value();
  }

  std::filesystem::path documents() const { return home_ / "Documents"; }
  std::filesystem::path app_data() const { return home_ / "data/com.hinovapro.app"; }
  std::string target_for(const std::filesystem::path& path) const {
    return server_->address_for(path).substr(std::string("http://127.0.0.1:").size() +
                                             std::to_string(server_->port()).size());
  }

  TempFolder home_;
  FileScope scope_{{home_ / "Documents", home_ / "data/com.hinovapro.app"}};
  std::string content_;
  std::unique_ptr<MediaServer> server_;
};

TEST_F(MediaServerTest, AnswersWholePartialSuffixAndUnsatisfiableRanges) {
  const std::string video = target_for(documents() / "HinovaPro/midia/videos/culto 1.mp4");
  // The space in the file name must reach the target percent-encoded.
  EXPECT_NE(video.find("culto%201.mp4"), std::string::npos);

  const Answer whole = fetch(server_->port(), video);
  EXPECT_EQ(whole.status, 200u);
  EXPECT_EQ(whole.body, content_);  // several streamed chunks
  EXPECT_EQ(whole.headers[http::field::content_type], "video/mp4");
  EXPECT_EQ(whole.headers[http::field::accept_ranges], "bytes");
  EXPECT_EQ(whole.headers[http::field::access_control_allow_origin], "app://localhost");

  const Answer partial = fetch(server_->port(), video, "bytes=100-199");
  EXPECT_EQ(partial.status, 206u);
  EXPECT_EQ(partial.body, content_.substr(100, 100));
  // The range is inclusive: 100-199 is 100 bytes out of 200 000.
  EXPECT_EQ(partial.headers[http::field::content_range], "bytes 100-199/200000");

  const Answer suffix = fetch(server_->port(), video, "bytes=-10");
  EXPECT_EQ(suffix.status, 206u);
  EXPECT_EQ(suffix.body, content_.substr(content_.size() - 10));
  // A suffix range counts from the end, so the last 10 of 200 000 bytes are 199990-199999.
  EXPECT_EQ(suffix.headers[http::field::content_range], "bytes 199990-199999/200000");

  const Answer past = fetch(server_->port(), video, "bytes=200000-");
  // A start equal to the size is past the last byte, so the answer is 416 and Content-Range names
  // only the size.
  EXPECT_EQ(past.status, 416u);
  EXPECT_EQ(past.headers[http::field::content_range], "bytes */200000");

  const Answer head = fetch(server_->port(), video, "", http::verb::head);
  EXPECT_EQ(head.status, 200u);
  EXPECT_EQ(head.headers[http::field::content_length], "200000");
  EXPECT_TRUE(head.body.empty());
}

TEST_F(MediaServerTest, RefusesAWrongTokenAndPathsOutsideTheScope) {
  const std::string video = target_for(documents() / "HinovaPro/midia/videos/culto 1.mp4");
  std::string forged = video;
  // Changing one character near the start spoils the token. A wrong token gets 404, the same as
  // "/", while a good token on a path outside the scope gets 403.
  forged[1] = forged[1] == 'a' ? 'b' : 'a';
  EXPECT_EQ(fetch(server_->port(), forged).status, 404u);
  EXPECT_EQ(fetch(server_->port(), "/").status, 404u);

  EXPECT_EQ(fetch(server_->port(), target_for(home_ / "outside/segredo.txt")).status, 403u);
  const std::string climbing = target_for(documents()) + "/../outside/segredo.txt";
  EXPECT_EQ(fetch(server_->port(), climbing).status, 403u);
  EXPECT_EQ(fetch(server_->port(), target_for(documents() / "nada.mp4")).status, 404u);
  EXPECT_EQ(fetch(server_->port(), target_for(documents() / "HinovaPro")).status, 403u);  // no media name
  // An encoded NUL in the path is answered 404.
  EXPECT_EQ(fetch(server_->port(), target_for(documents()) + "/a%00b").status, 404u);

  EXPECT_EQ(fetch(server_->port(), video, "", http::verb::post).status, 405u);
  // OPTIONS is answered 204 as a CORS preflight, while POST gets 405.
  EXPECT_EQ(fetch(server_->port(), video, "", http::verb::options).status, 204u);
}

TEST_F(MediaServerTest, ServesOnlyMediaFromDocumentsAndPickedFilesNeverTheAppFolders) {
  write_file(documents() / "HinovaPro/temas/temas.json", "[]");
  write_file(documents() / "HinovaPro/midia/imagens/logo.svg", "<svg xmlns=\"http://www.w3.org/2000/svg\"/>");
  write_file(app_data() / "backend/hinova.db", "linhas de todos");
  write_file(app_data() / "fundo.mp4", "video");  // a media name does not open an app folder
  write_file(home_ / "pendrive/hino.mp3", "audio");
  write_file(home_ / "pendrive/leia.txt", "texto");
  scope_.allow_picked(home_ / "pendrive/hino.mp3");
  scope_.allow_picked(home_ / "pendrive/leia.txt");
  // This link runs from Documents into app_data; fundo.mp4 reached through it is still refused.
  std::filesystem::create_directory_symlink(app_data(), documents() / "atalho");

  const std::pair<std::filesystem::path, unsigned> cases[] = {
      {documents() / "HinovaPro/temas/temas.json", 403},
      {app_data() / "backend/hinova.db", 403},
      {app_data() / "fundo.mp4", 403},
      {documents() / "atalho/fundo.mp4", 403},
      {home_ / "pendrive/leia.txt", 403},
      {home_ / "pendrive/hino.mp3", 200},
  };
  for (const auto& [path, status] : cases) EXPECT_EQ(fetch(server_->port(), target_for(path)).status, status) << path;

  const Answer svg = fetch(server_->port(), target_for(documents() / "HinovaPro/midia/imagens/logo.svg"));
  EXPECT_EQ(svg.status, 200u);
  // The SVG is served with a sandbox policy, so scripts inside it cannot run with the page's
  // origin.
  EXPECT_EQ(svg.headers["Content-Security-Policy"], "sandbox");
}

}  // namespace
}  // namespace hinova::host
