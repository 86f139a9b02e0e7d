#pragma once
// The "media" service of the bridge: the import job (services/media_import.hpp) as pages see it.
//   import{items: [{source, targetFolder, name}]} -> job id ("import-1"), at once
//   cancelImport{jobId} -> true when the job was still queued or running
// Events, to every window that listens:
//   "media-import-progress" {jobId, file, index, count, bytesDone, bytesTotal}, at most ten a second
//   "media-import-done"     {jobId, copied: [{file, path}], failed: [{file, source, code, message}],
//                            cancelled}
// The importer's thread hands each event to the UI thread through the shell's dispatch().

#include "app/bridge_router.hpp"
#include "app/event_service.hpp"
#include "services/media_import.hpp"

namespace hinova::host {

inline constexpr const char* kImportProgressEvent = "media-import-progress";
inline constexpr const char* kImportDoneEvent = "media-import-done";

// A listener that emits the import's events through `events`, on the UI thread. `shell` and
// `events` must outlive the importer.
ImportListener import_events(shell::Shell& shell, HostEvents& events);

void register_media_service(BridgeRouter& router, MediaImporter& importer);

}  // namespace hinova::host
