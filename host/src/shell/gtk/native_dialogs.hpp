#pragma once
// Native GTK boxes: file choosers and message/confirmation boxes. Each returns at once and
// calls `done` exactly once on the UI thread when the operator answers or the box goes away;
// no nested main loop runs, so the program keeps drawing and answering while a box is open.
// UI thread only.

#include <gtk/gtk.h>

#include "shell/shell.hpp"

namespace hinova::host::shell::gtk {

// `parent` may be null (the box then has no owner window).
void show_file_dialog(GtkWindow* parent, const FileDialogOptions& options, FileDialogDone done);
void show_message_dialog(GtkWindow* parent, const MessageOptions& options, MessageDone done);

}  // namespace hinova::host::shell::gtk
