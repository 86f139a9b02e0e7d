/*
 * Turns a page's create arguments into WindowOptions and asks the shell for the window; list and
 * toggleDevtools also act through the shell. webview_options reads each argument through the
 * params readers and stops at the first bad one, answering an Error that names it. Values are
 * written into the options only once their own checks pass. The label, address and colour checks
 * are separate functions that create relies on.
 */
#include "app/webview_service.hpp"

#include <algorithm>
#include <cctype>

#include "app/params.hpp"

namespace hinova::host {

// Bytes are passed as unsigned char, since std::isalnum is undefined for negative values.
bool is_valid_window_label(std::string_view label) {
  return !label.empty() && label.size() <= 64 && std::ranges::all_of(label, [](unsigned char c) {
    return std::isalnum(c) || c == '-' || c == '/' || c == ':' || c == '_';
  });
}

bool is_program_page(std::string_view url) {
  if (url.starts_with("app://localhost/") || url == "app://localhost") return true;
  // A relative address has no scheme: nothing before the first ":" that precedes "/", "?" or "#".
  const auto colon = url.find(':');
  const auto path_start = url.find_first_of("/?#");
  // A protocol-relative "//host/page" has no colon, so it is refused before the colon test could
  // accept it.
  if (url.starts_with("//")) return false;
  return colon == std::string_view::npos || (path_start != std::string_view::npos && path_start < colon);
}

std::optional<shell::Rgba> parse_hex_colour(std::string_view text) {
  // The length and hex checks mean stoi never throws. For example, "#09090B" gives 9/255, 9/255
  // and 11/255 with alpha 1.
  if (text.size() != 7 || text[0] != '#' || !std::ranges::all_of(text.substr(1), [](unsigned char c) { return std::isxdigit(c); })) {
    return std::nullopt;
  }
  const auto channel = [&](size_t at) { return std::stoi(std::string(text.substr(at, 2)), nullptr, 16) / 255.0; };
  return shell::Rgba{.red = channel(1), .green = channel(3), .blue = channel(5), .alpha = 1};
}

namespace {

// {x, y, width, height} in physical pixels, the size positive; nothing when absent or null.
Result<std::optional<shell::Area>> optional_area(const Json& args, const char* key) {
  // A missing or null area is not an error; the options then carry no area.
  const auto found = args.find(key);
  if (found == args.end() || found->is_null()) return std::optional<shell::Area>{};
  if (!found->is_object()) return Error::make("invalid", std::string("Argumento \"") + key + "\" inválido: esperado um retângulo.");
  shell::Area area;
  for (const auto& [name, field] : {std::pair{"x", &area.position.x}, std::pair{"y", &area.position.y},
                                    std::pair{"width", &area.size.width}, std::pair{"height", &area.size.height}}) {
    // The fields are read from the inner object, so each must be a present integer, and an error
    // names "x" or "width" rather than "fullscreenArea".
    auto value = params::integer(*found, name);
    if (!value.ok()) return value.error();
    *field = value.value();
  }
  // Position may be negative (a monitor left of the primary), but a width or height of zero or
  // less is refused.
  if (area.size.width <= 0 || area.size.height <= 0) return Error::make("invalid", "A área da janela deve ter tamanho positivo.");
  return std::optional<shell::Area>{area};
}

}  // namespace

Result<shell::WindowOptions> webview_options(const Json& args) {
  shell::WindowOptions options;
  auto label = params::text(args, "label");
  if (!label.ok()) return label.error();
  if (!is_valid_window_label(label.value())) return Error::make("invalid", "Rótulo de janela inválido: " + label.value());
  options.label = label.value();

  auto url = params::optional_text(args, "url");
  if (!url.ok()) return url.error();
  // A missing url becomes "index.html", which is relative and so passes is_program_page.
  options.url = url.value().value_or("index.html");
  if (!is_program_page(options.url)) return Error::make("denied", "Endereço não permitido para janela: " + options.url);

  auto title = params::optional_text(args, "title");
  if (!title.ok()) return title.error();
  options.title = title.value().value_or("HinovaPro");

  struct FlagField {
    const char* key;
    bool shell::WindowOptions::*field;
  };
  for (const auto& [key, field] : {FlagField{"fullscreen", &shell::WindowOptions::fullscreen},
                                   FlagField{"resizable", &shell::WindowOptions::resizable},
                                   FlagField{"decorations", &shell::WindowOptions::decorations},
                                   FlagField{"shadow", &shell::WindowOptions::shadow},
                                   FlagField{"skipTaskbar", &shell::WindowOptions::skip_taskbar},
                                   FlagField{"focus", &shell::WindowOptions::focus},
                                   FlagField{"visible", &shell::WindowOptions::visible},
                                   FlagField{"transparent", &shell::WindowOptions::transparent},
                                   FlagField{"alwaysOnTop", &shell::WindowOptions::always_on_top}}) {
    // The fallback for each flag is the member's current value, so an omitted flag keeps
    // WindowOptions' own default.
    auto value = params::flag(args, key, options.*field);
    if (!value.ok()) return value.error();
    options.*field = value.value();
  }

  // The four numbers are read here and checked together, in the order x, y, width, height, but
  // applied only after the colour and area have passed.
  auto x = params::optional_integer(args, "x");
  auto y = params::optional_integer(args, "y");
  auto width = params::optional_integer(args, "width");
  auto height = params::optional_integer(args, "height");
  for (const auto* value : {&x, &y, &width, &height}) {
    if (!value->ok()) return value->error();
  }
  auto background = params::optional_text(args, "backgroundColor");
  if (!background.ok()) return background.error();
  if (background.value()) {
    options.background = parse_hex_colour(*background.value());
    // If parsing fails, options.background stays empty, and that is what this test catches.
    if (!options.background) return Error::make("invalid", "Cor de fundo inválida: " + *background.value());
  }

  auto area = optional_area(args, "fullscreenArea");
  if (!area.ok()) return area.error();
  options.fullscreen_area = area.value();

  options.x = x.value();
  options.y = y.value();
  // An absent width or height keeps the default size; the test below still refuses an explicit
  // value of 0 or less, such as width 0.
  if (width.value()) options.width = *width.value();
  if (height.value()) options.height = *height.value();
  if (options.width <= 0 || options.height <= 0) return Error::make("invalid", "O tamanho da janela deve ser positivo.");
  return options;
}

void register_webview_service(BridgeRouter& router, shell::Shell& shell) {
  router.add_operation("webview", "create", [&shell](const Caller&, const Json& args, Reply reply) {
    auto options = webview_options(args);
    if (!options.ok()) return reply(options.error());
    auto created = shell.create_window(options.value());
    if (!created.ok()) return reply(created.error());
    // The answer echoes the label that was asked for, which is the one the checks accepted.
    reply(Json{{"label", options.value().label}});
  });
  router.add_operation("webview", "list", [&shell](const Caller&, const Json&, Reply reply) {
    Json list = Json::array();
    for (const auto& label : shell.window_labels()) list.push_back({{"label", label}});
    reply(list);
  });
  router.add_operation("webview", "toggleDevtools", [&shell](const Caller& caller, const Json& args, Reply reply) {
    auto label = params::optional_text(args, "label");
    if (!label.ok()) return reply(label.error());
    // Without a label, the caller's own window is toggled.
    auto* window = shell.window(label.value().value_or(caller.window_label));
    if (!window) return reply(Error::make("not_found", "Janela não encontrada."));
    params::answer(reply, window->toggle_devtools());
  });
}

}  // namespace hinova::host
