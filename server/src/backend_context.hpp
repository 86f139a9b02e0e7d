#pragma once
// Everything a request handler needs, built once at start-up and shared by all server threads.
// The members are either immutable after start-up (settings, keys, codec) or guard themselves
// (Database through its lock, RealtimeHub internally), so handlers take it by reference freely.

#include <atomic>
#include <boost/asio/any_io_executor.hpp>
#include <filesystem>
#include <memory>
#include <string>

#include "auth/jwt.hpp"
#include "realtime/hub.hpp"
#include "util/sqlite_db.hpp"

namespace hinova::server {

struct BackendSettings {
  std::string public_url;  // http://127.0.0.1:<port>
  std::filesystem::path data_dir;
  bool require_email_confirmation = false;
};

struct BackendContext {
  BackendContext(BackendSettings settings_in, std::string anon_key_in, std::string jwt_secret,
                 std::unique_ptr<Database> db_in)
      : settings(std::move(settings_in)),
        anon_key(std::move(anon_key_in)),
        jwt(std::move(jwt_secret)),
        db(std::move(db_in)),
        hub(jwt) {}

  BackendSettings settings;
  std::string anon_key;
  JwtCodec jwt;
  std::unique_ptr<Database> db;
  RealtimeHub hub;
  // Sign-ups and password sign-ins hash with argon2id (about 64 MiB and a tenth of a second
  // each); they run on this single-threaded executor, so they neither stall the sockets' threads
  // nor stack up memory. Set by the owner before the first connection is accepted.
  boost::asio::any_io_executor password_work;
  // Requests queued on or running in password_work; bounded by limits::kMaxPendingPasswordHashes.
  std::atomic<std::size_t> pending_password_hashes{0};

  std::filesystem::path storage_dir() const { return settings.data_dir / "storage"; }
};

}  // namespace hinova::server
