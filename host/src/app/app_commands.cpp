/*
 * Implements the two app commands. Each handler moves to a worker, then dispatches to the UI
 * thread where the window work runs, and replies null whatever the outcome.
 */
#include "app/app_commands.hpp"

#include "app/url_policy.hpp"
#include "core/log.hpp"

namespace hinova::host {

namespace {

// A failure is only logged, with its message under the given context, so close_splashscreen goes
// on after a failing step.
void log_failure(const Result<void>& result, std::string_view context) {
  if (!result.ok()) log_error(context, result.error().message);
}

}  // namespace

void close_splashscreen(shell::Shell& shell) {
  if (auto* main = shell.window("main")) {
    log_failure(main->show(), "Erro ao exibir janela principal:");
    log_failure(main->focus(), "Erro ao focar janela principal:");
  }
  if (auto* splash = shell.window("splashscreen")) {
    log_failure(splash->close(), "Erro ao fechar splash screen:");
  }
}

bool open_url(shell::Shell& shell, const std::string& url) {
  if (!is_openable_address(url)) return false;
  // A launch failure is dropped: the page has nothing better to offer than what it already did.
  (void)shell.open_external(url);
  return true;
}

void register_app_commands(BridgeRouter& router, shell::Shell& shell, WorkerPool& workers) {
  router.add_command("close_splashscreen", [&shell, &workers](const Caller&, const Json&, Reply reply) {
    workers.post([&shell, reply] {
      shell.dispatch([&shell, reply] {
        close_splashscreen(shell);
        reply(Json(nullptr));
      });
    });
  });

  router.add_command("open_url", [&shell, &workers](const Caller&, const Json& args, Reply reply) {
    const auto url = args.find("url");
    // A missing or non-string url becomes an empty string, which still goes through the address
    // check in open_url.
    const std::string address = url != args.end() && url->is_string() ? url->get<std::string>() : std::string{};
    workers.post([&shell, reply, address] {
      shell.dispatch([&shell, reply, address] {
        // open_url's result is dropped, so a refused address still answers null.
        open_url(shell, address);
        reply(Json(nullptr));
      });
    });
  });
}

}  // namespace hinova::host
