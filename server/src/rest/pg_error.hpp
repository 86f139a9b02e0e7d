#pragma once
// A PostgREST-shaped error: the HTTP status and the body {code, message, details, hint} that
// postgrest-js hands to the caller unchanged as `error`.

#include <boost/beast/http/status.hpp>
#include <nlohmann/json.hpp>
#include <string>
#include <variant>

namespace hinova::server {

struct PgError {
  boost::beast::http::status status;
  std::string code;
  std::string message;
  nlohmann::json details = nullptr;
  nlohmann::json hint = nullptr;

  nlohmann::json body() const { return {{"code", code}, {"message", message}, {"details", details}, {"hint", hint}}; }
};

template <typename T>
using PgResult = std::variant<T, PgError>;

}  // namespace hinova::server
