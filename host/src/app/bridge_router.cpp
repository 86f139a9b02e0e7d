/*
 * Parses each bridge message, finds its handler in the command or operation map and calls it with
 * the caller's window label, the arguments and a Reply. That Reply serializes a Json value to text
 * or passes an Error on, and every refusal goes through it too.
 */
#include "app/bridge_router.hpp"

#include <exception>
#include <memory>

namespace hinova::host {

namespace {

std::string operation_key(std::string_view service, std::string_view operation) {
  return std::string(service) + "." + std::string(operation);
}

// A missing or non-string field reads as empty.
std::string text_field(const Json& message, const char* key) {
  const auto found = message.find(key);
  return found != message.end() && found->is_string() ? found->get<std::string>() : std::string{};
}

}  // namespace

void BridgeRouter::add_command(const std::string& name, Handler handler) { commands_[name] = std::move(handler); }

void BridgeRouter::add_operation(const std::string& service, const std::string& operation, Handler handler) {
  operations_[operation_key(service, operation)] = std::move(handler);
}

void BridgeRouter::handle(const std::string& window_label, const std::string& message,
                          const shell::BridgeReply& reply) const {
  // Every answer leaves as JSON text; the page parses it back.
  Reply answer = [reply](Result<Json> result) {
    if (result.ok()) {
      // The replace handler turns invalid UTF-8 in strings into replacement characters instead of
      // throwing during the dump.
      reply(result.value().dump(-1, ' ', false, Json::error_handler_t::replace));
    } else {
      reply(result.error());
    }
  };

  // With exceptions off, text that is not JSON parses to a discarded value, which fails the object
  // check below.
  const Json parsed = Json::parse(message, nullptr, false);
  if (!parsed.is_object()) return answer(Error::make("invalid", "Mensagem inválida para o host."));

  const std::string kind = text_field(parsed, "kind");
  const Handler* handler = nullptr;
  Json args;
  if (kind == "invoke") {
    const std::string command = text_field(parsed, "command");
    const auto found = commands_.find(command);
    if (found == commands_.end()) return answer(Error::make("unknown_command", "Comando desconhecido: " + command));
    handler = &found->second;
    args = parsed.value("args", Json::object());
  } else if (kind == "call") {
    const std::string key = operation_key(text_field(parsed, "service"), text_field(parsed, "operation"));
    const auto found = operations_.find(key);
    if (found == operations_.end()) return answer(Error::make("denied", "Operação não permitida: " + key));
    handler = &found->second;
    args = parsed.value("params", Json::object());
  } else {
    return answer(Error::make("invalid", "Mensagem inválida para o host."));
  }
  // Absent args or params default to an empty object; any other non-object value is refused.
  if (!args.is_object()) return answer(Error::make("invalid", "Os argumentos devem ser um objeto."));

  // Only exceptions thrown before the handler returns are caught here; work it posts elsewhere
  // runs outside this try.
  try {
    (*handler)(Caller{window_label}, args, answer);
  } catch (const std::exception& error) {
    answer(Error::make("internal", std::string("Erro interno do host: ") + error.what()));
  }
}

}  // namespace hinova::host
