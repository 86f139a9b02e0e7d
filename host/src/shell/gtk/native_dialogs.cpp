/*
 * Shows GTK file and message boxes without blocking, delivering each result through a callback at
 * most once. Open and folder choices use GtkFileChooserNative, whose done callback is owned by the
 * response signal's closure and freed with the dialog. Saving uses GTK's own chooser dialog, with
 * a separately added Save button that completes the extension before GTK's replace check. Message
 * boxes and the save dialog share PendingAnswer, which turns either a response or the box's
 * destruction into a single answer. Filter extensions match regardless of letter case through
 * bracket patterns.
 */
#include "shell/gtk/native_dialogs.hpp"

#include <cctype>
#include <functional>
#include <memory>

#include "shell/save_name.hpp"

namespace hinova::host::shell::gtk {

namespace {

// Extensions match whatever their letter case ("*.MP4" as well as "*.mp4").
std::string any_case_pattern(const std::string& extension) {
  // Example: "mp4" becomes "*.[mM][pP]4", and "tar.gz" keeps its dot as is.
  std::string pattern = "*.";
  for (unsigned char c : extension) {
    // Each byte is taken as unsigned char so isalpha and tolower get valid arguments; non-letters
    // are copied unchanged.
    if (std::isalpha(c)) {
      pattern += '[';
      pattern += static_cast<char>(std::tolower(c));
      pattern += static_cast<char>(std::toupper(c));
      pattern += ']';
    } else {
      pattern += static_cast<char>(c);
    }
  }
  return pattern;
}

void add_filters(GtkFileChooser* chooser, const std::vector<FileFilter>& filters) {
  for (const auto& filter : filters) {
    GtkFileFilter* gtk_filter = gtk_file_filter_new();
    gtk_file_filter_set_name(gtk_filter, filter.name.c_str());
    for (const auto& extension : filter.extensions) {
      // A lone "*" stays a bare match-all pattern instead of becoming "*.*".
      gtk_file_filter_add_pattern(gtk_filter, extension == "*" ? "*" : any_case_pattern(extension).c_str());
    }
    // The chooser takes ownership of each filter.
    gtk_file_chooser_add_filter(chooser, gtk_filter);  // takes the floating reference
  }
}

// Used only for open choosers; the save dialog sets its own save action.
GtkFileChooserAction action_for(const FileDialogOptions& options) {
  return options.directory ? GTK_FILE_CHOOSER_ACTION_SELECT_FOLDER : GTK_FILE_CHOOSER_ACTION_OPEN;
}

std::string default_title(const FileDialogOptions& options) {
  // save takes precedence over directory when choosing the title.
  if (options.save) return "Salvar arquivo";
  return options.directory ? "Escolher pasta" : "Abrir arquivo";
}

// One answer per box: from its "response", or `fallback` when the box is destroyed unanswered
// (DESTROY_WITH_PARENT when the window behind it closes). The box is destroyed after its first
// answer.
template <typename Value>
struct PendingAnswer {
  // done doubles as the "not yet answered" flag: finish empties it.
  std::function<void(Value)> done;
  std::function<Value(GtkDialog*, int)> read;
  Value fallback;

  // The response handler's closure owns `pending` and deletes it when the box's handlers are
  // dropped at destruction.
  static void connect(GtkWidget* box, PendingAnswer* pending) {
    g_signal_connect_data(box, "response", G_CALLBACK(+[](GtkDialog* dialog, int response, gpointer data) {
                            auto* self = static_cast<PendingAnswer*>(data);
                            // Once answered, further responses are ignored.
                            if (!self->done) return;
                            self->finish(self->read(dialog, response));
                            // Destroying the box fires the destroy handler, which finds done empty
                            // and does nothing.
                            gtk_widget_destroy(GTK_WIDGET(dialog));
                          }),
                          pending, +[](gpointer data, GClosure*) { delete static_cast<PendingAnswer*>(data); },
                          GConnectFlags{});
    // Runs before the handlers above are dropped, so `pending` is still alive here.
    g_signal_connect_data(box, "destroy", G_CALLBACK(+[](GtkWidget*, gpointer data) {
                            auto* self = static_cast<PendingAnswer*>(data);
                            // Destruction without an answer, for example when the parent window
                            // closes, delivers the fallback.
                            if (self->done) self->finish(self->fallback);
                          }),
                          pending, nullptr, GConnectFlags{});
  }

