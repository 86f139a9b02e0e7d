#pragma once
// The local backend as a child process of the host: the `hinova-server` binary on the fixed
// loopback port and the program's backend data folder. A fault in the backend (a crash, an
// abort) then costs the UI a reconnect, never the live service: the supervisor logs the exit
// and starts the server again after a backoff (doubling from first_backoff up to max_backoff,
// back to the first once a run lasted stable_run), for as long as the program runs.
//
// Address: the URL and anon key come from the server's first stdout line. The port is fixed and
// the key derives from the secret in the data folder, so every restart keeps the address the UI
// already holds; address() answers the last one reported, or why none was yet.
//
// Lifetime and threads: start() only hands the launch to the supervisor's thread and returns at
// once, so the windows are made while the server starts (never fails: a server that cannot start
// is retried like one that died). wait_for_address() waits up to start_timeout for the first run's
// report; the bridge calls it from a worker, never from the window thread. One thread of
// the supervisor owns the child. The destructor asks the server to stop (SIGTERM), kills it
// after stop_timeout, and joins the thread. The child also receives SIGTERM if the host dies
// without running the destructor. address() and child_pid() may be called from any thread.
//
// The phone remote's LAN listener lives in the server too (it shares the server's realtime
// hub). open_remote()/close_remote() ask the running child over its stdin (`--control-stdin`)
// and read its one-line answer; the wish is remembered, so a restarted server opens the listener
// again from its command line. Both block up to control_timeout: call them from a worker.

#include <sys/types.h>

#include <chrono>
#include <condition_variable>
#include <filesystem>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

#include "app/backend_service.hpp"
#include "hinova/result.hpp"

namespace hinova::host {

// The fixed port of the program's local backend, so the session the UI keeps in web storage
// (and the address it holds) stays valid from one run, and one restart, to the next.
inline constexpr std::uint16_t kLocalBackendPort = 47811;

struct BackendSupervisorOptions {
  std::filesystem::path server_binary;
  std::filesystem::path data_dir;
  std::uint16_t port = kLocalBackendPort;
  std::chrono::milliseconds first_backoff{250};
  std::chrono::milliseconds max_backoff{10'000};
  std::chrono::seconds stable_run{30};
  std::chrono::seconds start_timeout{10};
  std::chrono::seconds stop_timeout{3};
  std::chrono::seconds control_timeout{5};
};

// Where the LAN listener should listen and which folder holds the phone page.
struct RemoteListen {
  std::string host;
  std::uint16_t port = 0;
  std::filesystem::path page_folder;
};

class BackendSupervisor {
 public:
  static std::unique_ptr<BackendSupervisor> start(BackendSupervisorOptions options);
  ~BackendSupervisor();
  BackendSupervisor(const BackendSupervisor&) = delete;
  BackendSupervisor& operator=(const BackendSupervisor&) = delete;

  Result<BackendAddress> address() const;
  // The address once the first run reported (or failed), waiting up to start_timeout for it.
  Result<BackendAddress> wait_for_address() const;
  // The running child's process id, or nothing between two runs.
  std::optional<pid_t> child_pid() const;

  // Opens (or moves) the LAN listener; answers its origin "http://<host>:<port>", or the
  // server's reason in Portuguese.
  Result<std::string> open_remote(const RemoteListen& listen);
  void close_remote();

 private:
  explicit BackendSupervisor(BackendSupervisorOptions options);
  void supervise();
  // One run of the child: launch, read its report, wait for its exit.
  void run_once();
  // Sends one request line to the running child and reads its answer line.
  Result<std::string> ask_child(const std::string& line);

  const BackendSupervisorOptions options_;
  mutable std::mutex mutex_;
  mutable std::condition_variable changed_;
  bool stopping_ = false;                  // guarded by mutex_
  bool reported_ = false;                  // guarded by mutex_; the first run reported or failed
  pid_t child_ = 0;                        // guarded by mutex_; 0 between runs
  Result<BackendAddress> address_;         // guarded by mutex_
  int control_fd_ = -1;                    // guarded by mutex_; the child's stdin, -1 between runs
  int answer_fd_ = -1;                     // guarded by mutex_; the child's stdout after its report
  std::optional<RemoteListen> remote_;     // guarded by mutex_; what a restarted child reopens
  std::mutex control_;                     // one request to the child at a time; taken before mutex_
  std::thread thread_;
};

// The `hinova-server` beside the host executable (installed layout) or in the build tree
// (build/server/ next to build/host/); HINOVA_SERVER_BIN overrides both.
std::filesystem::path locate_server_binary();

}  // namespace hinova::host
