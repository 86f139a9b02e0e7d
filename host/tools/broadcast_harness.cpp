// The broadcast link on its own, for the browser end-to-end test and the load benchmark: the
// real server and store over the embedded UI bundle, without windows.
//
//   broadcast_harness [--port=N]     N defaults to 0, any free loopback port
//
// Prints "porta N" once listening; then every line read from standard input is published as
// a state (as obs_publish does) and acknowledged with "versao V". Ends at the end of input.
// The desktop program never uses this: it always serves on 47800.

#include <cstdlib>
#include <iostream>
#include <string>
#include <string_view>

#include "broadcast/broadcast_link.hpp"
#include "core/log.hpp"

int main(int argc, char** argv) {
  using namespace hinova::host;
  unsigned long port = 0;
  for (int i = 1; i < argc; ++i) {
    const std::string_view argument = argv[i];
    if (argument.starts_with("--port=")) {
      port = std::strtoul(argv[i] + 7, nullptr, 10);
    } else {
      log_error("Argumento ignorado:", argument);
    }
  }
  if (port > 65535) {
    log_error("Porta inválida:", std::to_string(port));
    return EXIT_FAILURE;
  }

  broadcast::BroadcastLink link(static_cast<std::uint16_t>(port), bundle::all());
  const auto started = link.start();
  if (!started.ok()) {
    log_error("Não foi possível iniciar o link:", started.error().message);
    return EXIT_FAILURE;
  }
  std::cout << "porta " << started.value() << std::endl;
  for (std::string line; std::getline(std::cin, line);) {
    std::cout << "versao " << link.publish(line) << std::endl;
  }
  return EXIT_SUCCESS;
}
