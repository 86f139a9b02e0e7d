/*
 * Serves the /auth/v1 endpoints: sign-up, password and refresh-token grants, the current user,
 * logout, email confirmation and settings. `handle_auth` strips the prefix and dispatches on the
 * route and the method. Each handler reads the request, works through an `AuthStore` built on the
 * shared context database, and turns a successful session into tokens with `session_json`. That
 * function signs a JWT with `context.jwt` beside the store's refresh token. Every failure goes
 * through `auth_error`, and `hashes_password` with `too_many_sign_ins` classifies the
 * password-hashing requests and builds their 429 answer.
 */
#include "auth/auth_routes.hpp"

#include <boost/algorithm/string.hpp>
#include <iostream>
#include <regex>

#include "auth/auth_store.hpp"
#include "auth/password_hash.hpp"
#include "limits.hpp"
#include "util/client_json.hpp"
#include "util/clock.hpp"
#include "util/random.hpp"

namespace hinova::server {
namespace {

using boost::beast::http::status;

// `handle_auth` cuts this many characters off `target.path`, so the path must begin with it.
constexpr std::string_view kPrefix = "/auth/v1";

// The caller picks the status. The error code is written under both "code" and "error_code", and
// the text under both "message" and "msg". Extra fields such as the weak-password reasons are
// kept.
Response auth_error(status code, std::string_view error_code, std::string_view message,
                    nlohmann::json extra = nlohmann::json::object()) {
  extra["code"] = error_code;
  extra["error_code"] = error_code;
  extra["message"] = message;
  extra["msg"] = message;
  return json_response(code, extra);
}

// Percent-encodes every byte except ASCII letters, digits and "-_.~". For example, a space becomes
// "%20", and a byte of 0xC3 from UTF-8 text becomes "%C3".
std::string form_encode(std::string_view text) {
  static constexpr char kDigits[] = "0123456789ABCDEF";
  std::string out;
  for (const unsigned char c : text) {
    if (std::isalnum(c) || c == '-' || c == '_' || c == '.' || c == '~') {
      out.push_back(static_cast<char>(c));
    } else {
      out += '%';
      // The high nibble comes first: '/' is 0x2F, which gives '2' then 'F'.
      out.push_back(kDigits[c >> 4]);
      out.push_back(kDigits[c & 0xf]);
    }
  }
  return out;
}

bool valid_email(const std::string& email) {
  static const std::regex pattern(R"(^[^@\s]+@[^@\s.]+(\.[^@\s.]+)+$)");
  return email.size() <= 255 && std::regex_match(email, pattern);
}

// The token and its expiry are kept beside the body, so `verify` can put them into its redirect
// without reading the JSON back.
struct SessionJson {
  nlohmann::json body;
  std::string access_token;
  std::int64_t expires_at;
};

SessionJson session_json(const BackendContext& context, const IssuedSession& issued) {
  const std::int64_t now = unix_seconds_now();
  // This count is added to unix seconds, so the lifetime is taken in seconds.
  const std::int64_t lifetime = limits::kAccessTokenLifetime.count();
  const nlohmann::json user = user_json(issued.user);
  // `iat` and `exp` share one `now`, so `exp - iat` is always the lifetime. `app_metadata` is
  // taken from `user_json`'s output, and `jti` is fresh for each token, so two tokens issued in
  // the same second still differ.
  const nlohmann::json claims = {{"iss", context.settings.public_url + "/auth/v1"},
                                 {"sub", issued.user.id},
                                 {"aud", "authenticated"},
                                 {"exp", now + lifetime},
                                 {"iat", now},
                                 {"email", issued.user.email},
                                 {"phone", ""},
                                 {"app_metadata", user["app_metadata"]},
                                 {"user_metadata", issued.user.user_metadata},
                                 {"role", "authenticated"},
                                 {"aal", "aal1"},
                                 {"amr", {{{"method", "password"}, {"timestamp", now}}}},
                                 {"session_id", issued.session_id},
                                 {"is_anonymous", false},
                                 {"jti", uuid_v4()}};
  SessionJson session;
  session.access_token = context.jwt.sign(claims);
  session.expires_at = now + lifetime;
  // `expires_at` here equals the `exp` claim inside the token.
  session.body = {{"access_token", session.access_token},
                  {"token_type", "bearer"},
                  {"expires_in", lifetime},
                  {"expires_at", session.expires_at},
                  {"refresh_token", issued.refresh_token},
                  {"user", user}};
  return session;
}

// Any body that does not parse to a JSON object, including an array, becomes `nullopt`, and the
// callers answer with `bad_json`.
std::optional<nlohmann::json> json_body(const Request& request) {
  auto body = parse_client_json(request.body());
  if (!body.is_object()) return std::nullopt;
  return body;
}

// When `string_at` yields nothing, the field reads as an empty string.
std::string string_field(const nlohmann::json& body, const char* name) { return string_at(body, name).value_or(""); }

// The hash is computed once, on first use, from a random password. It serves only to spend
// verification time on unknown addresses, and it is empty if hashing failed.
const std::string& decoy_password_hash() {
  static const std::string hash = hash_password(random_hex(16)).value_or("");
  return hash;
}

Response bad_json() { return auth_error(status::bad_request, "bad_json", "Could not parse request body as JSON"); }

Response signup(const Request& request, const ParsedTarget& target, BackendContext& context) {
  const auto body = json_body(request);
  if (!body) return bad_json();
  // Trimming and lowercasing make lookups ignore letter case and surrounding spaces, and
  // `password_grant` normalizes the same way.
  std::string email = boost::algorithm::to_lower_copy(boost::algorithm::trim_copy(string_field(*body, "email")));
  const std::string password = string_field(*body, "password");
  if (!valid_email(email)) {
    return auth_error(status::bad_request, "validation_failed", "Unable to validate email address: invalid format");
  }
  // The checks run in a fixed order: email format (400), then minimum length (422, with reason
  // "length"), then maximum length.
  if (password.size() < limits::kMinPasswordLength) {
    return auth_error(status::unprocessable_entity, "weak_password", "Password should be at least 6 characters.",
                      {{"weak_password", {{"reasons", {"length"}}}}});
  }
  if (password.size() > limits::kMaxPasswordLength) {
    return auth_error(status::unprocessable_entity, "validation_failed", "Password is too long");
  }

  AuthStore store(*context.db);
  const bool confirm = context.settings.require_email_confirmation;
  if (store.find_by_email(email)) {
    // Without confirmation, a taken address is reported plainly.
    if (!confirm) return auth_error(status::unprocessable_entity, "user_already_exists", "User already registered");
    // With confirmation on, a taken address answers like a fresh one, so sign-up cannot be used
    // to find out who has an account.
    UserRecord decoy;
    decoy.id = uuid_v4();
    decoy.email = email;
    // `emplace` returns the stored string, so `created_at`, `updated_at` and
    // `confirmation_sent_at` all share one timestamp.
    decoy.created_at = decoy.updated_at = decoy.confirmation_sent_at.emplace(iso_now());
    nlohmann::json user = user_json(decoy);
    user["identities"] = nlohmann::json::array();
    return json_response(status::ok, user);
  }

  const auto hash = hash_password(password);
  if (!hash) return auth_error(status::internal_server_error, "unexpected_failure", "Password hashing failed");
  const nlohmann::json metadata =
      body->contains("data") && (*body)["data"].is_object() ? (*body)["data"] : nlohmann::json::object();
  // A confirmation token is generated only when confirmation is required.
  const std::optional<std::string> token = confirm ? std::optional(random_hex(24)) : std::nullopt;
  auto created = store.create_user(email, *hash, metadata, token);
  // A failed create is answered as an already registered user.
  if (!created) return auth_error(status::unprocessable_entity, "user_already_exists", "User already registered");
  if (confirm) {
    std::string link = context.settings.public_url + "/auth/v1/verify?type=signup&token=" + *token;
    // The `redirect_to` value is percent-encoded, so its own '&' or '#' cannot split the link.
    if (auto redirect = target.param("redirect_to")) link += "&redirect_to=" + form_encode(*redirect);
    // No mail is sent; the link only goes to standard error.
    std::cerr << "hinova-server: link de confirmação para " << email << ": " << link << std::endl;
    return json_response(status::ok, user_json(created.value()));
  }
  // Without confirmation, sign-up answers with a full session at once.
  return json_response(status::ok, session_json(context, store.start_session(created.value())).body);
}

Response password_grant(const Request& request, BackendContext& context) {
  const auto body = json_body(request);
  if (!body) return bad_json();
  const std::string email = boost::algorithm::to_lower_copy(boost::algorithm::trim_copy(string_field(*body, "email")));
  const std::string password = string_field(*body, "password");
  AuthStore store(*context.db);
  const auto user = store.find_by_email(email);
  // An empty or overlong password is never checked against a real stored hash.
  const bool usable = !password.empty() && password.size() <= limits::kMaxPasswordLength;
  if (!user) {
    // Spend the time a real check takes, so the answer's delay does not tell which addresses exist.
    verify_password(password, decoy_password_hash());
    return auth_error(status::bad_request, "invalid_credentials", "Invalid login credentials");
  }
  if (!usable || !verify_password(password, user->password_hash)) {
    return auth_error(status::bad_request, "invalid_credentials", "Invalid login credentials");
  }
  // Confirmation is checked only after the password matches, so a wrong password answers
  // `invalid_credentials` even for an unconfirmed account.
  if (!user->email_confirmed_at) return auth_error(status::bad_request, "email_not_confirmed", "Email not confirmed");
  return json_response(status::ok, session_json(context, store.start_session(*user)).body);
}

Response refresh_grant(const Request& request, BackendContext& context) {
  const auto body = json_body(request);
  if (!body) return bad_json();
  const std::string token = string_field(*body, "refresh_token");
  if (token.empty()) {
    return auth_error(status::bad_request, "refresh_token_not_found", "Invalid Refresh Token: Refresh Token Not Found");
  }
  AuthStore store(*context.db);
  auto issued = store.refresh(token);
  // The store's error code and message are passed through unchanged.
  if (!issued) return auth_error(status::bad_request, issued.error().code, issued.error().message);
  return json_response(status::ok, session_json(context, issued.value()).body);
}

// The signed-in caller of /user and /logout, or the error answer.
std::variant<std::pair<Claims, UserRecord>, Response> authenticated_user(const Request& request,
                                                                         BackendContext& context) {
  // The checks run in this order: the bearer token is present (401), then its signature and
  // expiry, then the user claim, then a live session, then an existing user (all 403).
  const std::string token = bearer_token(request);
  if (token.empty()) {
    return auth_error(status::unauthorized, "no_authorization", "This endpoint requires a valid Bearer token");
  }
  auto claims = context.jwt.verify(token, unix_seconds_now());
  if (!claims) {
    // An expired token gets a fixed reason text, and any other failure carries `verify`'s message.
    const std::string reason =
        claims.error().code == "expired" ? "token has invalid claims: token is expired" : claims.error().message;
    return auth_error(status::forbidden, "bad_jwt", "invalid JWT: unable to parse or verify signature, " + reason);
  }
  if (!claims.value().is_user()) {
    return auth_error(status::forbidden, "bad_jwt", "invalid claim: missing sub claim");
  }
  AuthStore store(*context.db);
  // A validly signed token still fails once its session is gone, so logout takes effect before the
  // token's `exp`.
  if (claims.value().session_id.empty() || !store.session_alive(claims.value().session_id)) {
    return auth_error(status::forbidden, "session_not_found", "Session from session_id claim in JWT does not exist");
  }
  auto user = store.find_by_id(claims.value().sub);
  if (!user) return auth_error(status::forbidden, "user_not_found", "User from sub claim in JWT does not exist");
  return std::pair(std::move(claims.value()), std::move(*user));
}

Response current_user(const Request& request, BackendContext& context) {
  auto caller = authenticated_user(request, context);
  if (auto* error = std::get_if<Response>(&caller)) return std::move(*error);
  return json_response(status::ok, user_json(std::get<0>(caller).second));
}

Response logout(const Request& request, const ParsedTarget& target, BackendContext& context) {
  // The scope defaults to "global" when absent, and an unknown scope is rejected before the token
  // is even checked.
  const std::string scope_text = target.param("scope").value_or("global");
  LogoutScope scope;
  if (scope_text == "global") {
    scope = LogoutScope::global;
  } else if (scope_text == "local") {
    scope = LogoutScope::local;
  } else if (scope_text == "others") {
    scope = LogoutScope::others;
  } else {
    return auth_error(status::bad_request, "validation_failed", "Unsupported logout scope");
  }
  auto caller = authenticated_user(request, context);
  if (auto* error = std::get_if<Response>(&caller)) return std::move(*error);
  const auto& claims = std::get<0>(caller).first;
  AuthStore(*context.db).logout(claims.sub, claims.session_id, scope);
  // The answer is 204 with no body.
  return empty_response(status::no_content);
}

// Only pages of this machine and the app itself may receive tokens from a confirmation link.
std::string safe_redirect(const std::optional<std::string>& requested, const BackendContext& context) {
  static const std::regex local(R"(^(https?://(127\.0\.0\.1|localhost|\[::1\])(:\d+)?|app://localhost)(/[^#]*)?$)");
  if (requested && std::regex_match(*requested, local)) return *requested;
  return context.settings.public_url + "/";
}

Response verify(const ParsedTarget& target, BackendContext& context) {
  const std::string redirect = safe_redirect(target.param("redirect_to"), context);
  // The answer is always 303, on success and on failure alike, and only the Location header
  // differs.
  Response response = empty_response(status::see_other);
  AuthStore store(*context.db);
  // Any type other than "signup" fails without touching the store.
  auto confirmed = target.param("type").value_or("") == "signup"
                       ? store.confirm(target.param("token").value_or(""))
                       : Result<UserRecord>(Error::make("not_found", "unsupported"));
  if (!confirmed) {
    // Failure is reported in the URL fragment, not in the status.
    response.set(http::field::location, redirect + "#error=access_denied&error_code=otp_expired&error_description=" +
                                            form_encode("Email link is invalid or has expired"));
    return response;
  }
  const SessionJson session = session_json(context, store.start_session(confirmed.value()));
  // The session's tokens go into the fragment, and the refresh token is read back from the body
  // built by `session_json`.
  response.set(http::field::location, redirect + "#access_token=" + session.access_token +
                                          "&expires_at=" + std::to_string(session.expires_at) +
                                          "&expires_in=" + std::to_string(limits::kAccessTokenLifetime.count()) +
                                          "&refresh_token=" + session.body["refresh_token"].get<std::string>() +
                                          "&token_type=bearer&type=signup&sb=");
  return response;
}

}  // namespace

bool hashes_password(const Request& request, const ParsedTarget& target) {
  // Only POST requests can reach the password hash.
  if (request.method() != http::verb::post) return false;
  if (target.path == "/auth/v1/signup") return true;
  // The token route hashes only for the password grant; refresh tokens do not.
  return target.path == "/auth/v1/token" && target.param("grant_type") == "password";
}

Response too_many_sign_ins() {
  // The Retry-After value comes from `limits::kPasswordRetryAfter`.
  Response response = auth_error(status::too_many_requests, "over_request_rate_limit", "Request rate limit reached");
  response.set(http::field::retry_after, std::to_string(limits::kPasswordRetryAfter.count()));
  response.set("X-Supabase-Api-Version", "2024-01-01");
  return response;
}

Response handle_auth(const Request& request, const ParsedTarget& target, BackendContext& context) {
  const std::string route = target.path.substr(kPrefix.size());
  const auto method = request.method();
  // Every branch yields a Response, so the version header below is set once for all routes, errors
  // included.
  Response response = [&] {
    if (route == "/signup" && method == http::verb::post) return signup(request, target, context);
    if (route == "/token" && method == http::verb::post) {
      const std::string grant = target.param("grant_type").value_or("");
      if (grant == "password") return password_grant(request, context);
      if (grant == "refresh_token") return refresh_grant(request, context);
      return auth_error(status::bad_request, "validation_failed", "unsupported_grant_type");
    }
    if (route == "/user" && method == http::verb::get) return current_user(request, context);
    if (route == "/logout" && method == http::verb::post) return logout(request, target, context);
    if (route == "/verify" && method == http::verb::get) return verify(target, context);
    if (route == "/settings" && method == http::verb::get) {
      // `mailer_autoconfirm` is the inverse of `require_email_confirmation`.
      return json_response(status::ok, {{"external", {{"email", true}}},
                                        {"disable_signup", false},
                                        {"mailer_autoconfirm", !context.settings.require_email_confirmation}});
    }
    // An unknown route, or a known route with the wrong method, answers 404.
    return auth_error(status::not_found, "not_found", "Not Found");
  }();
  response.set("X-Supabase-Api-Version", "2024-01-01");
  return response;
}

}  // namespace hinova::server
