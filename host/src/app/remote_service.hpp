#pragma once
// The "remote" service of the bridge: the phone remote's route over the church's network, for
// a program on the embedded backend (a hosted project needs none).
//   startLan -> {"address": "http://<LAN address>:47812"}, or refused with
//               "Nenhuma rede local encontrada." when this computer has no private address on
//               its default route, or with the backend's reason when the listener cannot open
//   stopLan  -> {}
// The listener itself is the backend's (it shares the realtime hub the program's channel is
// on); this service only finds the address and asks for it. Both run on a worker.

#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include "app/bridge_router.hpp"
#include "core/worker_pool.hpp"
#include "hinova/result.hpp"

namespace hinova::host {

inline constexpr std::uint16_t kRemoteLanPort = 47812;

struct RemoteLanPorts {
  std::function<std::optional<std::string>()> find_address;
  // Opens the listener at address:kRemoteLanPort; answers its origin.
  std::function<Result<std::string>(const std::string& address)> open;
  std::function<void()> close;
};

void register_remote_service(BridgeRouter& router, WorkerPool& workers, RemoteLanPorts ports);

}  // namespace hinova::host
