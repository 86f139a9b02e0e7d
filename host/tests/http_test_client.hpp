#pragma once
// A blocking HTTP/1.1 client for the tests of the host's servers: one keep-alive connection to
// 127.0.0.1:port, one request at a time. Throws on network errors (a test failure, not a value).

#include <cstdint>
#include <string>

#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/beast/core/flat_buffer.hpp>
#include <boost/beast/http.hpp>

namespace hinova::host::testing {

class HttpTestClient {
 public:
  using Response = boost::beast::http::response<boost::beast::http::string_body>;

  explicit HttpTestClient(std::uint16_t port);

  Response request(const std::string& target, boost::beast::http::verb method = boost::beast::http::verb::get);

 private:
  boost::asio::io_context io_;
  boost::asio::ip::tcp::socket socket_{io_};
  boost::beast::flat_buffer buffer_;
};

}  // namespace hinova::host::testing
