// HinovaPro desktop host: starts the shell, registers the bridge's commands and services, opens
// the splash and the main window, and runs until the last window closes.

#include <cstdlib>
#include <iostream>
#include <optional>
#include <string>
#include <string_view>

#include "app/app_commands.hpp"
#include "app/backend_service.hpp"
#include "app/remote_service.hpp"
#include "app/bridge_router.hpp"
#include "app/host_services.hpp"
#include "app/identity.hpp"
#include "app/settings_service.hpp"
#include "app/startup.hpp"
#include "app/window_service.hpp"
#include "backend/backend_supervisor.hpp"
#include "remote/lan_address.hpp"
#include "remote/phone_page.hpp"
#include "broadcast/broadcast_commands.hpp"
#include "core/instance_lock.hpp"
#include "core/log.hpp"
#include "core/worker_pool.hpp"
#include "shell/shell.hpp"

namespace {

using namespace hinova::host;

// Printed as is by --help; the options it lists are the four that parse_arguments recognises.
constexpr std::string_view kHelp = R"(Uso: hinovapro [OPÇÃO]...

Projeta letras de louvor, passagens bíblicas e mídias durante o culto: uma janela de controle
conduz os projetores, a tela de palco, a saída de transmissão (OBS) e o controle pelo celular.

Opções:
      --help               mostra esta ajuda e sai
      --version            mostra a versão e sai
      --automation         deixa o WebKitWebDriver conduzir as janelas (testes automáticos)
      --event-log=ARQUIVO  anota em ARQUIVO quando cada janela abre, aparece e fecha

Pastas do usuário (seguem XDG_CONFIG_HOME, XDG_DATA_HOME e XDG_CACHE_HOME):
  ~/.config/com.hinovapro.app/       posição e tamanho das janelas
  ~/.local/share/com.hinovapro.app/  biblioteca local e dados do servidor local
  Documentos/HinovaPro/              layouts, temas e mídias (HINOVA_DOCUMENTS_DIR muda o lugar)
Desinstalar o programa não apaga essas pastas.

Só uma cópia do programa roda por pasta de dados. O servidor local de dados também roda sem
janela: hinova-server --data-dir PASTA [--port PORTA].
)";

struct Arguments {
  bool help = false;
  bool version = false;
  bool automation = false;
  std::optional<std::string> event_log;
};

// HINOVA_EVENT_LOG is read first, so a later --event-log= argument overrides it, and an empty
// variable counts as unset. Arguments match exactly, except --event-log=, which matches by prefix.
// Unknown arguments are logged and skipped rather than stopping the start.
Arguments parse_arguments(int argc, char** argv) {
  Arguments arguments;
  if (const char* log = std::getenv("HINOVA_EVENT_LOG"); log && *log) arguments.event_log = log;
  for (int i = 1; i < argc; ++i) {
    const std::string_view argument = argv[i];
    if (argument == "--help") {
      arguments.help = true;
    } else if (argument == "--version") {
      arguments.version = true;
    } else if (argument == "--automation") {
      arguments.automation = true;
    } else if (argument.starts_with("--event-log=")) {
      // The value is everything after the '=', possibly empty; when the argument is repeated, the
      // last one wins.
      arguments.event_log = std::string(argument.substr(std::string_view("--event-log=").size()));
    } else {
      log_error("Argumento ignorado:", argument);
    }
  }
  return arguments;
}

// Logs the detail under a fixed prefix and returns the exit status that main passes back.
int fatal(std::string_view detail) {
  log_error("Erro fatal: não foi possível iniciar o HinovaPro:", detail);
  return EXIT_FAILURE;
}

}  // namespace

int main(int argc, char** argv) {
  const Arguments arguments = parse_arguments(argc, argv);
  // Answered before any display or folder is touched, so they work over SSH and in scripts.
  if (arguments.help) {
    std::cout << kHelp;
    return EXIT_SUCCESS;
  }
  if (arguments.version) {
    std::cout << identity::kProductName << ' ' << identity::kVersion << '\n';
    return EXIT_SUCCESS;
  }
  const shell::AppFolders folders = shell::resolve_app_folders(identity::kIdentifier);

  // The lock is taken before the shell is created, so a second copy exits before opening any
  // window. lock lives until main returns, holding the data folder for the whole run.
  auto lock = InstanceLock::acquire(shell::instance_lock_file(folders));
  if (!lock.ok()) return fatal(lock.error().message);

  auto created = shell::create_shell({.folders = folders, .automation = arguments.automation, .event_log = arguments.event_log});
  if (!created.ok()) return fatal(created.error().message);
  shell::Shell& shell = *created.value();

  // The library's backend runs as a supervised child process on a fixed loopback port, so the
  // session the UI keeps stays valid from one run to the next, and a backend fault costs a
  // reconnect, never the service. Without it the program still works from its local copy.
  const auto backend = BackendSupervisor::start(
      {.server_binary = locate_server_binary(), .data_dir = shell::backend_folder(folders), .port = kLocalBackendPort});

  broadcast::BroadcastLink broadcast_link;  // outlives the workers that publish into it
  BridgeRouter router;
  // Locals are destroyed in reverse order, so workers goes before router and broadcast_link. Its
  // destructor drains the queue first, so queued tasks can still use both.
  WorkerPool workers(2);
  register_app_commands(router, shell, workers);
  broadcast::register_broadcast_commands(router, broadcast_link, workers);
  register_window_service(router, shell);
  // The lambda captures backend by reference and calls wait_for_address only when the service asks
  // for the address.
  register_backend_service(router, workers, [&backend] { return backend->wait_for_address(); });
  register_remote_service(
      router, workers,
      {.find_address = find_lan_address,
       .open = [&backend, page = shell::backend_folder(folders) / "phone-page"](
                   const std::string& address) -> hinova::Result<std::string> {
         auto folder = write_phone_page(page);
         if (!folder.ok()) return folder.error();
         return backend->open_remote({address, kRemoteLanPort, folder.value()});
       },
       .close = [&backend] { backend->close_remote(); }});
  // Overrides are read from the environment through a getenv-based lookup passed in as a function.
  register_settings_service(router, read_service_overrides([](const char* name) { return std::getenv(name); }));
  HostServices services(router, shell, folders);
  // Every bridge message goes to the router with the sending window's label and the reply
  // callback.
  shell.set_bridge_handler([&router](const std::string& label, const std::string& message, shell::BridgeReply reply) {
    router.handle(label, message, reply);
  });

  // If the startup windows fail to open, the program exits with EXIT_FAILURE before the shell ever
  // runs.
  if (auto opened = open_startup_windows(shell); !opened.ok()) return fatal(opened.error().message);
  shell.run();
  // run returns once the last window has closed; services shut down then, before the locals above
  // are destroyed.
  services.shutdown();
  return EXIT_SUCCESS;
}
