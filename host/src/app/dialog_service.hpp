#pragma once
// The "dialog" service of the bridge: native boxes, modal to the calling window, answered
// asynchronously (the page's call stays pending until the operator answers).
//   open{multiple, directory, filters:[{name, extensions}], title, defaultPath, companionSuffix}
//        -> null (cancelled), a path, or a list of paths when `multiple`
//   save{defaultPath, filters, title, companionSuffix} -> null or a path; with one filter, a
//        name typed without its extension gets it, and replacing a file is confirmed first
//   message{message, title, kind: "info"|"warning"|"error"} -> null
//   confirm{message, title, kind} -> true (yes) or false (no, or the box was closed)
// Every file or folder picked is added to the file scope for the rest of this run. With
// companionSuffix, so is the folder "<stem><suffix>" beside each picked path ("Culto.hinv" with
// "_midia": "Culto_midia"), even before it exists, unless a link or a file stands there; nothing
// else beside the pick is.

#include "app/bridge_router.hpp"
#include "services/file_scope.hpp"
#include "shell/shell.hpp"

namespace hinova::host {

void register_dialog_service(BridgeRouter& router, shell::Shell& shell, FileScope& scope);

}  // namespace hinova::host
