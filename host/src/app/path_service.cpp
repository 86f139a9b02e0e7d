/*
 * Registers the bridge's "path" operations. resolveDirectory maps one of six fixed names onto the
 * folders given at registration. Every other operation reads a "path" text or a "paths" list,
 * hands it to the paths helpers and answers with their result. The single-path operations all come
 * from one table and share one wrapper that reads "path" before the table's function runs, so a
 * new entry in the table is a new operation. A refusal is either an Error from the params readers
 * or one made by resolveDirectory itself.
 */
#include "app/path_service.hpp"

#include <filesystem>

#include "app/params.hpp"
#include "services/path_ops.hpp"

namespace hinova::host {

namespace {

using TextOperation = Json (*)(const std::string& path, const Json& args);

// Each function receives the already checked path and also the whole argument object, so an
// operation with extra arguments reads them itself.
const std::pair<const char*, TextOperation> kTextOperations[] = {
    {"normalize", [](const std::string& path, const Json&) { return Json(paths::normalize(path)); }},
    {"dirname", [](const std::string& path, const Json&) { return Json(paths::dirname(path)); }},
    {"basename",
     [](const std::string& path, const Json& args) {
       const auto ext = args.find("ext");
       // An absent or non-text "ext" becomes empty text instead of a refusal, so {"path":
       // "a/b.txt", "ext": 5} answers the same as a call with no ext.
       return Json(paths::basename(path, ext != args.end() && ext->is_string() ? ext->get<std::string>() : ""));
     }},
    {"extname", [](const std::string& path, const Json&) { return Json(paths::extname(path)); }},
    {"isAbsolute", [](const std::string& path, const Json&) { return Json(paths::is_absolute(path)); }},
};

}  // namespace

void register_path_service(BridgeRouter& router, const shell::AppFolders& folders) {
  // The folders are captured by copy, so the answers stay those given at registration.
  router.add_operation("path", "resolveDirectory", [folders](const Caller&, const Json& args, Reply reply) {
    auto directory = params::text(args, "directory");
    if (!directory.ok()) return reply(directory.error());
    // Only "document" is checked on disk; the app folders are answered whether or not they exist
    // yet.
    const std::pair<const char*, const std::filesystem::path*> known[] = {
        {"document", &folders.documents}, {"appConfig", &folders.config}, {"appData", &folders.data},
        {"appLocalData", &folders.local_data}, {"appCache", &folders.cache}, {"appLog", &folders.log},
    };
    for (const auto& [name, path] : known) {
      if (directory.value() != name) continue;
      // With the error_code overload, is_directory does not throw and answers false on failure, so
      // an unreadable Documents path is refused as not found.
      std::error_code error;
      if (directory.value() == "document" && !std::filesystem::is_directory(*path, error)) {
        return reply(Error::make("not_found", "Pasta Documentos não encontrada: " + path->string()));
      }
      return reply(Json(path->string()));
    }
    // Reached only when no table name matched, including for an empty text.
    reply(Error::make("invalid", "Pasta desconhecida: " + directory.value()));
  });

  for (const auto& [name, operation] : kTextOperations) {
    // Each registration keeps its own copy of the function pointer, not the loop variable.
    router.add_operation("path", name, [operation](const Caller&, const Json& args, Reply reply) {
      auto path = params::text(args, "path");
      if (!path.ok()) return reply(path.error());
      reply(operation(path.value(), args));
    });
  }
  router.add_operation("path", "join", [](const Caller&, const Json& args, Reply reply) {
    // "paths" must be a list of texts; an empty list still reaches paths::join unchanged.
    auto parts = params::texts(args, "paths");
    if (!parts.ok()) return reply(parts.error());
    reply(Json(paths::join(parts.value())));
  });
  router.add_operation("path", "resolve", [](const Caller&, const Json& args, Reply reply) {
    auto parts = params::texts(args, "paths");
    if (!parts.ok()) return reply(parts.error());
    reply(Json(paths::resolve(parts.value())));
  });
}

}  // namespace hinova::host
