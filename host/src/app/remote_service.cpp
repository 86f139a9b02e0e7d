/*
 * Registers startLan and stopLan. Each one posts its work to the worker pool and replies from
 * there. The ports are moved into one shared object, so every queued task keeps the same find,
 * open and close functions alive after registration returns. The pool is captured by reference and
 * must outlive the router's operations.
 */
#include "app/remote_service.hpp"

namespace hinova::host {

void register_remote_service(BridgeRouter& router, WorkerPool& workers, RemoteLanPorts ports) {
  auto shared = std::make_shared<RemoteLanPorts>(std::move(ports));
  router.add_operation("remote", "startLan", [&workers, shared](const Caller&, const Json&, Reply reply) {
    workers.post([shared, reply] {
      const auto address = shared->find_address();
      if (!address) return reply(Error::make("no_network", "Nenhuma rede local encontrada."));
      auto opened = shared->open(*address);
      if (!opened.ok()) return reply(opened.error());
      reply(Json{{"address", opened.value()}});
    });
  });
  router.add_operation("remote", "stopLan", [&workers, shared](const Caller&, const Json&, Reply reply) {
    workers.post([shared, reply] {
      shared->close();
      reply(Json::object());
    });
  });
}

}  // namespace hinova::host
