/*
 * Serves local files over HTTP on the loopback interface from an io_context thread of its own.
 * Each accepted connection becomes a Session that waits for a request, parses only its headers,
 * checks the random token in the first path segment, resolves the decoded path through the
 * FileScope and streams the file with pread in 64 KiB chunks, honouring a byte range. Each async
 * handler captures the session's shared pointer, which keeps the session alive. A session ends by
 * shutting its socket down, and the listener's slot can evict it. MediaServer::start makes the
 * token, opens the listener and builds the base URL that address_for extends.
 */
#include "services/media_server.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <boost/asio.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>
#include <chrono>
#include <openssl/crypto.h>
#include <openssl/rand.h>
#include <thread>

#include <hinova/net/listener.hpp>
#include <hinova/net/request_wait.hpp>

#include "core/log.hpp"
#include "core/media_types.hpp"
#include "services/media_signature.hpp"
#include "hinova/byte_range.hpp"

namespace hinova::host {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace http = beast::http;
using tcp = asio::ip::tcp;
namespace net = hinova::net;

namespace {

// A player holds its connection between range requests; one quiet this long is done with it.
// Idle connections are the first to give way when the cap is reached.
constexpr auto kIdleTimeout = std::chrono::seconds(60);
// From a request's first byte to the end of its headers; players send them in one packet.
constexpr auto kHeaderDeadline = std::chrono::seconds(5);
// Every output window playing a video holds a few connections; far below what a local program
// flooding the port would open.
constexpr std::size_t kMaxConnections = 128;
// A header block larger than this fails the parse, and the session shuts down.
constexpr std::uint32_t kHeaderLimit = 16 * 1024;
constexpr std::size_t kChunkSize = 64 * 1024;

std::string random_token() {
  std::array<unsigned char, 24> bytes{};
  // Returns an empty token when the random source fails, and start() turns that into a "crypto"
  // error. Otherwise the 24 bytes give 48 hex characters.
  if (RAND_bytes(bytes.data(), static_cast<int>(bytes.size())) != 1) return {};
  static constexpr char kHex[] = "0123456789abcdef";
  std::string token;
  for (unsigned char b : bytes) {
    token += kHex[b >> 4];
    token += kHex[b & 15];
  }
  return token;
}

int hex_value(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

class FileHandle {
 public:
  explicit FileHandle(int fd = -1) : fd_(fd) {}
  FileHandle(FileHandle&& other) noexcept : fd_(std::exchange(other.fd_, -1)) {}
  FileHandle& operator=(FileHandle&& other) noexcept {
    // Swapping hands the old descriptor to other, which closes it when destroyed; finish() closes
    // the file this way by assigning an empty handle.
    std::swap(fd_, other.fd_);
    return *this;
  }
  ~FileHandle() {
    if (fd_ >= 0) ::close(fd_);
  }
  int get() const { return fd_; }

 private:
  int fd_;
};

struct Shared {
  // Held by reference, so the caller's scope must outlive the server.
  const FileScope& scope;
  std::vector<std::filesystem::path> refused;
  std::string token;
  std::string origin;
};

// One connection: reads requests one after another (keep-alive) and streams each answer.
class Session : public std::enable_shared_from_this<Session> {
 public:
  Session(tcp::socket socket, const Shared& shared, std::unique_ptr<net::ConnectionTable::Slot> slot)
      : stream_(std::move(socket)), shared_(shared), slot_(std::move(slot)) {}

  void start() {
    // The eviction callback holds only a weak pointer, so the slot never keeps the session alive.
    // The cancel is posted so that it runs on the stream's own executor.
    slot_->on_evict([weak = weak_from_this()] {
      if (auto self = weak.lock()) asio::post(self->stream_.get_executor(), [self] { self->stream_.cancel(); });
    });
    asio::dispatch(stream_.get_executor(), [self = shared_from_this()] { self->read_request(); });
  }

 private:
  void read_request() {
    net::async_wait_for_request(stream_, buffer_, *slot_, kIdleTimeout, [self = shared_from_this()](beast::error_code error) {
      if (error) return self->shutdown();
      self->read_header();
    });
  }

  void read_header() {
    // A fresh parser for each request, because a parser handles one message only.
    parser_.emplace();
    parser_->header_limit(kHeaderLimit);
    stream_.expires_after(kHeaderDeadline);
    http::async_read(stream_, buffer_, *parser_, [self = shared_from_this()](beast::error_code error, std::size_t) {
      if (error) return self->shutdown();
      self->answer(self->parser_->release());
    });
  }

  template <typename Response>
  void common_headers(Response& response, bool keep_alive) {
    response.set(http::field::server, "HinovaPro");
    response.set(http::field::access_control_allow_origin, shared_.origin);
    response.set(http::field::access_control_expose_headers, "Content-Range, Accept-Ranges, Content-Length");
    response.set(http::field::vary, "Origin");
    response.set(http::field::cache_control, "no-store");
    response.keep_alive(keep_alive);
  }

  void send_status(http::status status, bool keep_alive, const std::string& extra_range = {}) {
    auto response = std::make_shared<http::response<http::string_body>>(status, 11);
    common_headers(*response, keep_alive);
    // A 204 answers a CORS preflight: only GET, HEAD and OPTIONS with a Range header are allowed,
    // and the browser may cache that answer for 600 seconds.
    if (status == http::status::no_content) {
      response->set(http::field::access_control_allow_methods, "GET, HEAD, OPTIONS");
      response->set(http::field::access_control_allow_headers, "Range");
      response->set(http::field::access_control_max_age, "600");
    }
    if (!extra_range.empty()) response->set(http::field::content_range, extra_range);
    response->prepare_payload();
    // The response is captured by shared pointer, so it lives until the write completes.
    http::async_write(stream_, *response, [self = shared_from_this(), response](beast::error_code error, std::size_t) {
      if (error || !response->keep_alive()) return self->shutdown();
      self->read_request();
    });
  }

  // "/<token>/<encoded path>" -> the absolute path, or nothing when the token is wrong.
  std::optional<std::string> path_of(std::string_view target) const {
    // The query is dropped, and the token is compared in constant time after a length check. For
    // example, "/<token>/home/a.mp4" gives "/home/a.mp4", because the slash after the token is
    // kept as the path's first character.
    target = target.substr(0, target.find('?'));
    if (!target.starts_with('/')) return std::nullopt;
    target.remove_prefix(1);
    const auto slash = target.find('/');
    if (slash == std::string_view::npos) return std::nullopt;
    const std::string_view token = target.substr(0, slash);
    if (token.size() != shared_.token.size() ||
        CRYPTO_memcmp(token.data(), shared_.token.data(), token.size()) != 0) {
      return std::nullopt;
    }
    return decode_path(target.substr(slash));
  }

  void answer(http::request<http::empty_body> request) {
    const bool keep_alive = request.keep_alive();
    if (request.method() == http::verb::options) return send_status(http::status::no_content, keep_alive);
    const bool head = request.method() == http::verb::head;
    // Any other method gets 405, and the connection is closed.
    if (!head && request.method() != http::verb::get) return send_status(http::status::method_not_allowed, false);

    const auto target = request.target();
    const auto path = path_of(std::string_view(target.data(), target.size()));
    if (!path) return send_status(http::status::not_found, keep_alive);
    // resolve() follows every link. "denied" becomes 403, and every other error (invalid, io)
    // becomes 404.
    const auto resolved = shared_.scope.resolve(*path);
    if (!resolved.ok()) {
      return send_status(resolved.error().code == "denied" ? http::status::forbidden : http::status::not_found,
                         keep_alive);
    }
    const auto kind = media_kind_for(resolved.value().string());
    // An extension that names no media kind, or a path inside a refused place, gets 403 even when
    // the scope allows it.
    if (!kind || lies_in_any(resolved.value(), shared_.refused)) return send_status(http::status::forbidden, keep_alive);
    FileHandle file(::open(resolved.value().c_str(), O_RDONLY | O_CLOEXEC));
    struct stat info {};
    // fstat on the open descriptor checks exactly the file that was opened, and only a regular
    // file is served.
    if (file.get() < 0 || ::fstat(file.get(), &info) != 0 || !S_ISREG(info.st_mode)) {
      return send_status(http::status::not_found, keep_alive);
    }
    const auto size = static_cast<std::uint64_t>(info.st_size);
    const auto range_header = request[http::field::range];
    const ByteRange range = parse_byte_range(std::string_view(range_header.data(), range_header.size()), size);
    if (range.kind == ByteRange::Kind::unsatisfiable) {
      return send_status(http::status::range_not_satisfiable, keep_alive, "bytes */" + std::to_string(size));
    }

    response_.emplace(range.kind == ByteRange::Kind::partial ? http::status::partial_content : http::status::ok, 11);
    common_headers(*response_, keep_alive);
    const std::string type(media_type_for(resolved.value().string()));
    response_->set(http::field::content_type, type);
    response_->set("X-Content-Type-Options", "nosniff");
    // A sandbox policy makes an SVG opened directly run without script.
    if (type.starts_with("image/svg")) response_->set("Content-Security-Policy", "sandbox");
    response_->set(http::field::accept_ranges, "bytes");
    const std::uint64_t first = range.kind == ByteRange::Kind::partial ? range.first : 0;
    remaining_ = range.kind == ByteRange::Kind::partial ? range.length() : size;
    if (range.kind == ByteRange::Kind::partial) {
      // For a range with first 100 and last 199 of a 1000-byte file, this header reads "bytes
      // 100-199/1000" and the status is 206. Without a range the status is 200, streaming starts
      // at 0 and all 1000 bytes follow.
      response_->set(http::field::content_range, "bytes " + std::to_string(range.first) + "-" +
                                                      std::to_string(range.last) + "/" + std::to_string(size));
    }
    response_->content_length(remaining_);
    // Runs after content_length is set, so a HEAD reply still announces the length it would send.
    if (head) remaining_ = 0;  // the header tells the length; no body follows
    file_ = std::move(file);
    offset_ = static_cast<off_t>(first);
    // The serializer refers to response_, so both stay in their optionals until finish().
    serializer_.emplace(*response_);
    write_next();
  }

  // Writes the header with the first chunk, then one chunk at a time: the serializer stops with
  // need_buffer each time it has sent the current chunk and more is to come.
  void write_next() {
    auto& body = response_->body();
    // The body is cleared on each call. With nothing left to send (a HEAD request or an empty
    // file), the first write sends the header alone with more set to false.
    body.data = nullptr;
    body.size = 0;
    body.more = false;
    if (remaining_ > 0) {
      const std::size_t want = remaining_ < kChunkSize ? static_cast<std::size_t>(remaining_) : kChunkSize;
      // pread reads at an explicit offset, so no shared file position is involved.
      const ssize_t got = ::pread(file_.get(), chunk_.data(), want, offset_);
      if (got <= 0) return shutdown();  // the file shrank under us: the promised length cannot be kept
      offset_ += got;
      remaining_ -= static_cast<std::uint64_t>(got);
      body.data = chunk_.data();
      body.size = static_cast<std::size_t>(got);
      body.more = remaining_ > 0;
    }
    // Each chunk gets a fresh deadline, so a reader that stalls for kIdleTimeout is dropped.
    stream_.expires_after(kIdleTimeout);
    http::async_write(stream_, *serializer_, [self = shared_from_this()](beast::error_code error, std::size_t) {
      // need_buffer means the serializer wants the next chunk; it is not a failure.
      if (error == http::error::need_buffer) return self->write_next();
      if (error) return self->shutdown();
      self->finish();
    });
  }

  void finish() {
    const bool keep_alive = response_->keep_alive();
    // The serializer is reset before the response it refers to.
    serializer_.reset();
    response_.reset();
    file_ = FileHandle();
    if (!keep_alive) return shutdown();
    read_request();
  }

  void shutdown() {
    beast::error_code ignored;
    // Only shuts the socket down. No further read is started, so the session ends once no pending
    // handler holds it.
    stream_.socket().shutdown(tcp::socket::shutdown_both, ignored);
  }

  beast::tcp_stream stream_;
  const Shared& shared_;
  beast::flat_buffer buffer_;
  std::optional<http::request_parser<http::empty_body>> parser_;
  std::optional<http::response<http::buffer_body>> response_;
  std::optional<http::response_serializer<http::buffer_body>> serializer_;
  FileHandle file_;
  off_t offset_ = 0;
  std::uint64_t remaining_ = 0;
  // body.data points into this buffer until each write completes, which is why it lives in the
  // session.
  std::array<char, kChunkSize> chunk_{};
  std::unique_ptr<net::ConnectionTable::Slot> slot_;
};

}  // namespace

class MediaServer::Impl {
 public:
  Impl(const FileScope& scope, std::vector<std::filesystem::path> refused, std::string origin, std::string token)
      : shared_{scope, std::move(refused), std::move(token), std::move(origin)} {}

