/*
 * Picks the address phones should use. choose_lan_address scans /proc/net/route text for default
 * routes that are up and keeps the one with the lowest metric. It then returns the first private
 * IPv4 that machine_addresses, built with getifaddrs, lists for that route's interface.
 * find_lan_address feeds it the live route file, unless HINOVA_LAN_ADDRESS is set.
 */
#include "remote/lan_address.hpp"

#include <arpa/inet.h>
#include <ifaddrs.h>
#include <netinet/in.h>

#include <cstdlib>
#include <fstream>
#include <limits>
#include <sstream>

namespace hinova::host {
namespace {

constexpr unsigned kRouteUp = 0x1;  // RTF_UP

std::vector<InterfaceAddress> machine_addresses() {
  std::vector<InterfaceAddress> found;
  ifaddrs* list = nullptr;
  if (::getifaddrs(&list) != 0) return found;
  for (const ifaddrs* entry = list; entry; entry = entry->ifa_next) {
    if (!entry->ifa_addr || entry->ifa_addr->sa_family != AF_INET) continue;
    char text[INET_ADDRSTRLEN] = {};
    const auto* v4 = reinterpret_cast<const sockaddr_in*>(entry->ifa_addr);
    if (::inet_ntop(AF_INET, &v4->sin_addr, text, sizeof text)) found.push_back({entry->ifa_name, text});
  }
  ::freeifaddrs(list);
  return found;
}

}  // namespace

bool is_private_ipv4(std::string_view address) {
  in_addr parsed{};
  if (::inet_pton(AF_INET, std::string(address).c_str(), &parsed) != 1) return false;
  const std::uint32_t ip = ntohl(parsed.s_addr);
  const auto in = [ip](std::uint32_t network, int bits) { return (ip >> (32 - bits)) == (network >> (32 - bits)); };
  return in(0x0A000000, 8) || in(0xAC100000, 12) || in(0xC0A80000, 16) || in(0xA9FE0000, 16) || in(0x7F000000, 8);
}

std::optional<std::string> choose_lan_address(std::string_view proc_net_route,
                                              const std::vector<InterfaceAddress>& addresses) {
  std::istringstream lines{std::string(proc_net_route)};
  std::string line;
  std::getline(lines, line);  // the column titles
  std::string best_interface;
  unsigned long best_metric = std::numeric_limits<unsigned long>::max();
  while (std::getline(lines, line)) {
    std::istringstream fields(line);
    std::string interface, destination, gateway, flags_hex, refcnt, use, metric_text;
    if (!(fields >> interface >> destination >> gateway >> flags_hex >> refcnt >> use >> metric_text)) continue;
    unsigned long flags = 0, metric = 0;
    try {
      // A non-numeric or out-of-range field makes stoul throw, and that line is skipped.
      flags = std::stoul(flags_hex, nullptr, 16);
      metric = std::stoul(metric_text);
    } catch (const std::exception&) {
      continue;
    }
    // Only the text "00000000" counts as a default route. An equal metric does not replace the
    // best so far, so on a tie the earlier line wins.
    if (destination != "00000000" || !(flags & kRouteUp) || metric >= best_metric) continue;
    best_interface = interface;
    best_metric = metric;
  }
  if (best_interface.empty()) return std::nullopt;
  for (const auto& address : addresses) {
    if (address.interface == best_interface && is_private_ipv4(address.ipv4)) return address.ipv4;
  }
  return std::nullopt;
}

std::optional<std::string> find_lan_address() {
  // A set but non-private override gives no address at all rather than falling back to detection.
  if (const char* configured = std::getenv("HINOVA_LAN_ADDRESS"); configured && *configured) {
    if (is_private_ipv4(configured)) return std::string(configured);
    return std::nullopt;
  }
  std::ifstream routes("/proc/net/route");
  std::stringstream text;
  text << routes.rdbuf();
  return choose_lan_address(text.str(), machine_addresses());
}

}  // namespace hinova::host
