#include "app/backend_service.hpp"

namespace hinova::host {

void register_backend_service(BridgeRouter& router, std::function<Result<BackendAddress>()> address) {
  router.add_operation("backend", "config", [address = std::move(address)](const Caller&, const Json&, Reply reply) {
    const auto backend = address();
    if (!backend.ok()) return reply(backend.error());
    reply(Json{{"url", backend.value().url}, {"anonKey", backend.value().anon_key}});
  });
}

}  // namespace hinova::host
