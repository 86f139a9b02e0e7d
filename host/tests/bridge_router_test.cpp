/*
 * Exercises BridgeRouter from the outside by feeding it raw message text and a window label, then
 * reading the single reply it gives. The `send` helper turns that reply into an ok flag plus text,
 * so each test can compare either the JSON answer or the refusal message. One test checks that
 * registered commands and service operations are reached with the caller's label. The other checks
 * that unknown, unregistered, malformed or throwing requests come back as readable errors.
 */
#include "app/bridge_router.hpp"

#include <gtest/gtest.h>

#include <optional>

namespace hinova::host {
namespace {

struct Outcome {
  bool ok;
  std::string text;  // JSON on success, the message on failure
};

Outcome send(const BridgeRouter& router, const std::string& message, const std::string& label = "main") {
  std::optional<Outcome> outcome;
  // The lambda only fills `outcome` if the router calls it before `handle` returns; an error reply
  // keeps only its message text.
  router.handle(label, message, [&](Result<std::string> reply) {
    outcome = reply.ok() ? Outcome{true, reply.value()} : Outcome{false, reply.error().message};
  });
  // With no synchronous reply, the placeholder text makes the test fail visibly instead of
  // throwing from an empty optional.
  return outcome.value_or(Outcome{false, "<sem resposta>"});
}

TEST(BridgeRouter, RoutesRegisteredCommandsAndOperationsWithTheirCaller) {
  BridgeRouter router;
  router.add_command("echo", [](const Caller& caller, const Json& args, Reply reply) {
    reply(Json{{"from", caller.window_label}, {"args", args}});
  });
  router.add_operation("window", "show", [](const Caller&, const Json& params, Reply reply) { reply(params); });

  // Sent as "splashscreen" rather than the default "main", so the echoed "from" proves the label
  // reaches the handler as `caller.window_label`.
  auto echoed = send(router, R"({"kind":"invoke","command":"echo","args":{"a":1}})", "splashscreen");
  ASSERT_TRUE(echoed.ok);
  EXPECT_EQ(Json::parse(echoed.text), (Json{{"from", "splashscreen"}, {"args", {{"a", 1}}}}));

  auto shown = send(router, R"({"kind":"call","service":"window","operation":"show"})");
  ASSERT_TRUE(shown.ok);
  EXPECT_EQ(shown.text, "{}");  // missing params arrive as an empty object
}

TEST(BridgeRouter, RefusesWhatWasNotRegisteredOrIsMalformed) {
  BridgeRouter router;
  router.add_command("echo", [](const Caller&, const Json& args, Reply reply) { reply(args); });
  router.add_command("boom", [](const Caller&, const Json&, Reply) { throw std::runtime_error("kaput"); });

  struct Case {
    std::string message;
    std::string error;
  };
  // One entry per refusal path: unknown command, unregistered operation, array args, unknown kind,
  // unparseable text, JSON that is not an object, and a throwing handler whose what() is appended
  // to the internal-error text.
  const Case cases[] = {
      {R"({"kind":"invoke","command":"rm_rf","args":{}})", "Comando desconhecido: rm_rf"},
      {R"({"kind":"call","service":"fs","operation":"readTextFile"})", "Operação não permitida: fs.readTextFile"},
      {R"({"kind":"invoke","command":"echo","args":[1,2]})", "Os argumentos devem ser um objeto."},
      {R"({"kind":"teleport"})", "Mensagem inválida para o host."},
      {R"(not json)", "Mensagem inválida para o host."},
      {R"("just a string")", "Mensagem inválida para o host."},
      {R"({"kind":"invoke","command":"boom"})", "Erro interno do host: kaput"},
  };
  for (const auto& [message, error] : cases) {
    auto outcome = send(router, message);
    EXPECT_FALSE(outcome.ok) << message;
    EXPECT_EQ(outcome.text, error) << message;
  }
}

}  // namespace
}  // namespace hinova::host