  ~Impl() {
    // Stopping first makes io_.run() return, so the join cannot hang.
    io_.stop();
    if (thread_.joinable()) thread_.join();
  }

  Result<unsigned short> listen() {
    // Port 0 on loopback lets the system choose a free port that only local programs can reach.
    auto listener = net::Listener::open(
        io_, {asio::ip::address_v4::loopback(), 0}, kMaxConnections,
        [this](tcp::socket socket, std::unique_ptr<net::ConnectionTable::Slot> slot) {
          std::make_shared<Session>(std::move(socket), shared_, std::move(slot))->start();
        });
    if (!listener.ok()) {
      return Error::make("io", "Não foi possível abrir o servidor de mídia local: " + listener.error().message);
    }
    listener_ = std::move(listener).value();
    listener_->run();
    thread_ = std::thread([this] { io_.run(); });
    return listener_->port();
  }

  const std::string& token() const { return shared_.token; }

 private:
  Shared shared_;
  asio::io_context io_;
  std::shared_ptr<net::Listener> listener_;
  std::thread thread_;
};

Result<std::unique_ptr<MediaServer>> MediaServer::start(const FileScope& scope, std::vector<std::filesystem::path> refused,
                                                        std::string origin) {
  std::string token = random_token();
  if (token.empty()) return Error::make("crypto", "Não foi possível gerar o segredo do servidor de mídia.");
  auto impl = std::make_unique<Impl>(scope, std::move(refused), std::move(origin), std::move(token));
  auto port = impl->listen();
  if (!port.ok()) return port.error();
  std::unique_ptr<MediaServer> server(new MediaServer(std::move(impl)));
  server->port_ = port.value();
  server->base_url_ = "http://127.0.0.1:" + std::to_string(server->port_) + "/" + server->impl_->token();
  return server;
}

MediaServer::MediaServer(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}
MediaServer::~MediaServer() = default;

std::string MediaServer::address_for(const std::filesystem::path& absolute_path) const {
  return base_url_ + encode_path(absolute_path.string());
}

std::string encode_path(std::string_view path) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string encoded;
  for (unsigned char c : path) {
    // Letters, digits, "-", ".", "_", "~" and "/" pass as they are; every other byte becomes "%"
    // plus two uppercase hex digits, so a space becomes "%20".
    if (std::isalnum(c) || c == '-' || c == '.' || c == '_' || c == '~' || c == '/') {
      encoded += static_cast<char>(c);
    } else {
      encoded += '%';
      encoded += kHex[c >> 4];
      encoded += kHex[c & 15];
    }
  }
  return encoded;
}

std::optional<std::string> decode_path(std::string_view encoded) {
  std::string decoded;
  for (std::size_t i = 0; i < encoded.size(); ++i) {
    if (encoded[i] != '%') {
      decoded += encoded[i];
      continue;
    }
    // Two characters must follow the "%", so "%4" at the end of the input is rejected.
    if (i + 2 >= encoded.size()) return std::nullopt;
    const int high = hex_value(encoded[i + 1]);
    const int low = hex_value(encoded[i + 2]);
    // "%00" is rejected, so a decoded path never holds a NUL byte, at which c_str() would end.
    if (high < 0 || low < 0 || (high == 0 && low == 0)) return std::nullopt;
    decoded += static_cast<char>(high * 16 + low);
    i += 2;
  }
  return decoded;
}

}  // namespace hinova::host
