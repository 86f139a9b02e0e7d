#pragma once
// /rest/v1/<table>: the PostgREST subset the library sync uses (select with filters and
// projection, insert, upsert, update, delete) with row ownership enforced on every statement.
// Every successful write is committed first and then announced to the realtime hub.
// Thread-safe: serialises on the database lock; never throws except SqliteError on a broken disk.

#include "backend_context.hpp"
#include "http/http_helpers.hpp"
#include "util/query_string.hpp"

namespace hinova::server {

Response handle_rest(const Request& request, const ParsedTarget& target, BackendContext& context);
// PostgREST's answer to a Bearer token that does not verify (401 PGRST301/PGRST303).
Response rest_token_refusal(const Error& error);

}  // namespace hinova::server
