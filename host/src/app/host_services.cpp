/*
 * Builds the shell-side services and registers them on the bridge router. Members are initialised
 * in declaration order, so the scope and the events exist before the importer that uses both. The
 * constructor body then starts the media server and registers each service. The media server
 * starts on the scope but is kept away from the app folders. The asset service gets only a raw
 * pointer to it, which may be null.
 */
#include "app/host_services.hpp"

#include "app/dialog_service.hpp"
#include "app/fs_service.hpp"
#include "app/media_service.hpp"
#include "app/params.hpp"
#include "app/path_service.hpp"
#include "app/webview_service.hpp"
#include "core/log.hpp"

namespace hinova::host {

namespace {

// With no media server, both operations answer "unavailable" instead of failing the page some
// other way.
void register_asset_service(BridgeRouter& router, const MediaServer* media) {
  const auto unavailable = [] { return Error::make("unavailable", "O servidor de mídia local não está disponível."); };
  router.add_operation("asset", "baseUrl", [media, unavailable](const Caller&, const Json&, Reply reply) {
    if (!media) return reply(unavailable());
    reply(Json(media->base_url()));
  });
  router.add_operation("asset", "convertFileSrc", [media, unavailable](const Caller&, const Json& args, Reply reply) {
    if (!media) return reply(unavailable());
    auto path = params::text(args, "path");
    if (!path.ok()) return reply(path.error());
    // Only absoluteness is checked here before address_for is asked for the address.
    if (!std::filesystem::path(path.value()).is_absolute()) {
      return reply(Error::make("invalid", "O caminho deve ser absoluto: " + path.value()));
    }
    reply(Json(media->address_for(path.value())));
  });
}

std::vector<std::filesystem::path> scope_roots(const shell::AppFolders& folders) {
  // The roots are the app folders followed by Documents.
  auto roots = shell::app_folder_list(folders);
  roots.push_back(folders.documents);
  return roots;
}

}  // namespace

HostServices::HostServices(BridgeRouter& router, shell::Shell& shell, const shell::AppFolders& folders)
    : scope_(scope_roots(folders), shell::host_private_places(folders)),
      events_(shell),
      keep_awake_(shell),
      window_state_(shell, folders.config / kWindowStateFileName),
      importer_(scope_, shell::media_root(folders), import_events(shell, events_)) {
  // Pages load media from Documents and picked files only; the app folders hold settings,
  // web storage and the local backend, none of them for a page to fetch by address.
  auto media = MediaServer::start(scope_, shell::app_folder_list(folders), "app://localhost");
  // A failed start is logged and media_ stays empty; every other service is still registered.
  if (media.ok()) {
    media_ = std::move(media).value();
  } else {
    log_error("Erro ao iniciar o servidor de mídia local:", media.error().message);
  }
  register_dialog_service(router, shell, scope_);
  register_fs_service(router, file_workers_, scope_);
  register_window_state_service(router, window_state_);
  register_event_service(router, events_);
  register_webview_service(router, shell);
  register_path_service(router, folders);
  // media_ owns the server for the lifetime of HostServices; the pointer is null when the start
  // failed.
  register_asset_service(router, media_.get());
  register_media_service(router, importer_);
}

// The result of the save is discarded, because nothing is left at shutdown to report it to.
void HostServices::shutdown() { (void)window_state_.save(); }

}  // namespace hinova::host
