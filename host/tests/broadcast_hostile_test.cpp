// The broadcast link against clients that hold sockets open, trickle or send garbage: the OBS
// page's poll must keep getting its state. Loopback only, bounded in time.

#include <gtest/gtest.h>

#include <boost/asio/connect.hpp>
#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/write.hpp>
#include <chrono>
#include <random>
#include <vector>

#include "broadcast/broadcast_link.hpp"
#include "http_test_client.hpp"

namespace hinova::host::broadcast {
namespace {

namespace asio = boost::asio;
using tcp = asio::ip::tcp;

std::vector<tcp::socket> open_sockets(asio::io_context& io, std::uint16_t port, int count) {
  std::vector<tcp::socket> sockets;
  for (int i = 0; i < count; ++i) {
    sockets.emplace_back(io);
    sockets.back().connect({asio::ip::address_v4::loopback(), port});
  }
  return sockets;
}

void expect_state_served(std::uint16_t port) {
  const auto started = std::chrono::steady_clock::now();
  testing::HttpTestClient page(port);
  const auto answer = page.request("/estado?v=0");
  EXPECT_EQ(answer.result_int(), 200);
  EXPECT_EQ(answer.body(), "{\"data\":{}}");
  EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(1));
}

TEST(BroadcastLinkUnderAttack, IdleAndTricklingClientsNeverSilenceThePage) {
  BroadcastLink link(0, {});
  link.publish("{\"data\":{}}");
  const std::uint16_t port = link.start().value();
  asio::io_context io;

  // Twice the connection cap of sockets that never say a word.
  auto idle = open_sockets(io, port, 130);
  expect_state_served(port);

  // A cap's worth that send half a request line and stop: they are busy, but only until the
  // request deadline, after which the page gets through again.
  auto trickling = open_sockets(io, port, 70);
  for (auto& socket : trickling) asio::write(socket, asio::buffer(std::string("GET /est")));
  std::this_thread::sleep_for(std::chrono::milliseconds(5500));
  expect_state_served(port);
}

TEST(BroadcastLinkUnderAttack, GarbageRequestsLeaveTheLinkServing) {
  BroadcastLink link(0, {});
  link.publish("{\"data\":{}}");
  const std::uint16_t port = link.start().value();
  asio::io_context io;
  std::mt19937 random(25);
  const std::vector<std::string> shapes = {"GET /estado?v=1 HTTP/1.1\r\nHost: x\r\n\r\n",
                                           "POST /saida HTTP/1.1\r\nContent-Length: 99999999\r\n\r\n",
                                           "GET /" + std::string(20000, 'a') + " HTTP/1.1\r\n\r\n",
                                           "GET /estado?v=18446744073709551616 HTTP/1.1\r\n\r\n"};
  for (int i = 0; i < 200; ++i) {
    std::string bytes = shapes[random() % shapes.size()];
    for (int flips = random() % 4; flips > 0; --flips) bytes[random() % bytes.size()] = static_cast<char>(random());
    tcp::socket socket(io);
    socket.connect({asio::ip::address_v4::loopback(), port});
    boost::system::error_code ignored;
    asio::write(socket, asio::buffer(bytes), ignored);
  }
  expect_state_served(port);
}

}  // namespace
}  // namespace hinova::host::broadcast
