// hinova-server: the local backend as a standalone program, for contract tests, load tests and
// anyone who wants the backend without the desktop window. Prints one JSON line
// {"url":…,"anon_key":…} on stdout once it accepts connections, and stops cleanly on
// SIGINT/SIGTERM.
//
// The phone remote's LAN listener: `--remote-listen ADDR:PORT` (with `--remote-page DIR`, the
// phone page's folder) opens it at start. With `--control-stdin` the parent (the desktop host)
// opens and closes it at run time, one JSON line per request on stdin, each answered by one
// line on stdout:
//   {"remoteListen":"ADDR:PORT","page":"DIR"} -> {"remoteListen":"http://ADDR:PORT"} or
//                                                {"remoteListen":null,"error":"…"}
//   {"remoteListen":null}                     -> {"remoteListen":null}

#include <poll.h>
#include <sys/signalfd.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <hinova/server/local_backend.hpp>
#include <iostream>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

namespace {

void usage() {
  std::cerr << "uso: hinova-server --data-dir PASTA [--host 127.0.0.1] [--port " << hinova::server::kDefaultPort
            << "] [--require-email-confirmation] [--threads N] [--remote-listen ENDERECO:PORTA] [--remote-page PASTA]"
               " [--control-stdin]\n";
}

struct ListenAt {
  std::string host;
  std::uint16_t port = 0;
};

// "192.168.0.10:47812" or "[fe80::1]:47812".
std::optional<ListenAt> parse_listen_at(const std::string& text) {
  const auto colon = text.rfind(':');
  if (colon == std::string::npos || colon == 0) return std::nullopt;
  std::string host = text.substr(0, colon);
  if (host.front() == '[' && host.back() == ']') host = host.substr(1, host.size() - 2);
  try {
    const int port = std::stoi(text.substr(colon + 1));
    if (port < 0 || port > 65535) return std::nullopt;
    return ListenAt{host, static_cast<std::uint16_t>(port)};
  } catch (const std::exception&) {
    return std::nullopt;
  }
}

nlohmann::json open_remote(hinova::server::LocalBackend& backend, const std::string& listen_at,
                           const std::string& page) {
  const auto at = parse_listen_at(listen_at);
  if (!at) return {{"remoteListen", nullptr}, {"error", "Endereço inválido: " + listen_at}};
  auto opened = backend.open_remote_listener(at->host, at->port, page);
  if (!opened) return {{"remoteListen", nullptr}, {"error", opened.error().message}};
  return {{"remoteListen", opened.value()}};
}

// One request line from the parent; see the comment at the top.
nlohmann::json control(hinova::server::LocalBackend& backend, const std::string& line) {
  const auto request = nlohmann::json::parse(line, nullptr, false);
  if (!request.is_object() || !request.contains("remoteListen")) return {{"error", "pedido desconhecido"}};
  if (request["remoteListen"].is_null()) {
    backend.close_remote_listener();
    return {{"remoteListen", nullptr}};
  }
  if (!request["remoteListen"].is_string()) return {{"remoteListen", nullptr}, {"error", "pedido inválido"}};
  const auto page = request.value("page", nlohmann::json(""));
  return open_remote(backend, request["remoteListen"].get<std::string>(), page.is_string() ? page.get<std::string>() : "");
}

// Waits for a stop signal, answering the parent's requests on stdin meanwhile when asked to.
void serve_until_stopped(hinova::server::LocalBackend& backend, const sigset_t& signals, bool control_stdin) {
  const int signal_fd = ::signalfd(-1, &signals, SFD_CLOEXEC);
  pollfd waits[2] = {{signal_fd, POLLIN, 0}, {control_stdin ? STDIN_FILENO : -1, POLLIN, 0}};
  std::string pending;
  for (;;) {
    if (::poll(waits, 2, -1) < 0) continue;
    if (waits[0].revents) break;
    if (!waits[1].revents) continue;
    char chunk[4096];
    const ssize_t got = ::read(STDIN_FILENO, chunk, sizeof chunk);
    if (got <= 0) {
      waits[1].fd = -1;  // the parent closed its end: only the signal stops us now
      continue;
    }
    pending.append(chunk, static_cast<std::size_t>(got));
    for (auto end = pending.find('\n'); end != std::string::npos; end = pending.find('\n')) {
      std::cout << control(backend, pending.substr(0, end)).dump() << std::endl;
      pending.erase(0, end + 1);
    }
    if (pending.size() > 64 * 1024) pending.clear();
  }
  ::close(signal_fd);
}

}  // namespace

int main(int argc, char** argv) {
  hinova::server::LocalBackendConfig config;
  std::string remote_listen;
  std::string remote_page;
  bool control_stdin = false;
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
      } else if (arg == "--remote-listen" && has_value) {
        remote_listen = argv[++i];
      } else if (arg == "--remote-page" && has_value) {
        remote_page = argv[++i];
      } else if (arg == "--control-stdin") {
        control_stdin = true;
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
  nlohmann::json report = {{"url", backend.value()->url()}, {"anon_key", backend.value()->anon_key()}};
  if (!remote_listen.empty()) {
    const auto remote = open_remote(*backend.value(), remote_listen, remote_page);
    if (remote.contains("error")) {
      std::cerr << "hinova-server: " << remote["error"].get<std::string>() << std::endl;
      return 1;
    }
    report["remote_url"] = remote["remoteListen"];
  }
  std::cout << report.dump() << std::endl;

  serve_until_stopped(*backend.value(), signals, control_stdin);
  backend.value()->stop();
  return 0;
}
