#include "http_test_client.hpp"

#include <boost/asio/connect.hpp>

namespace hinova::host::testing {

namespace http = boost::beast::http;
using tcp = boost::asio::ip::tcp;

HttpTestClient::HttpTestClient(std::uint16_t port) {
  socket_.connect(tcp::endpoint(boost::asio::ip::address_v4::loopback(), port));
}

HttpTestClient::Response HttpTestClient::request(const std::string& target, http::verb method) {
  http::request<http::empty_body> request{method, target, 11};
  request.set(http::field::host, "127.0.0.1");
  request.keep_alive(true);
  http::write(socket_, request);
  // A HEAD answer has a length but no body; the parser must be told so.
  http::response_parser<http::string_body> parser;
  parser.body_limit(64 * 1024 * 1024);
  parser.skip(method == http::verb::head);
  http::read(socket_, buffer_, parser);
  return parser.release();
}

}  // namespace hinova::host::testing
