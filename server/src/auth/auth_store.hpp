#pragma once
// Accounts, sessions and refresh tokens in SQLite.
//
// Refresh tokens and confirmation tokens are stored as SHA-256 digests only. Rotation: using a
// refresh token revokes it and issues its successor; presenting a revoked token again within
// kRefreshReuseGrace still yields a fresh token for the same session (two tabs refreshing at
// once), later it is refused and its whole session is revoked, since a stolen token is the
// likely cause.
//
// Thread-safety: every member takes the database lock itself; callers must not hold it.
// Failures are values; SqliteError escapes only for a broken database.

#include <hinova/result.hpp>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

#include "util/sqlite_db.hpp"

namespace hinova::server {

struct UserRecord {
  std::string id;
  std::string email;
  std::string password_hash;
  nlohmann::json user_metadata = nlohmann::json::object();
  std::optional<std::string> email_confirmed_at;
  std::optional<std::string> confirmation_sent_at;
  std::optional<std::string> last_sign_in_at;
  std::string created_at;
  std::string updated_at;
};

// The user object of the auth API.
nlohmann::json user_json(const UserRecord& user);

struct IssuedSession {
  std::string session_id;
  std::string refresh_token;  // plain text, handed to the client once
  UserRecord user;
};

enum class LogoutScope { global, local, others };

class AuthStore {
 public:
  explicit AuthStore(Database& db) : db_(db) {}

  // Error code "exists" when the e-mail is taken. With a confirmation token the user starts
  // unconfirmed; its digest is stored.
  Result<UserRecord> create_user(const std::string& email, const std::string& password_hash,
                                 const nlohmann::json& metadata, const std::optional<std::string>& confirmation_token);
  std::optional<UserRecord> find_by_email(const std::string& email);
  std::optional<UserRecord> find_by_id(const std::string& id);
  // Error code "not_found" for an unknown or already used token.
  Result<UserRecord> confirm(const std::string& confirmation_token);

  // Starts a session (a sign-in) and stamps last_sign_in_at.
  IssuedSession start_session(const UserRecord& user);
  // Error codes "refresh_token_not_found" and "refresh_token_already_used".
  Result<IssuedSession> refresh(const std::string& refresh_token);
  bool session_alive(const std::string& session_id);
  void logout(const std::string& user_id, const std::string& session_id, LogoutScope scope);

 private:
  std::string issue_refresh_token(const std::string& session_id);
  Database& db_;
};

}  // namespace hinova::server
