/*
 * Checks that service addresses are read from environment variables into a JSON object of
 * overrides. It also checks that `register_settings_service` answers that object to a bridge call.
 * The environment is faked by a map, so the tests never read the real process environment.
 */
#include "app/settings_service.hpp"

#include <gtest/gtest.h>

#include <map>
#include <string>

namespace hinova::host {
namespace {

// Builds a getenv-like lookup that answers a name with its value, or with nullptr when the name is
// absent. The lambda owns the map, so the returned `c_str()` pointers stay valid for as long as
// the lookup lives.
EnvironmentLookup environment(std::map<std::string, std::string> variables) {
  return [variables = std::move(variables)](const char* name) -> const char* {
    auto found = variables.find(name);
    return found == variables.end() ? nullptr : found->second.c_str();
  };
}

TEST(SettingsService, OverridesOnlyWhatTheEnvironmentSets) {
  struct Case {
    std::map<std::string, std::string> variables;
    Json expected;
  };
  // A variable set to an empty string adds no key, as with `HINOVA_SITE_URL`. Each other variable
  // maps to one key. A backend URL without its key yields an empty object.
  const Case cases[] = {
      {{}, Json::object()},
      {{{"HINOVA_LYRICS_URL", "http://127.0.0.1:4100"}, {"HINOVA_SITE_URL", ""}}, {{"lyrics", "http://127.0.0.1:4100"}}},
      {{{"HINOVA_BIBLE_API_URL", "http://127.0.0.1:4200/api"}, {"HINOVA_BIBLE_COLLECTION_URL", "http://127.0.0.1:4300/"}},
       {{"bibleApi", "http://127.0.0.1:4200/api"}, {"bibleCollection", "http://127.0.0.1:4300/"}}},
      // A backend needs its address and its key together.
      {{{"HINOVA_BACKEND_URL", "http://127.0.0.1:5000"}}, Json::object()},
      {{{"HINOVA_BACKEND_URL", "http://127.0.0.1:5000"}, {"HINOVA_BACKEND_ANON_KEY", "k"}},
       {{"backendUrl", "http://127.0.0.1:5000"}, {"backendAnonKey", "k"}}},
  };
  for (const auto& [variables, expected] : cases) {
    // The expected JSON is dumped as the failure message, which identifies the case.
    EXPECT_EQ(read_service_overrides(environment(variables)), expected) << expected.dump();
  }
}

TEST(SettingsService, AnswersTheOverridesOnTheBridge) {
  BridgeRouter router;
  // The overrides are passed in directly, so this test does not depend on the environment.
  register_settings_service(router, {{"lyrics", "http://127.0.0.1:4100"}});
  std::string answer;
  // The callback stores either the value or the error's message, so a failure shows up in the
  // comparison. `answer` is read right after, so this relies on the reply arriving before `handle`
  // returns.
  router.handle("main", R"({"kind":"call","service":"settings","operation":"serviceOverrides"})",
                [&](Result<std::string> reply) { answer = reply.ok() ? reply.value() : reply.error().message; });
  EXPECT_EQ(Json::parse(answer), (Json{{"lyrics", "http://127.0.0.1:4100"}}));
}

}  // namespace
}  // namespace hinova::host
