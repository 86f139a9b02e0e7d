/*
 * Registers backend.config, which asks for the address on a worker and replies with url and
 * anonKey, or with the address's own Error.
 */
#include "app/backend_service.hpp"

namespace hinova::host {

void register_backend_service(BridgeRouter& router, WorkerPool& workers, std::function<Result<BackendAddress>()> address) {
  router.add_operation("backend", "config", [&workers, address = std::move(address)](const Caller&, const Json&, Reply reply) {
    workers.post([address, reply] {
      const auto backend = address();
      if (!backend.ok()) return reply(backend.error());
      reply(Json{{"url", backend.value().url}, {"anonKey", backend.value().anon_key}});
    });
  });
}

}  // namespace hinova::host
