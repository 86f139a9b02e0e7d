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

}  // namespace hinova::server
