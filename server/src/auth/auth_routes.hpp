#pragma once
// /auth/v1: sign-up (with or without e-mail confirmation), password and refresh-token grants,
// the current user, logout by scope and the confirmation link. Error bodies carry both the
// current ({code, message}) and the legacy ({error_code, msg}) fields, so the client derives
// the same `error.message` and `error.code` whether or not it can read the version header.
// Thread-safe; password hashing runs outside the database lock.

#include "backend_context.hpp"
#include "http/http_helpers.hpp"
#include "util/query_string.hpp"

namespace hinova::server {

Response handle_auth(const Request& request, const ParsedTarget& target, BackendContext& context);
// True for the requests that hash a password (sign-up and the password grant): they run on the
// context's password_work thread; refresh, user and logout never wait behind them.
bool hashes_password(const Request& request, const ParsedTarget& target);
// 429 with Retry-After, for a sign-in that finds the hashing queue full.
Response too_many_sign_ins();

}  // namespace hinova::server
