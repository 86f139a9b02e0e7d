/*
 * Reads and writes the auth_users, auth_sessions and auth_refresh_tokens tables for AuthStore, and
 * turns a UserRecord into the auth API's user JSON. Each public member takes the database lock
 * first and then calls the unlocked helpers user_where and issue_refresh_token, so those helpers
 * may run only while that lock is held. Tokens reach the database only as sha256_hex digests: a
 * lookup hashes the presented token and compares digests. start_session and refresh run their
 * several statements in a Transaction that is committed only on the paths that call commit().
 */
#include "auth/auth_store.hpp"

#include "limits.hpp"
#include "util/clock.hpp"
#include "util/random.hpp"

namespace hinova::server {
namespace {

// read_user reads columns by position in this list, so adding or moving a column means changing
// both places.
constexpr const char* kUserColumns =
    "id, email, password_hash, user_metadata, email_confirmed_at, confirmation_sent_at, last_sign_in_at, "
    "created_at, updated_at";

// Builds a UserRecord from the current row of a statement that selected kUserColumns. With
// exceptions off, a parse failure yields a discarded value, and metadata that is not an object
// becomes an empty object, so user_metadata is always an object. The three optional timestamps
// stay nullopt when their column is NULL.
UserRecord read_user(const Statement& s) {
  UserRecord user;
  user.id = s.column_text(0);
  user.email = s.column_text(1);
  user.password_hash = s.column_text(2);
  user.user_metadata = nlohmann::json::parse(s.column_text(3), nullptr, false);
  if (!user.user_metadata.is_object()) user.user_metadata = nlohmann::json::object();
  user.email_confirmed_at = s.column_optional_text(4);
  user.confirmation_sent_at = s.column_optional_text(5);
  user.last_sign_in_at = s.column_optional_text(6);
  user.created_at = s.column_text(7);
  user.updated_at = s.column_text(8);
  return user;
}

// `clause` is spliced into the SQL as text and must hold exactly one placeholder, and only `value`
// is bound to it. Only the first matching row is read, and no row gives nullopt. The caller must
// hold the database lock.
std::optional<UserRecord> user_where(Database& db, const std::string& clause, const std::string& value) {
  auto statement = db.prepare(std::string("SELECT ") + kUserColumns + " FROM auth_users WHERE " + clause);
  statement.bind_text(1, value);
  if (!statement.step()) return std::nullopt;
  return read_user(statement);
}

}  // namespace

nlohmann::json user_json(const UserRecord& user) {
  // Each user reports exactly one identity, of provider "email", whose three id fields all equal
  // the user id. email_verified follows whether email_confirmed_at is set.
  nlohmann::json identity_data = {{"sub", user.id},
                                  {"email", user.email},
                                  {"email_verified", user.email_confirmed_at.has_value()},
                                  {"phone_verified", false}};
  nlohmann::json identity = {{"identity_id", user.id},         {"id", user.id},       {"user_id", user.id},
                             {"identity_data", identity_data}, {"provider", "email"}, {"created_at", user.created_at},
                             {"updated_at", user.updated_at},  {"email", user.email}};
  // Optional fields are added only when set, so the JSON of an unconfirmed user has no
  // email_confirmed_at or confirmed_at key at all.
  if (user.last_sign_in_at) identity["last_sign_in_at"] = *user.last_sign_in_at;
  nlohmann::json json = {{"id", user.id},
                         {"aud", "authenticated"},
                         {"role", "authenticated"},
                         {"email", user.email},
                         {"phone", ""},
                         {"app_metadata", {{"provider", "email"}, {"providers", {"email"}}}},
                         {"user_metadata", user.user_metadata},
                         {"identities", nlohmann::json::array({identity})},
                         {"created_at", user.created_at},
                         {"updated_at", user.updated_at},
                         {"is_anonymous", false}};
  if (user.email_confirmed_at) {
    json["email_confirmed_at"] = *user.email_confirmed_at;
    json["confirmed_at"] = *user.email_confirmed_at;
  }
  if (user.confirmation_sent_at) json["confirmation_sent_at"] = *user.confirmation_sent_at;
  if (user.last_sign_in_at) json["last_sign_in_at"] = *user.last_sign_in_at;
  return json;
}

Result<UserRecord> AuthStore::create_user(const std::string& email, const std::string& password_hash,
                                          const nlohmann::json& metadata,
                                          const std::optional<std::string>& confirmation_token) {
  // The duplicate check and the insert run under one hold of the lock, so two sign-ups with the
  // same e-mail through this store cannot both pass the check.
  auto guard = db_.lock();
  if (user_where(db_, "email = ?", email)) return Error::make("exists", "User already registered");
  UserRecord user;
  user.id = uuid_v4();
  user.email = email;
  user.password_hash = password_hash;
  user.user_metadata = metadata.is_object() ? metadata : nlohmann::json::object();
  user.created_at = user.updated_at = iso_now();
  // With a token the user starts unconfirmed and confirmation_sent_at is the creation time.
  // Without a token the user counts as confirmed from the moment it is created.
  if (confirmation_token) {
    user.confirmation_sent_at = user.created_at;
  } else {
    user.email_confirmed_at = user.created_at;
  }
  auto insert = db_.prepare(
      "INSERT INTO auth_users(id, email, password_hash, user_metadata, email_confirmed_at, confirmation_token_hash, "
      "confirmation_sent_at, created_at, updated_at) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)");
  // Parameter 6 receives only the token's digest, so the plain confirmation token is never
  // written.
  insert.bind_text(1, user.id)
      .bind_text(2, user.email)
      .bind_text(3, user.password_hash)
      .bind_text(4, user.user_metadata.dump())
      .bind_optional_text(5, user.email_confirmed_at)
      .bind_optional_text(6, confirmation_token ? std::optional(sha256_hex(*confirmation_token)) : std::nullopt)
      .bind_optional_text(7, user.confirmation_sent_at)
      .bind_text(8, user.created_at)
      .bind_text(9, user.updated_at);
  insert.run();
  return user;
}

std::optional<UserRecord> AuthStore::find_by_email(const std::string& email) {
  auto guard = db_.lock();
  return user_where(db_, "email = ?", email);
}

std::optional<UserRecord> AuthStore::find_by_id(const std::string& id) {
  auto guard = db_.lock();
  return user_where(db_, "id = ?", id);
}

Result<UserRecord> AuthStore::confirm(const std::string& confirmation_token) {
  auto guard = db_.lock();
  // The user is looked up by the digest of the presented token. Setting confirmation_token_hash to
  // NULL below makes the token single-use: a second call finds no row and returns not_found.
  auto user = user_where(db_, "confirmation_token_hash = ?", sha256_hex(confirmation_token));
  if (!user) return Error::make("not_found", "Token has expired or is invalid");
  user->email_confirmed_at = user->updated_at = iso_now();
  auto update = db_.prepare(
      "UPDATE auth_users SET email_confirmed_at = ?, updated_at = ?, confirmation_token_hash = NULL WHERE id = ?");
  update.bind_text(1, *user->email_confirmed_at).bind_text(2, user->updated_at).bind_text(3, user->id);
  update.run();
  return *user;
}

IssuedSession AuthStore::start_session(const UserRecord& user) {
  auto guard = db_.lock();
  // The session row, the last_sign_in_at stamp and the first refresh token are written in one
  // transaction.
  Transaction transaction(db_);
  IssuedSession issued;
  issued.session_id = uuid_v4();
  // The returned user is the caller's record with only last_sign_in_at replaced, and no other
  // field is read again from the database.
  issued.user = user;
  issued.user.last_sign_in_at = iso_now();
  auto session = db_.prepare("INSERT INTO auth_sessions(id, user_id, created_at) VALUES (?, ?, ?)");
  session.bind_text(1, issued.session_id).bind_text(2, user.id).bind_text(3, *issued.user.last_sign_in_at);
  session.run();
  auto stamp = db_.prepare("UPDATE auth_users SET last_sign_in_at = ? WHERE id = ?");
  stamp.bind_text(1, *issued.user.last_sign_in_at).bind_text(2, user.id);
  stamp.run();
  issued.refresh_token = issue_refresh_token(issued.session_id);
  transaction.commit();
  return issued;
}

Result<IssuedSession> AuthStore::refresh(const std::string& refresh_token) {
  auto guard = db_.lock();
  Transaction transaction(db_);
  // The join with auth_sessions means that a token whose session was deleted, by logout or by
  // reuse detection, is reported as not found.
  auto find = db_.prepare(
      "SELECT t.session_id, t.revoked_at_ms, s.user_id FROM auth_refresh_tokens t "
      "JOIN auth_sessions s ON s.id = t.session_id WHERE t.token_hash = ?");
  find.bind_text(1, sha256_hex(refresh_token));
  if (!find.step()) {
    return Error::make("refresh_token_not_found", "Invalid Refresh Token: Refresh Token Not Found");
  }
  const std::string session_id = find.column_text(0);
  const std::optional<std::int64_t> revoked_at = find.is_null(1) ? std::nullopt : std::optional(find.column_int(1));
  const std::string user_id = find.column_text(2);

  const std::int64_t now = unix_millis_now();
  // With a grace of G ms, a token first revoked at time r still passes until now exceeds r + G.
  // After that the whole session is deleted and committed, and the session's other tokens then
  // fail the join above.
  if (revoked_at && now - *revoked_at > std::chrono::milliseconds(limits::kRefreshReuseGrace).count()) {
    auto revoke = db_.prepare("DELETE FROM auth_sessions WHERE id = ?");
    revoke.bind_text(1, session_id);
    revoke.run();
    transaction.commit();
    return Error::make("refresh_token_already_used", "Invalid Refresh Token: Already Used");
  }
  // Only the first use stamps revoked_at_ms. A reuse within the grace keeps the original stamp, so
  // the grace window is measured from the first use and never extended.
  if (!revoked_at) {
    auto revoke = db_.prepare("UPDATE auth_refresh_tokens SET revoked_at_ms = ? WHERE token_hash = ?");
    revoke.bind_int(1, now).bind_text(2, sha256_hex(refresh_token));
    revoke.run();
  }
  auto user = user_where(db_, "id = ?", user_id);
  // When the user row is gone this returns before commit(), so the revocation stamp above is not
  // committed either.
  if (!user) return Error::make("refresh_token_not_found", "Invalid Refresh Token: Refresh Token Not Found");
  // Each successful refresh, including a reuse within the grace, adds a new token for the same
  // session. The presented token's row is kept.
  IssuedSession issued{session_id, issue_refresh_token(session_id), *user};
  transaction.commit();
  return issued;
}

bool AuthStore::session_alive(const std::string& session_id) {
  auto guard = db_.lock();
  auto find = db_.prepare("SELECT 1 FROM auth_sessions WHERE id = ?");
  find.bind_text(1, session_id);
  return find.step();
}

// global deletes every session of the user, local only session_id, and others every session but
// session_id. The user_id condition keeps one user's logout from deleting another user's session.
// The numbered placeholders let global bind only ?1.
void AuthStore::logout(const std::string& user_id, const std::string& session_id, LogoutScope scope) {
  auto guard = db_.lock();
  const char* sql = scope == LogoutScope::global  ? "DELETE FROM auth_sessions WHERE user_id = ?1"
                    : scope == LogoutScope::local ? "DELETE FROM auth_sessions WHERE user_id = ?1 AND id = ?2"
                                                  : "DELETE FROM auth_sessions WHERE user_id = ?1 AND id <> ?2";
  auto statement = db_.prepare(sql);
  statement.bind_text(1, user_id);
  if (scope != LogoutScope::global) statement.bind_text(2, session_id);
  statement.run();
}

std::string AuthStore::issue_refresh_token(const std::string& session_id) {
  // The plain token is returned to the caller once, and only its sha256 digest is stored. The
  // caller must hold the lock and, in this file, an open transaction.
  const std::string token = random_hex(24);
  auto insert = db_.prepare("INSERT INTO auth_refresh_tokens(token_hash, session_id, created_at) VALUES (?, ?, ?)");
  insert.bind_text(1, sha256_hex(token)).bind_text(2, session_id).bind_text(3, iso_now());
  insert.run();
  return token;
}

}  // namespace hinova::server
