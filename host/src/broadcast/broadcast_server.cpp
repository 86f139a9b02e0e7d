#include "broadcast/broadcast_server.hpp"

#include <chrono>
#include <cstdlib>
#include <exception>
#include <optional>
#include <string_view>
#include <system_error>
#include <thread>

#include <boost/asio/ip/tcp.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>

#include <hinova/net/listener.hpp>
#include <hinova/net/request_wait.hpp>

#include "broadcast/http_answer.hpp"
#include "core/log.hpp"

namespace hinova::host::broadcast {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace http = beast::http;
namespace net = hinova::net;
using tcp = asio::ip::tcp;

namespace {

// A page polls every 120 ms, so a keep-alive connection quiet for this long has been abandoned.
// Idle connections are also the first to give way when the cap is reached, so clients that
// connect and say nothing can never silence the OBS page.
constexpr auto kIdleTimeout = std::chrono::seconds(30);
// From a request's first byte to its end: our page sends a bodyless GET in one packet.
constexpr auto kRequestDeadline = std::chrono::seconds(5);
// OBS opens a handful of connections per source; the cap only stops a runaway local client.
constexpr std::size_t kMaxConnections = 64;
// Requests carry nothing we read but the target; anything larger is not our page talking.
constexpr std::uint32_t kHeaderLimit = 16 * 1024;
constexpr std::uint64_t kBodyLimit = 64 * 1024;

// What every connection shares; lives (in Impl) longer than the io_context that runs them.
struct Context {
  BroadcastStore& store;
  std::span<const bundle::Asset> assets;
};

http::response<http::string_body> to_response(HttpAnswer answer, const http::request<http::string_body>& request) {
  http::response<http::string_body> response{static_cast<http::status>(answer.status), request.version()};
  for (auto& [name, value] : answer.headers) response.set(name, value);
  response.keep_alive(request.keep_alive());
  const std::size_t length = answer.body.size();
  if (request.method() == http::verb::head) {
    // A HEAD answer announces the length of the body it leaves out.
    if (answer.status != 204) response.content_length(length);
  } else {
    response.body() = std::move(answer.body);
    response.prepare_payload();
  }
  return response;
}

class Session : public std::enable_shared_from_this<Session> {
 public:
  Session(tcp::socket socket, Context& context, std::unique_ptr<net::ConnectionTable::Slot> slot)
      : stream_(std::move(socket)), context_(context), slot_(std::move(slot)) {}

  void start() {
    // Every session runs on the server's one thread, so the eviction may touch the stream.
    slot_->on_evict([weak = weak_from_this()] {
      if (auto self = weak.lock()) self->stream_.cancel();
    });
    wait();
  }

 private:
  void wait() {
    net::async_wait_for_request(stream_, buffer_, *slot_, kIdleTimeout, [self = shared_from_this()](beast::error_code error) {
      if (error) return self->close();
      self->read();
    });
  }

  void read() {
    parser_.emplace();
    parser_->header_limit(kHeaderLimit);
    parser_->body_limit(kBodyLimit);
    stream_.expires_after(kRequestDeadline);
    http::async_read(stream_, buffer_, *parser_, beast::bind_front_handler(&Session::on_read, shared_from_this()));
  }

  void on_read(beast::error_code error, std::size_t) {
    // End of stream, timeout, reset or a malformed request: the connection is over either way.
    if (error) return close();
    const auto& request = parser_->get();
    HttpAnswer answer = answer_request(
        std::string_view(request.target().data(), request.target().size()),
        [this] { return context_.store.snapshot(); }, context_.assets);
    response_ = to_response(std::move(answer), request);
    // The deadline set for the read still covers this write: a client that stops reading is
    // dropped with it, and a poll costs one timer update instead of two.
    http::async_write(stream_, response_, beast::bind_front_handler(&Session::on_write, shared_from_this()));
  }

  void on_write(beast::error_code error, std::size_t) {
    // A client that went away mid-answer is simply forgotten.
    if (error || !response_.keep_alive()) return close();
    wait();
  }

  void close() {
    beast::error_code ignored;
    stream_.socket().shutdown(tcp::socket::shutdown_send, ignored);
    stream_.close();
  }

  beast::tcp_stream stream_;
  beast::flat_buffer buffer_;
  std::optional<http::request_parser<http::string_body>> parser_;
  http::response<http::string_body> response_;
  Context& context_;
  std::unique_ptr<net::ConnectionTable::Slot> slot_;
};

}  // namespace

struct BroadcastServer::Impl {
  Impl(BroadcastStore& store, std::span<const bundle::Asset> assets) : context{store, assets} {}

  void run() {
    // A handler that throws (out of memory, a broken invariant in a library) must not end the
    // link for the rest of the run: log it and keep serving.
    for (;;) {
      try {
        io.run();
        return;
      } catch (const std::exception& error) {
        log_error("Erro no servidor do link para OBS:", error.what());
      }
    }
  }

  // Declaration order is destruction order in reverse: connections (owned by handlers inside
  // `io`) are destroyed before the context they count themselves in.
  Context context;
  asio::io_context io{1};
  std::shared_ptr<net::Listener> listener;
  std::thread thread;
};

BroadcastServer::BroadcastServer(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}

BroadcastServer::~BroadcastServer() {
  impl_->io.stop();
  if (impl_->thread.joinable()) impl_->thread.join();
}

std::uint16_t BroadcastServer::port() const { return impl_->listener->port(); }

Result<std::unique_ptr<BroadcastServer>> BroadcastServer::start(BroadcastStore& store, Options options) {
  auto impl = std::make_unique<Impl>(store, options.assets);
  Context& context = impl->context;
  auto listener = net::Listener::open(
      impl->io, {asio::ip::address_v4::loopback(), options.port}, kMaxConnections,
      [&context](tcp::socket socket, std::unique_ptr<net::ConnectionTable::Slot> slot) {
        std::make_shared<Session>(std::move(socket), context, std::move(slot))->start();
      });
  if (!listener.ok()) return Error::make("bind", listener.error().message);
  impl->listener = std::move(listener).value();
  impl->listener->run();
  Impl* running = impl.get();
  try {
    impl->thread = std::thread([running] { running->run(); });
  } catch (const std::system_error& failure) {
    log_error("Erro fatal: não foi possível criar a linha do link para OBS:", failure.what());
    std::abort();
  }
  return std::unique_ptr<BroadcastServer>(new BroadcastServer(std::move(impl)));
}

}  // namespace hinova::host::broadcast
