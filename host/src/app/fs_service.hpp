#pragma once
// The "fs" service of the bridge. Every path must be absolute and inside the file scope, and is
// checked before anything is touched; the operation then works on the path the check gives.
// Operations run on the worker pool, never on the UI thread.
//   exists{path} -> bool            readTextFile{path, maxBytes?} -> text
//   writeTextFile{path, contents}   mkdir{path, recursive=true}
//   readDir{path} -> [{name,isDirectory,isFile,isSymlink}]   (sorted by name)
//   remove{path, recursive=true}    copyFile{from, to}               rename{from, to}
//   stat{path, follow=false} -> {size,isFile,isDirectory,isSymlink,modifiedAt} or null when
//        nothing is there; with follow, what the path leads to (as a read reaches it)
// remove of nothing succeeds: the entry is gone either way.
// Reads, listings, mkdir and the source of a copy follow symlinks (FileScope::resolve). The
// other operations act on the directory entry itself (FileScope::resolve_entry): removing or
// renaming a link touches only the link, exists and stat describe the link, and a write or copy
// onto a link replaces the link, never its target. A recursive remove unlinks the links it
// meets and never descends into them. A listing names a link as a link (isSymlink) and never
// walks into it; its isDirectory and isFile say what it leads to. Writes and copies replace the target crash-safely; copies
// stream, with no size limit. The scope's own roots (Documents, the app folders) and the
// folders that hold an excluded place cannot be removed, renamed or replaced.

#include <cstdint>

#include "app/bridge_router.hpp"
#include "core/worker_pool.hpp"
#include "services/file_scope.hpp"

namespace hinova::host {

// readTextFile answers the whole file through the bridge into the page's memory; a larger file,
// or one over the caller's maxBytes, is refused before it is read ("Arquivo grande demais para
// abrir: …"). The program's own files stay far below it.
inline constexpr std::uintmax_t kTextFileLimit = 64 * 1024 * 1024;

void register_fs_service(BridgeRouter& router, WorkerPool& workers, const FileScope& scope);

}  // namespace hinova::host
