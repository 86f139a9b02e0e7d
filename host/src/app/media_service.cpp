/*
 * Translates between bridge JSON and the media importer. items_of checks a whole item list before
 * anything is started. progress_json and outcome_json build the event payloads. import_events
 * gives the importer callbacks that build each payload on the importer's thread and move it into a
 * closure run on the UI thread by the shell's dispatch. There HostEvents::emit sends it to every
 * listening window. The import and cancelImport operations pass the importer's answer straight
 * back.
 */
#include "app/media_service.hpp"

#include "app/params.hpp"

namespace hinova::host {

namespace {

Json progress_json(const ImportProgress& progress) {
  return {{"jobId", progress.job_id},         {"file", progress.file},
          {"index", progress.index},          {"count", progress.count},
          {"bytesDone", progress.bytes_done}, {"bytesTotal", progress.bytes_total}};
}

Json outcome_json(const ImportOutcome& outcome) {
  Json copied = Json::array();
  // Each copied entry pairs the file name with the path it was copied to.
  for (const auto& [file, path] : outcome.copied) copied.push_back({{"file", file}, {"path", path.string()}});
  Json failed = Json::array();
  for (const auto& failure : outcome.failed) {
    failed.push_back({{"file", failure.file},
                      {"source", failure.source.string()},
                      {"code", failure.error.code},
                      {"message", failure.error.message}});
  }
  return {{"jobId", outcome.job_id}, {"copied", copied}, {"failed", failed}, {"cancelled", outcome.cancelled}};
}

Result<std::vector<ImportItem>> items_of(const Json& args) {
  // One message serves every malformed case: a missing list, a non-object entry or a bad field.
  const Error invalid = Error::make("invalid", "Argumento \"items\" inválido: esperada uma lista de {source, targetFolder, name}.");
  const auto found = args.find("items");
  if (found == args.end() || !found->is_array()) return invalid;
  std::vector<ImportItem> items;
  for (const auto& entry : *found) {
    if (!entry.is_object()) return invalid;
    auto source = params::text(entry, "source");
    auto folder = params::text(entry, "targetFolder");
    auto name = params::text(entry, "name");
    // One bad item rejects the whole list, so nothing is partly imported. An empty list is passed
    // on to start.
    if (!source.ok() || !folder.ok() || !name.ok()) return invalid;
    items.push_back({source.value(), folder.value(), name.value()});
  }
  return items;
}

}  // namespace

ImportListener import_events(shell::Shell& shell, HostEvents& events) {
  const auto emit = [&shell, &events](const char* event, Json payload) {
    // The closure captures events by reference and the payload by move; the event pointer names a
    // constant string literal.
    shell.dispatch([&events, event, payload = std::move(payload)] { events.emit(event, payload); });
  };
  return {
      .progress = [emit](const ImportProgress& progress) { emit(kImportProgressEvent, progress_json(progress)); },
      .done = [emit](const ImportOutcome& outcome) { emit(kImportDoneEvent, outcome_json(outcome)); },
  };
}

void register_media_service(BridgeRouter& router, MediaImporter& importer) {
  router.add_operation("media", "import", [&importer](const Caller&, const Json& args, Reply reply) {
    auto items = items_of(args);
    if (!items.ok()) return reply(items.error());
    // The answer is the job id from start, or its error.
    auto job = importer.start(std::move(items).value());
    reply(job.ok() ? Result<Json>(Json(job.value())) : Result<Json>(job.error()));
  });
  router.add_operation("media", "cancelImport", [&importer](const Caller&, const Json& args, Reply reply) {
    auto job_id = params::text(args, "jobId");
    if (!job_id.ok()) return reply(job_id.error());
    // Answers the importer's true or false for that id.
    reply(Json(importer.cancel(job_id.value())));
  });
}

}  // namespace hinova::host