  void finish(Value value) {
    // done is moved out and cleared before the call, so a response or destroy triggered from
    // inside the answer finds it empty and cannot answer twice.
    auto answer = std::move(done);
    done = nullptr;
    answer(std::move(value));
  }
};

// Puts the sole filter's extension on a bare name just before GTK weighs the Save press
// (connected ahead of the dialog's own handler), so its replace confirmation names the file
// that will really be written.
void complete_name_on_save(GtkWidget* save_button, std::vector<FileFilter> filters) {
  // The filters are copied into a heap vector owned by the closure and freed when the button's
  // handlers are dropped.
  g_signal_connect_data(save_button, "clicked", G_CALLBACK(+[](GtkButton* button, gpointer data) {
                          // The button's toplevel is the dialog, which is also the file chooser.
                          auto* chooser = GTK_FILE_CHOOSER(gtk_widget_get_toplevel(GTK_WIDGET(button)));
                          gchar* typed = gtk_file_chooser_get_current_name(chooser);
                          if (!typed) return;
                          const std::string name(typed);
                          g_free(typed);
                          const std::string completed =
                              with_sole_extension(name, *static_cast<std::vector<FileFilter>*>(data));
                          // The name is rewritten only when an extension was actually added, so
                          // the entry is not reset needlessly.
                          if (completed != name) gtk_file_chooser_set_current_name(chooser, completed.c_str());
                        }),
                        new std::vector<FileFilter>(std::move(filters)),
                        +[](gpointer data, GClosure*) { delete static_cast<std::vector<FileFilter>*>(data); },
                        GConnectFlags{});
}

void set_default_path(GtkFileChooser* chooser, const FileDialogOptions& options) {
  // With no default path, the chooser keeps its own starting folder.
  if (options.default_path.empty()) return;
  const std::filesystem::path path(options.default_path);
  // The folder is used only if it exists. For "/home/u/report.pdf" it is /home/u; a bare
  // "report.pdf" sets no folder.
  if (path.has_parent_path() && std::filesystem::is_directory(path.parent_path())) {
    gtk_file_chooser_set_current_folder(chooser, path.parent_path().c_str());
  }
  // The file name is prefilled only when saving; open choosers use just the folder.
  if (options.save && path.has_filename()) gtk_file_chooser_set_current_name(chooser, path.filename().c_str());
}

// GTK's own dialog rather than the native one: only its Save button can be reached before GTK
// checks for a file to replace.
void show_save_dialog(GtkWindow* parent, const FileDialogOptions& options, FileDialogDone done) {
  const std::string title = options.title.empty() ? default_title(options) : options.title;
  // The constructor adds only Cancel; Save is added separately so the completion handler can be
  // attached to it first.
  GtkWidget* dialog = gtk_file_chooser_dialog_new(title.c_str(), parent, GTK_FILE_CHOOSER_ACTION_SAVE, "_Cancelar",
                                                  GTK_RESPONSE_CANCEL, nullptr);
  GtkFileChooser* chooser = GTK_FILE_CHOOSER(dialog);
  gtk_window_set_modal(GTK_WINDOW(dialog), TRUE);
  // A box destroyed with its parent delivers PendingAnswer's fallback, an empty list.
  gtk_window_set_destroy_with_parent(GTK_WINDOW(dialog), TRUE);
  // GTK asks before replacing an existing file, after the Save button's own handler has run.
  gtk_file_chooser_set_do_overwrite_confirmation(chooser, TRUE);
  add_filters(chooser, options.filters);
  set_default_path(chooser, options);

  GtkWidget* save = gtk_button_new_with_mnemonic("_Salvar");
  complete_name_on_save(save, options.filters);
  gtk_dialog_add_action_widget(GTK_DIALOG(dialog), save, GTK_RESPONSE_ACCEPT);
  gtk_widget_set_can_default(save, TRUE);
  gtk_widget_show(save);
  gtk_dialog_set_default_response(GTK_DIALOG(dialog), GTK_RESPONSE_ACCEPT);

  using Picked = std::vector<std::filesystem::path>;
  // Cancel, close and destruction all produce an empty list; only ACCEPT with a file name gives
  // one path.
  PendingAnswer<Picked>::connect(dialog, new PendingAnswer<Picked>{
                                             std::move(done),
                                             [](GtkDialog* box, int response) {
                                               Picked picked;
                                               if (response != GTK_RESPONSE_ACCEPT) return picked;
                                               gchar* name = gtk_file_chooser_get_filename(GTK_FILE_CHOOSER(box));
                                               if (name) picked.emplace_back(name);
                                               g_free(name);
                                               return picked;
                                             },
                                             {}});
  gtk_window_present(GTK_WINDOW(dialog));
}

}  // namespace

void show_file_dialog(GtkWindow* parent, const FileDialogOptions& options, FileDialogDone done) {
  // Saving always uses GTK's own dialog; everything else uses the native chooser.
  if (options.save) return show_save_dialog(parent, options, std::move(done));
  const std::string title = options.title.empty() ? default_title(options) : options.title;
  GtkFileChooserNative* native =
      gtk_file_chooser_native_new(title.c_str(), parent, action_for(options), "Abrir", "Cancelar");
  GtkFileChooser* chooser = GTK_FILE_CHOOSER(native);
  gtk_file_chooser_set_select_multiple(chooser, options.multiple);
  gtk_native_dialog_set_modal(GTK_NATIVE_DIALOG(native), TRUE);
  add_filters(chooser, options.filters);
  set_default_path(chooser, options);

  // A heap copy owned by the signal closure, deleted through the destroy notify when the dialog is
  // finalised.
  auto* callback = new FileDialogDone(std::move(done));
  g_signal_connect_data(native, "response", G_CALLBACK(+[](GtkNativeDialog* dialog, int response, gpointer data) {
                          std::vector<std::filesystem::path> picked;
                          if (response == GTK_RESPONSE_ACCEPT) {
                            // Each returned string is copied into a path and then freed, along
                            // with the list itself.
                            GSList* names = gtk_file_chooser_get_filenames(GTK_FILE_CHOOSER(dialog));
                            for (GSList* item = names; item; item = item->next) {
                              picked.emplace_back(static_cast<char*>(item->data));
                              g_free(item->data);
                            }
                            g_slist_free(names);
                          }
                          // Take the answer out first: the last unref below ends the closure.
                          FileDialogDone answer = std::move(*static_cast<FileDialogDone*>(data));
                          *static_cast<FileDialogDone*>(data) = nullptr;
                          g_object_unref(dialog);
                          // A caller that passed an empty callback gets nothing called.
                          if (answer) answer(std::move(picked));
                        }),
                        callback, +[](gpointer data, GClosure*) { delete static_cast<FileDialogDone*>(data); },
                        GConnectFlags{});
  gtk_native_dialog_show(GTK_NATIVE_DIALOG(native));
}

void show_message_dialog(GtkWindow* parent, const MessageOptions& options, MessageDone done) {
  // The later checks win for the icon: a warning or error kind overrides the question icon, but
  // `question` still decides the buttons.
  GtkMessageType type = GTK_MESSAGE_INFO;
  if (options.question) type = GTK_MESSAGE_QUESTION;
  if (options.kind == MessageOptions::Kind::warning) type = GTK_MESSAGE_WARNING;
  if (options.kind == MessageOptions::Kind::error) type = GTK_MESSAGE_ERROR;
  // The text goes through "%s" so any percent signs in it are not read as format directives.
  GtkWidget* dialog = gtk_message_dialog_new(parent, GtkDialogFlags(GTK_DIALOG_MODAL | GTK_DIALOG_DESTROY_WITH_PARENT), type,
                                             GTK_BUTTONS_NONE, "%s", options.text.c_str());
  gtk_window_set_title(GTK_WINDOW(dialog), options.title.c_str());
  if (options.question) {
    gtk_dialog_add_buttons(GTK_DIALOG(dialog), "_Não", GTK_RESPONSE_NO, "_Sim", GTK_RESPONSE_YES, nullptr);
    gtk_dialog_set_default_response(GTK_DIALOG(dialog), GTK_RESPONSE_YES);
  } else {
    gtk_dialog_add_button(GTK_DIALOG(dialog), "_OK", GTK_RESPONSE_OK);
    gtk_dialog_set_default_response(GTK_DIALOG(dialog), GTK_RESPONSE_OK);
  }

  // A box closed or destroyed with its parent (DELETE_EVENT or NONE) counts as "no".
  PendingAnswer<bool>::connect(
      dialog, new PendingAnswer<bool>{std::move(done),
                                      [](GtkDialog*, int response) {
                                        // Yes and OK give true; No, closing the box, and
                                        // destruction give false.
                                        return response == GTK_RESPONSE_YES || response == GTK_RESPONSE_OK;
                                      },
                                      false});
  gtk_window_present(GTK_WINDOW(dialog));
}

}  // namespace hinova::host::shell::gtk
