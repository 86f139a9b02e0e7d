#include "app/backend_service.hpp"

namespace hinova::host {

void register_backend_service(BridgeRouter& router, Result<BackendAddress> backend) {
  router.add_operation("backend", "config", [backend = std::move(backend)](const Caller&, const Json&, Reply reply) {
    if (!backend.ok()) return reply(backend.error());
    reply(Json{{"url", backend.value().url}, {"anonKey", backend.value().anon_key}});
  });
}

}  // namespace hinova::host
