/*
 * Registers the dialog service's four operations. Open and save share one handler shaped by a save
 * flag, and message and confirm share another shaped by a question flag. Each handler turns its
 * arguments into shell options before any dialog opens, reports the first invalid argument as an
 * Error, and replies later from the shell's callback. Picked files are granted to the FileScope
 * before the reply leaves, and so is a folder beside each when a companion suffix is given.
 */
#include "app/dialog_service.hpp"

#include "app/params.hpp"

namespace hinova::host {

namespace {

Result<std::vector<shell::FileFilter>> filters_of(const Json& args) {
  std::vector<shell::FileFilter> filters;
  const auto found = args.find("filters");
  // Absent or null filters mean no filters. Anything else must be an array of objects, each with a
  // text name and a text list of extensions, or the whole argument is refused with one message.
  if (found == args.end() || found->is_null()) return filters;
  const Error invalid = Error::make("invalid", "Argumento \"filters\" inválido: esperada uma lista de {name, extensions}.");
  if (!found->is_array()) return invalid;
  for (const auto& entry : *found) {
    if (!entry.is_object()) return invalid;
    auto name = params::text(entry, "name");
    auto extensions = params::texts(entry, "extensions");
    if (!name.ok() || !extensions.ok()) return invalid;
    filters.push_back({name.value(), extensions.value()});
  }
  return filters;
}

// A piece of one file name: a separator or a lone dot pair would let it name a folder
// elsewhere than beside the chosen file.
Result<std::string> companion_suffix(const Json& args) {
  auto suffix = params::optional_text(args, "companionSuffix");
  if (!suffix.ok()) return suffix.error();
  const std::string value = suffix.value().value_or("");
  // The separator set is built with an explicit length of 3 so that its NUL character is part of
  // it. An empty suffix passes and means no companion folder.
  if (value.find_first_of(std::string("/\\\0", 3)) != std::string::npos || value == "." || value == "..") {
    return Error::make("invalid", "Argumento \"companionSuffix\" inválido: esperado um trecho de nome, sem barras.");
  }
  return value;
}

// "/pendrive/Culto.hinv" with "_midia" -> "/pendrive/Culto_midia".
std::filesystem::path companion_of(const std::filesystem::path& chosen, const std::string& suffix) {
  // stem drops only the last extension, so "a.b.hinv" with "_m" gives "a.b_m" in the same folder.
  return chosen.parent_path() / (chosen.stem().string() + suffix);
}

Result<shell::FileDialogOptions> file_options(const Json& args, bool save) {
  shell::FileDialogOptions options{.save = save};
  auto filters = filters_of(args);
  auto title = params::optional_text(args, "title");
  auto default_path = params::optional_text(args, "defaultPath");
  auto multiple = params::flag(args, "multiple", false);
  auto directory = params::flag(args, "directory", false);
  // Every argument is read before any is checked, and the first error in this fixed order is the
  // one reported.
  if (!filters.ok()) return filters.error();
  if (!title.ok()) return title.error();
  if (!default_path.ok()) return default_path.error();
  if (!multiple.ok()) return multiple.error();
  if (!directory.ok()) return directory.error();
  options.filters = filters.value();
  options.title = title.value().value_or("");
  options.default_path = default_path.value().value_or("");
  // A save dialog never allows several files or a folder, whatever the page asked.
  options.multiple = !save && multiple.value();
  options.directory = !save && directory.value();
  return options;
}

Result<shell::MessageOptions> message_options(const Json& args, bool question) {
  shell::MessageOptions options{.question = question};
  auto text = params::text(args, "message");
  auto title = params::optional_text(args, "title");
  auto kind = params::optional_text(args, "kind");
  if (!text.ok()) return text.error();
  if (!title.ok()) return title.error();
  if (!kind.ok()) return kind.error();
  options.text = text.value();
  options.title = title.value().value_or("HinovaPro");
  // An absent kind means info, which keeps the kind MessageOptions starts with. Only warning and
  // error change it, and any other text is refused.
  const std::string k = kind.value().value_or("info");
  if (k == "warning") {
    options.kind = shell::MessageOptions::Kind::warning;
  } else if (k == "error") {
    options.kind = shell::MessageOptions::Kind::error;
  } else if (k != "info") {
    return Error::make("invalid", "Tipo de mensagem desconhecido: " + k);
  }
  return options;
}

}  // namespace

void register_dialog_service(BridgeRouter& router, shell::Shell& shell, FileScope& scope) {
  for (const bool save : {false, true}) {
    router.add_operation("dialog", save ? "save" : "open",
                         [&shell, &scope, save](const Caller& caller, const Json& args, Reply reply) {
                           auto options = file_options(args, save);
                           auto suffix = companion_suffix(args);
                           // Both parses run first, and a bad options argument is reported before
                           // a bad suffix.
                           if (!options.ok()) return reply(options.error());
                           if (!suffix.ok()) return reply(suffix.error());
                           const bool many = options.value().multiple;
                           shell.file_dialog(caller.window_label, options.value(),
                                             [&scope, many, suffix = suffix.value(),
                                              reply](std::vector<std::filesystem::path> picked) {
                                               for (const auto& path : picked) {
                                                 // Access is granted before the reply is sent, for
                                                 // every picked path and, when a suffix was given,
                                                 // for its companion folder.
                                                 scope.allow_picked(path);
                                                 if (!suffix.empty()) scope.allow_picked_folder(companion_of(path, suffix));
                                               }
                                               // An empty pick replies null. A single-file dialog
                                               // replies the first path as a string, and a multiple
                                               // one replies an array of strings.
                                               if (picked.empty()) return reply(Json(nullptr));
                                               if (!many) return reply(Json(picked.front().string()));
                                               Json list = Json::array();
                                               for (const auto& path : picked) list.push_back(path.string());
                                               reply(list);
                                             });
                         });
  }
  for (const bool question : {false, true}) {
    router.add_operation("dialog", question ? "confirm" : "message",
                         [&shell, question](const Caller& caller, const Json& args, Reply reply) {
                           auto options = message_options(args, question);
                           if (!options.ok()) return reply(options.error());
                           shell.message_dialog(caller.window_label, options.value(), [question, reply](bool yes) {
                             // confirm answers the user's yes or no as a boolean; message answers
                             // null.
                             reply(question ? Json(yes) : Json(nullptr));
                           });
                         });
  }
}

}  // namespace hinova::host
