#include "shell/gtk/native_dialogs.hpp"

#include <cctype>
#include <memory>

namespace hinova::host::shell::gtk {

namespace {

// Extensions match whatever their letter case ("*.MP4" as well as "*.mp4").
std::string any_case_pattern(const std::string& extension) {
  std::string pattern = "*.";
  for (unsigned char c : extension) {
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
      gtk_file_filter_add_pattern(gtk_filter, extension == "*" ? "*" : any_case_pattern(extension).c_str());
    }
    gtk_file_chooser_add_filter(chooser, gtk_filter);  // takes the floating reference
  }
}

GtkFileChooserAction action_for(const FileDialogOptions& options) {
  if (options.save) return GTK_FILE_CHOOSER_ACTION_SAVE;
  return options.directory ? GTK_FILE_CHOOSER_ACTION_SELECT_FOLDER : GTK_FILE_CHOOSER_ACTION_OPEN;
}

std::string default_title(const FileDialogOptions& options) {
  if (options.save) return "Salvar arquivo";
  return options.directory ? "Escolher pasta" : "Abrir arquivo";
}

}  // namespace

void show_file_dialog(GtkWindow* parent, const FileDialogOptions& options, FileDialogDone done) {
  const std::string title = options.title.empty() ? default_title(options) : options.title;
  GtkFileChooserNative* native = gtk_file_chooser_native_new(title.c_str(), parent, action_for(options),
                                                             options.save ? "Salvar" : "Abrir", "Cancelar");
  GtkFileChooser* chooser = GTK_FILE_CHOOSER(native);
  gtk_file_chooser_set_select_multiple(chooser, options.multiple);
  gtk_native_dialog_set_modal(GTK_NATIVE_DIALOG(native), TRUE);
  if (options.save) gtk_file_chooser_set_do_overwrite_confirmation(chooser, TRUE);
  add_filters(chooser, options.filters);

  if (!options.default_path.empty()) {
    const std::filesystem::path path(options.default_path);
    if (path.has_parent_path() && std::filesystem::is_directory(path.parent_path())) {
      gtk_file_chooser_set_current_folder(chooser, path.parent_path().c_str());
    }
    if (options.save && path.has_filename()) gtk_file_chooser_set_current_name(chooser, path.filename().c_str());
  }

  auto* callback = new FileDialogDone(std::move(done));
  g_signal_connect_data(native, "response", G_CALLBACK(+[](GtkNativeDialog* dialog, int response, gpointer data) {
                          std::vector<std::filesystem::path> picked;
                          if (response == GTK_RESPONSE_ACCEPT) {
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
                          if (answer) answer(std::move(picked));
                        }),
                        callback, +[](gpointer data, GClosure*) { delete static_cast<FileDialogDone*>(data); },
                        GConnectFlags{});
  gtk_native_dialog_show(GTK_NATIVE_DIALOG(native));
}

void show_message_dialog(GtkWindow* parent, const MessageOptions& options, MessageDone done) {
  GtkMessageType type = GTK_MESSAGE_INFO;
  if (options.question) type = GTK_MESSAGE_QUESTION;
  if (options.kind == MessageOptions::Kind::warning) type = GTK_MESSAGE_WARNING;
  if (options.kind == MessageOptions::Kind::error) type = GTK_MESSAGE_ERROR;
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

  auto* callback = new MessageDone(std::move(done));
  // "response" also comes when the box is closed or destroyed with its parent (DELETE_EVENT or
  // NONE): that counts as "no". The box is destroyed after its first answer.
  g_signal_connect_data(dialog, "response", G_CALLBACK(+[](GtkDialog* box, int response, gpointer data) {
                          auto* pending = static_cast<MessageDone*>(data);
                          if (!*pending) return;
                          MessageDone answer = std::move(*pending);
                          *pending = nullptr;
                          answer(response == GTK_RESPONSE_YES || response == GTK_RESPONSE_OK);
                          gtk_widget_destroy(GTK_WIDGET(box));
                        }),
                        callback, +[](gpointer data, GClosure*) { delete static_cast<MessageDone*>(data); },
                        GConnectFlags{});
  g_signal_connect_data(dialog, "destroy", G_CALLBACK(+[](GtkWidget*, gpointer data) {
                          auto* pending = static_cast<MessageDone*>(data);
                          if (!*pending) return;
                          MessageDone answer = std::move(*pending);
                          *pending = nullptr;
                          answer(false);
                        }),
                        callback, nullptr, GConnectFlags{});
  gtk_window_present(GTK_WINDOW(dialog));
}

}  // namespace hinova::host::shell::gtk
