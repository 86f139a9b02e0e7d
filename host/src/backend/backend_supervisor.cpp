/*
 * Runs the server binary as a child process and starts it again each time it ends, for as long as
 * the supervisor lives. start() hands the work to a thread running supervise(), which loops over
 * run_once(). Each run has four steps: launch() forks and execs with the child's stdin and stdout
 * on pipes, first_line() reads the JSON report that sets address_, waitpid blocks until the child
 * exits, and the pipes are closed. mutex_ guards the shared fields, and changed_ wakes the
 * destructor, wait_for_address() and the backoff wait. control_ lets one request at a time use the
 * pipes, and the exit path takes it too, so no request uses descriptors while they are being
 * closed.
 */
#include "backend/backend_supervisor.hpp"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <nlohmann/json.hpp>
#include <vector>

#include "core/log.hpp"

namespace hinova::host {
namespace {

using Clock = std::chrono::steady_clock;

// The descriptors the parent keeps after the fork; the child's ends of both pipes are closed in
// the parent.
struct Launched {
  pid_t pid = -1;
  int report_fd = -1;   // read end of the child's stdout
  int control_fd = -1;  // write end of the child's stdin
};

// fork + exec with the child's stdout on a pipe. Between fork and exec only async-signal-safe
// calls: the host has threads, and the child has just the one that forked.
Result<Launched> launch(const std::vector<std::string>& arguments) {
  // argv is built before the fork because allocating in the child would not be async-signal-safe;
  // its pointers borrow from `arguments`, which lives until execv.
  std::vector<char*> argv;
  for (const auto& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
  argv.push_back(nullptr);
  int report[2];
  // O_CLOEXEC keeps these pipe ends out of any program exec'd later; the dup2 copies onto 0 and 1
  // do not carry the flag, so the server keeps only those.
  if (::pipe2(report, O_CLOEXEC) != 0) return Error::make("io", "pipe falhou");
  int control[2];
  if (::pipe2(control, O_CLOEXEC) != 0) {
    ::close(report[0]);
    ::close(report[1]);
    return Error::make("io", "pipe falhou");
  }
  // Taken before the fork so the child can tell whether the host died before prctl took effect.
  const pid_t parent = ::getpid();
  const pid_t pid = ::fork();
  if (pid < 0) {
    for (const int fd : {report[0], report[1], control[0], control[1]}) ::close(fd);
    return Error::make("io", "fork falhou");
  }
  if (pid == 0) {
    // The server must not outlive a host that crashed.
    ::prctl(PR_SET_PDEATHSIG, SIGTERM);
    // A host that died between fork and prctl has already reparented the child, so no death signal
    // would ever come; the child exits with 127 instead.
    if (::getppid() != parent) ::_exit(127);
    // The signal mask is inherited from the forking thread; it is emptied so the server starts
    // with nothing blocked.
    sigset_t none;
    sigemptyset(&none);
    ::sigprocmask(SIG_SETMASK, &none, nullptr);
    ::dup2(report[1], STDOUT_FILENO);
    ::dup2(control[0], STDIN_FILENO);
    // No descriptor of the host (its instance lock, its listeners, the web views' sockets)
    // may live on in the server.
    ::syscall(SYS_close_range, 3u, ~0u, 0u);
    ::execv(argv[0], argv.data());
    ::_exit(127);
  }
  ::close(report[1]);
  ::close(control[0]);
  // The parent keeps the read end of the child's stdout and the write end of its stdin.
  return Launched{pid, report[0], control[1]};
}

// The first line the child writes, within `timeout`; nothing when it ends or stays silent.
std::optional<std::string> first_line(int fd, std::chrono::seconds timeout) {
  std::string line;
  const auto deadline = Clock::now() + timeout;
  char chunk[512];
  for (;;) {
    // The time left is recomputed on every pass, so repeated wakeups never stretch the wait past
    // the deadline.
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
    if (left <= 0) return std::nullopt;
    pollfd wait{fd, POLLIN, 0};
    // A poll that times out or fails loops back, and the check above ends the wait once the
    // deadline has passed.
    if (::poll(&wait, 1, static_cast<int>(left)) <= 0) continue;
    const ssize_t got = ::read(fd, chunk, sizeof chunk);
    // Zero means the child closed its stdout, usually because it exited; a negative value is a
    // read error.
    if (got <= 0) return std::nullopt;
    line.append(chunk, static_cast<std::size_t>(got));
    if (const auto end = line.find('\n'); end != std::string::npos) return line.substr(0, end);
    // More than 64 KiB with no newline counts as no report, which bounds the buffer.
    if (line.size() > 64 * 1024) return std::nullopt;
  }
}

// For example, a child killed by SIGKILL gives "sinal 9", and one that called exit(1) gives
// "código 1".
std::string describe_exit(int status) {
  if (WIFSIGNALED(status)) return "sinal " + std::to_string(WTERMSIG(status));
  return "código " + std::to_string(WEXITSTATUS(status));
}

}  // namespace

// address_ starts as a "starting" error, so address() called before the first report answers why
// no address exists yet.
BackendSupervisor::BackendSupervisor(BackendSupervisorOptions options)
    : options_(std::move(options)),
      address_(Error::make("starting", "O servidor local de dados ainda está iniciando.")) {}

std::unique_ptr<BackendSupervisor> BackendSupervisor::start(BackendSupervisorOptions options) {
  // Uses new because the constructor is private; the destructor joins the thread before the object
  // is freed, so the raw pointer stays valid for the whole run.
  std::unique_ptr<BackendSupervisor> supervisor(new BackendSupervisor(std::move(options)));
  supervisor->thread_ = std::thread([raw = supervisor.get()] { raw->supervise(); });
  return supervisor;
}

BackendSupervisor::~BackendSupervisor() {
  std::unique_lock lock(mutex_);
  // Once stopping_ is set under the lock, neither supervise() nor run_once() launches another
  // child.
  stopping_ = true;
  if (child_ > 0) ::kill(child_, SIGTERM);
  // Also ends a backoff wait in supervise() at once.
  changed_.notify_all();
  // The supervising thread reaps the child and clears child_.
  if (!changed_.wait_for(lock, options_.stop_timeout, [&] { return child_ == 0; })) {
    log_line("O servidor local de dados não parou a tempo; encerrando à força.");
    ::kill(child_, SIGKILL);
  }
  // The lock is released before the join because the thread needs mutex_ to finish run_once() and
  // return.
  lock.unlock();
  thread_.join();
}

Result<BackendAddress> BackendSupervisor::address() const {
  std::lock_guard lock(mutex_);
  return address_;
}

Result<BackendAddress> BackendSupervisor::wait_for_address() const {
  std::unique_lock lock(mutex_);
  // After a timeout, reported_ is still false and address_ still holds the "starting" error, since
  // both are set in the same locked block.
  changed_.wait_for(lock, options_.start_timeout, [&] { return reported_; });
  return address_;
}

std::optional<pid_t> BackendSupervisor::child_pid() const {
  std::lock_guard lock(mutex_);
  if (child_ <= 0) return std::nullopt;
  return child_;
}

void BackendSupervisor::supervise() {
  auto backoff = options_.first_backoff;
  for (;;) {
    const auto started = Clock::now();
    run_once();
    std::unique_lock lock(mutex_);
    if (stopping_) return;
    // With the defaults, crashes in quick succession wait 250, 500, 1000 ms and so on up to 10000
    // ms; a run that lasted 30 s or more resets the wait to 250 ms.
    if (Clock::now() - started >= options_.stable_run) backoff = options_.first_backoff;
    log_line("Reiniciando o servidor local de dados em " + std::to_string(backoff.count()) + " ms.");
    // The predicate lets the destructor's notify end the wait early.
    changed_.wait_for(lock, backoff, [&] { return stopping_; });
    if (stopping_) return;
    backoff = std::min(backoff * 2, options_.max_backoff);
  }
}

void BackendSupervisor::run_once() {
  std::vector<std::string> arguments = {options_.server_binary.string(), "--data-dir", options_.data_dir.string(),
                                        "--host",  "127.0.0.1",  "--port", std::to_string(options_.port), "--control-stdin"};
  Launched child;
  {
    std::lock_guard lock(mutex_);
    if (stopping_) return;
    // The remembered listener goes on the command line, so a restarted child reopens it without a
    // request.
    if (remote_) {
      arguments.insert(arguments.end(), {"--remote-listen", remote_->host + ":" + std::to_string(remote_->port),
                                         "--remote-page", remote_->page_folder.string()});
    }
    // Launching inside the same locked block as the stopping_ check means the destructor either
    // prevents the launch or finds child_ set and can signal it.
    auto launched = launch(arguments);
    if (!launched.ok()) {
      log_error("Não foi possível iniciar o servidor local de dados:", launched.error().message);
      // A failed launch still counts as reported, so wait_for_address() does not sit out the whole
      // timeout.
      reported_ = true;
      changed_.notify_all();
      return;
    }
    child = launched.value();
    child_ = child.pid;
  }

  // Read without the lock, because this can take up to start_timeout.
  const auto report = first_line(child.report_fd, options_.start_timeout);
  {
    std::lock_guard lock(mutex_);
    // The descriptors are published only after the report has been read, so ask_child() reads
    // answers and not the startup line.
    control_fd_ = child.control_fd;
    answer_fd_ = child.report_fd;
    // With exceptions disabled, invalid JSON parses to a discarded value, which is not an object;
    // no report gives null.
    const auto parsed = report ? nlohmann::json::parse(*report, nullptr, false) : nlohmann::json();
    if (parsed.is_object() && parsed.value("url", nlohmann::json()).is_string() &&
        parsed.value("anon_key", nlohmann::json()).is_string()) {
      address_ = BackendAddress{parsed["url"].get<std::string>(), parsed["anon_key"].get<std::string>()};
    } else if (!address_.ok()) {
      address_ = Error::make("unavailable", "O servidor local de dados não iniciou; veja o registro do programa.");
    }
    reported_ = true;
    changed_.notify_all();
  }

  int status = 0;
  // Retries when a signal interrupts the wait.
  while (::waitpid(child.pid, &status, 0) < 0 && errno == EINTR) {
  }
  // Taking control_ as well ensures no request is in the middle of a write or read on these
  // descriptors when they are closed.
  std::scoped_lock lock(control_, mutex_);
  ::close(control_fd_);
  ::close(answer_fd_);
  control_fd_ = answer_fd_ = -1;
  child_ = 0;
  changed_.notify_all();
  // Only an exit that was not asked for is logged.
  if (!stopping_) log_error("O servidor local de dados parou:", describe_exit(status));
}

// Callers hold control_, which keeps the copied descriptors open while they are in use.
Result<std::string> BackendSupervisor::ask_child(const std::string& line) {
  int control_fd = -1;
  int answer_fd = -1;
  {
    std::lock_guard lock(mutex_);
    control_fd = control_fd_;
    answer_fd = answer_fd_;
  }
  const auto unavailable = Error::make("unavailable", "O servidor local de dados não está em funcionamento.");
  if (control_fd < 0) return unavailable;
  const std::string request = line + "\n";
  // MSG_NOSIGNAL does not exist for pipes: a child that just died must not take the host with
  // it through SIGPIPE, so the write goes out with the signal blocked and any pending one eaten.
  sigset_t pipe_signal, previous;
  sigemptyset(&pipe_signal);
  sigaddset(&pipe_signal, SIGPIPE);
  ::pthread_sigmask(SIG_BLOCK, &pipe_signal, &previous);
  // A short write counts as a failure.
  const bool written = ::write(control_fd, request.data(), request.size()) == static_cast<ssize_t>(request.size());
  if (!written) {
    // The zero timeout consumes a pending SIGPIPE without blocking, so it is not delivered when
    // the old mask is restored.
    const timespec now{};
    ::sigtimedwait(&pipe_signal, nullptr, &now);
  }
  ::pthread_sigmask(SIG_SETMASK, &previous, nullptr);
  if (!written) return unavailable;
  const auto answer = first_line(answer_fd, options_.control_timeout);
  if (!answer) return unavailable;
  return *answer;
}

// remote_ changes only after the child confirms, so a failed open is never replayed on a restart.
Result<std::string> BackendSupervisor::open_remote(const RemoteListen& listen) {
  std::lock_guard serial(control_);
  const auto answer = ask_child(nlohmann::json{{"remoteListen", listen.host + ":" + std::to_string(listen.port)},
                                               {"page", listen.page_folder.string()}}
                                    .dump());
  if (!answer) return answer.error();
  const auto parsed = nlohmann::json::parse(answer.value(), nullptr, false);
  if (!parsed.is_object() || !parsed.value("remoteListen", nlohmann::json()).is_string()) {
    // Uses the server's "error" text when it sends one, and a generic Portuguese message
    // otherwise.
    const auto reason = parsed.is_object() ? parsed.value("error", nlohmann::json()) : nlohmann::json();
    return Error::make("remote", reason.is_string() ? reason.get<std::string>()
                                                    : "O servidor local não abriu o controle remoto.");
  }
  std::lock_guard lock(mutex_);
  remote_ = listen;
  return parsed["remoteListen"].get<std::string>();
}

// The wish is forgotten before asking, so even when no child is running, a restart does not reopen
// the listener; the answer is ignored.
void BackendSupervisor::close_remote() {
  std::lock_guard serial(control_);
  {
    std::lock_guard lock(mutex_);
    remote_.reset();
  }
  (void)ask_child(R"({"remoteListen":null})");
}

// A non-empty HINOVA_SERVER_BIN wins; otherwise the path beside the executable, then ../server/;
// if neither exists, the path beside the executable is returned anyway.
std::filesystem::path locate_server_binary() {
  if (const char* configured = std::getenv("HINOVA_SERVER_BIN"); configured && *configured) return configured;
  std::error_code ec;
  const auto host_dir = std::filesystem::read_symlink("/proc/self/exe", ec).parent_path();
  for (const auto& candidate : {host_dir / "hinova-server", host_dir.parent_path() / "server" / "hinova-server"}) {
    if (std::filesystem::exists(candidate, ec)) return candidate;
  }
  return host_dir / "hinova-server";
}

}  // namespace hinova::host
