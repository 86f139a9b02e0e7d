// hinova-server: the local backend as a standalone program, for contract tests, load tests and
// anyone who wants the backend without the desktop window. Prints one JSON line
// {"url":…,"anon_key":…} on stdout once it accepts connections, and stops cleanly on
// SIGINT/SIGTERM.

#include <csignal>
#include <cstdlib>
#include <hinova/server/local_backend.hpp>
#include <iostream>
#include <nlohmann/json.hpp>
#include <string>

namespace {

void usage() {
  std::cerr << "uso: hinova-server --data-dir PASTA [--host 127.0.0.1] [--port " << hinova::server::kDefaultPort
            << "] [--require-email-confirmation] [--threads N]\n";
}

}  // namespace

int main(int argc, char** argv) {
  hinova::server::LocalBackendConfig config;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    const bool has_value = i + 1 < argc;
    try {
      if (arg == "--host" && has_value) {
        config.host = argv[++i];
      } else if (arg == "--port" && has_value) {
        const int port = std::stoi(argv[++i]);
        if (port < 0 || port > 65535) throw std::out_of_range("port");
        config.port = static_cast<std::uint16_t>(port);
      } else if (arg == "--data-dir" && has_value) {
        config.data_dir = argv[++i];
      } else if (arg == "--threads" && has_value) {
        config.threads = static_cast<unsigned>(std::stoul(argv[++i]));
      } else if (arg == "--require-email-confirmation") {
        config.require_email_confirmation = true;
      } else {
        usage();
        return 2;
      }
    } catch (const std::exception&) {
      std::cerr << "hinova-server: valor inválido para " << arg << "\n";
      return 2;
    }
  }
  if (config.data_dir.empty()) {
    usage();
    return 2;
  }

  // Block the stop signals before any server thread exists, so only sigwait below receives them.
  sigset_t signals;
  sigemptyset(&signals);
  sigaddset(&signals, SIGINT);
  sigaddset(&signals, SIGTERM);
  pthread_sigmask(SIG_BLOCK, &signals, nullptr);

  auto backend = hinova::server::LocalBackend::start(config);
  if (!backend) {
    std::cerr << "hinova-server: " << backend.error().message << std::endl;
    return 1;
  }
  std::cout << nlohmann::json{{"url", backend.value()->url()}, {"anon_key", backend.value()->anon_key()}}.dump()
            << std::endl;

  int received = 0;
  sigwait(&signals, &received);
  backend.value()->stop();
  return 0;
}
