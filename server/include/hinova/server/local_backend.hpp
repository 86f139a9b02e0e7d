#pragma once
// The local backend: a server speaking the subset of the Supabase protocol the app uses (auth,
// REST rows with per-user ownership, realtime, storage), on SQLite files in one data folder.
// The desktop host embeds it; the `hinova-server` binary runs the same thing standalone.
//
// Lifetime and threads: start() binds the port, prepares the data folder (database, signing
// secret with mode 0600, "server.json" with the address and anon key) and returns a running
// server that serves on its own Asio threads (`threads` of them, plus one that hashes
// passwords). stop() (also run by the destructor) stops
// accepting, closes every connection and joins the threads; it is idempotent.
// url(), anon_key() and port() are immutable after start() and may be called from any thread;
// stop() may be called from any thread except the server's own.
//
// Failures: start() returns an Error whose message is Portuguese and ready to show; code
// "port_in_use" when another program holds the port, "io" or "corrupt" for data-folder
// problems, "listen" for other socket failures.

#include <cstdint>
#include <filesystem>
#include <hinova/result.hpp>
#include <memory>
#include <string>

namespace hinova::server {

// The fixed port the desktop host uses, so the session the client keeps in web storage stays
// valid from one run to the next.
inline constexpr std::uint16_t kDefaultPort = 47811;

struct LocalBackendConfig {
  std::string host = "127.0.0.1";
  std::uint16_t port = kDefaultPort;  // 0 picks a free port
  std::filesystem::path data_dir;     // created when missing
  // When true, sign-up answers without a session and prints a confirmation link on stderr.
  bool require_email_confirmation = false;
  unsigned threads = 2;
};

class LocalBackend {
 public:
  static Result<std::unique_ptr<LocalBackend>> start(LocalBackendConfig config);
  ~LocalBackend();
  LocalBackend(const LocalBackend&) = delete;
  LocalBackend& operator=(const LocalBackend&) = delete;

  std::string url() const;  // "http://127.0.0.1:47811"
  std::string anon_key() const;
  std::uint16_t port() const;
  void stop();

  // The phone remote's LAN listener, beside the loopback one and sharing its hub: at
  // `host`:`port` it serves the phone page read from `page_folder` (empty: none), its
  // config.json and the realtime socket under the LAN rules (server/src/remote/). Opening again
  // replaces the listener; closing also closes the phones' joined channels. Answers the
  // listener's origin, "http://<host>:<port>"; Error "port_in_use", "listen" or "io" (the page)
  // with a Portuguese message. Any thread except the server's own.
  Result<std::string> open_remote_listener(const std::string& host, std::uint16_t port,
                                           const std::filesystem::path& page_folder);
  void close_remote_listener();

  struct Impl;

 private:
  explicit LocalBackend(std::unique_ptr<Impl> impl);
  std::unique_ptr<Impl> impl_;
};

}  // namespace hinova::server
