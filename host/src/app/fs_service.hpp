#pragma once
// The "fs" service of the bridge. Every path must be absolute and inside the file scope, and is
// checked (made canonical) before anything is touched; the operation then works on the
// canonical path. Operations run on the worker pool, never on the UI thread.
//   exists{path} -> bool            readTextFile{path} -> text       writeTextFile{path, contents}
//   mkdir{path, recursive=true}     readDir{path} -> [{name,isDirectory,isFile,isSymlink}]
//   remove{path, recursive=true}    copyFile{from, to}               rename{from, to}
//   stat{path} -> {size,isFile,isDirectory,isSymlink,modifiedAt}
// Writes and copies replace the target crash-safely. The scope's own roots (Documents, the app
// folders) cannot be removed or renamed.

#include "app/bridge_router.hpp"
#include "core/worker_pool.hpp"
#include "services/file_scope.hpp"

namespace hinova::host {

void register_fs_service(BridgeRouter& router, WorkerPool& workers, const FileScope& scope);

}  // namespace hinova::host
