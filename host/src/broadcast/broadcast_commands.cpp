#include "broadcast/broadcast_commands.hpp"

#include <string>

namespace hinova::host::broadcast {

// Each handler returns at once; the Reply runs later on a worker thread, so link and workers,
// captured by reference, must outlive every queued task.
void register_broadcast_commands(BridgeRouter& router, BroadcastLink& link, WorkerPool& workers) {
  router.add_command("obs_start", [&link, &workers](const Caller&, const Json&, Reply reply) {
    workers.post([&link, reply] {
      auto started = link.start();
      if (started.ok()) {
        reply(Json(started.value()));
      } else {
        reply(started.error());
      }
    });
  });

  router.add_command("obs_publish", [&link, &workers](const Caller&, const Json& args, Reply reply) {
    // Checked on the calling thread, so a bad call is answered without using a worker.
    const auto state = args.find("state");
    // The page parses the text; anything but a text here is a caller bug worth an answer.
    if (state == args.end() || !state->is_string()) {
      return reply(Error::make("invalid", "O estado da transmissão deve ser um texto."));
    }
    // The text is copied into the task and moved into publish; the reply is null and does not
    // include the new version.
    workers.post([&link, reply, text = state->get<std::string>()]() mutable {
      link.publish(std::move(text));
      reply(Json(nullptr));
    });
  });
}

}  // namespace hinova::host::broadcast
