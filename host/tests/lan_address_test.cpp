/*
 * Checks choose_lan_address, which takes a route table in the text layout built here plus the
 * machine's interface addresses and returns at most one address. It also checks is_private_ipv4,
 * the range test behind that choice. Both tests walk tables of named cases, so a failure reports
 * which case broke.
 */
#include "remote/lan_address.hpp"

#include <gtest/gtest.h>

namespace hinova::host {
namespace {

// This is the column header row of the route table. routes() puts it first, so each case lists
// only its tab-separated data rows in this column order.
constexpr const char* kHeader = "Iface\tDestination\tGateway\tFlags\tRefCnt\tUse\tMetric\tMask\tMTU\tWindow\tIRTT\n";

std::string routes(std::initializer_list<const char*> lines) {
  std::string text = kHeader;
  for (const char* line : lines) text += std::string(line) + "\n";
  return text;
}

// The same machine list serves every case, so only the route table decides the result. With
// default routes of metric 600 on eth0 and 100 on wlan0, the wlan0 address is expected. A default
// route on tun0, on ppp0 or on usb0, which has no entry in the list, expects no address at all.
TEST(LanAddress, TakesThePrivateAddressOfTheDefaultRoutesInterface) {
  const std::vector<InterfaceAddress> machine = {{"lo", "127.0.0.1"},
                                                 {"eth0", "192.168.0.12"},
                                                 {"wlan0", "10.0.5.20"},
                                                 {"tun0", "100.64.1.2"},
                                                 {"ppp0", "200.150.1.9"}};
  struct Case {
    const char* name;
    std::string table;
    std::optional<std::string> expected;
  };
  const Case cases[] = {
      {"one default route", routes({"eth0\t00000000\t0100A8C0\t0003\t0\t0\t100\t00000000\t0\t0\t0",
                                    "eth0\t0000A8C0\t00000000\t0001\t0\t0\t100\t00FFFFFF\t0\t0\t0"}),
       "192.168.0.12"},
      {"lowest metric wins", routes({"eth0\t00000000\t0100A8C0\t0003\t0\t0\t600\t00000000\t0\t0\t0",
                                     "wlan0\t00000000\t0105000A\t0003\t0\t0\t100\t00000000\t0\t0\t0"}),
       "10.0.5.20"},
      {"a route that is down is skipped", routes({"wlan0\t00000000\t0105000A\t0002\t0\t0\t100\t00000000\t0\t0\t0",
                                                  "eth0\t00000000\t0100A8C0\t0003\t0\t0\t600\t00000000\t0\t0\t0"}),
       "192.168.0.12"},
      {"no default route", routes({"eth0\t0000A8C0\t00000000\t0001\t0\t0\t100\t00FFFFFF\t0\t0\t0"}), std::nullopt},
      {"default route on a public address", routes({"ppp0\t00000000\t00000000\t0001\t0\t0\t0\t00000000\t0\t0\t0"}),
       std::nullopt},
      {"carrier-grade NAT is no LAN", routes({"tun0\t00000000\t00000000\t0001\t0\t0\t0\t00000000\t0\t0\t0"}),
       std::nullopt},
      {"interface without IPv4", routes({"usb0\t00000000\t00000000\t0001\t0\t0\t0\t00000000\t0\t0\t0"}),
       std::nullopt},
      {"garbage", "nada\n\tde\t\trotas\n", std::nullopt},
  };
  // Streaming c.name into the expectation labels any failure with its case.
  for (const auto& c : cases) EXPECT_EQ(choose_lan_address(c.table, machine), c.expected) << c.name;
}

TEST(LanAddress, PrivateRanges) {
  // These are cases at the edges of each range: 172.31 is in and 172.32 is out. Loopback and
  // 169.254 count as private, while 100.64 does not. IPv6 text and the empty string both give
  // false.
  const std::pair<const char*, bool> cases[] = {{"10.0.0.1", true},     {"172.16.5.4", true}, {"172.31.0.1", true},
                                                {"172.32.0.1", false},  {"192.168.1.1", true}, {"192.167.1.1", false},
                                                {"169.254.3.3", true},  {"127.0.0.2", true},  {"8.8.8.8", false},
                                                {"100.64.0.1", false},  {"fe80::1", false},   {"", false}};
  for (const auto& [text, expected] : cases) EXPECT_EQ(is_private_ipv4(text), expected) << text;
}

}  // namespace
}  // namespace hinova::host
