#pragma once
// Result<T>: the one way failures travel in the host and the local backend.
//
// A function that can fail returns Result<T> (Result<void> when there is no value). An Error
// carries a short machine code ("not_found", "io", "denied", ...) and a human message in
// Portuguese that can be shown or logged as is. Exceptions are caught only at the edges (the
// JS bridge, an HTTP handler) and turned into an Error there, so a failure never ends the process.

#include <string>
#include <utility>
#include <variant>

namespace hinova {

struct Error {
  std::string code;
  std::string message;

  static Error make(std::string code, std::string message) { return {std::move(code), std::move(message)}; }
};

template <typename T>
class [[nodiscard]] Result {
 public:
  Result(T value) : state_(std::move(value)) {}
  Result(Error error) : state_(std::move(error)) {}

  bool ok() const { return std::holds_alternative<T>(state_); }
  explicit operator bool() const { return ok(); }

  T& value() & { return std::get<T>(state_); }
  const T& value() const& { return std::get<T>(state_); }
  T&& value() && { return std::get<T>(std::move(state_)); }
  const Error& error() const { return std::get<Error>(state_); }

 private:
  std::variant<T, Error> state_;
};

template <>
class [[nodiscard]] Result<void> {
 public:
  Result() = default;
  Result(Error error) : error_(std::move(error)), failed_(true) {}

  bool ok() const { return !failed_; }
  explicit operator bool() const { return ok(); }
  const Error& error() const { return error_; }

 private:
  Error error_;
  bool failed_ = false;
};

inline Result<void> success() { return {}; }

}  // namespace hinova
