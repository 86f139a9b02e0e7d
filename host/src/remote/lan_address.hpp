#pragma once
// Which address a phone on the church's network uses to reach this computer: the private IPv4
// of the interface that carries the default route. A machine on several networks (Wi-Fi and a
// cable, a VPN) has the phones on the one its default route leaves by; a public address is
// never offered, since the LAN listener must not face the internet.
//
// choose_lan_address is pure (tested with /proc/net/route text and made-up interfaces);
// find_lan_address reads the machine, honouring HINOVA_LAN_ADDRESS (a private IPv4) for tests.
// Both may be called from any thread.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace hinova::host {

struct InterfaceAddress {
  std::string interface;  // "wlp2s0"
  std::string ipv4;       // "192.168.0.12"
};

// `proc_net_route` is the text of /proc/net/route; among default routes (destination 0) that are
// up, the lowest metric wins. Nothing when there is no such route or its interface has no
// private IPv4.
std::optional<std::string> choose_lan_address(std::string_view proc_net_route,
                                              const std::vector<InterfaceAddress>& addresses);

bool is_private_ipv4(std::string_view address);

std::optional<std::string> find_lan_address();

}  // namespace hinova::host
