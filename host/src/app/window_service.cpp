#include "app/window_service.hpp"

namespace hinova::host {

void register_window_service(BridgeRouter& router, shell::Shell& shell) {
  // Bridge messages arrive on the UI thread, so window work can be done in place.
  router.add_operation("window", "show", [&shell](const Caller& caller, const Json&, Reply reply) {
    auto* window = shell.window(caller.window_label);
    if (!window) return reply(Error::make("not_found", "Janela não encontrada: " + caller.window_label));
    auto shown = window->show();
    reply(shown.ok() ? Result<Json>(Json(nullptr)) : Result<Json>(shown.error()));
  });
}

}  // namespace hinova::host
