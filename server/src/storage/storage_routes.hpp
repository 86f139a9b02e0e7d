#pragma once
// /storage/v1: upload to the public "media" bucket (multipart or raw body, `x-upsert`, PUT to
// overwrite) and the public object address (GET/HEAD without credentials, with Range).
//
// Ownership: a user may write only under "<his id>/…", the layout the app's uploads use, and
// may overwrite only objects he owns. Object paths never reach the file system: bytes live in
// "<data dir>/storage/objects/<object uuid>", so no path a client sends can escape that folder.
// Errors use the storage service's shape: HTTP 400 with the real status as text in
// `statusCode`. Thread-safe.

#include "backend_context.hpp"
#include "http/http_helpers.hpp"
#include "util/query_string.hpp"

namespace hinova::server {

inline constexpr std::string_view kMediaBucket = "media";

// `body` is the request's body: request.body() for small requests, a mapped spool file for uploads.
Response handle_storage(const Request& request, std::string_view body, const ParsedTarget& target,
                        BackendContext& context);
// True for uploads (POST/PUT of an object), whose bodies are spooled to disk as they arrive.
bool is_storage_upload(const Request& request, const ParsedTarget& target);
// The storage service's answer to a Bearer token that does not verify.
Response storage_token_refusal(const Error& error);
// True for the unauthenticated public object routes.
bool is_public_storage_request(const Request& request, const ParsedTarget& target);

}  // namespace hinova::server
