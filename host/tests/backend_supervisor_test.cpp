/*
 * Tests BackendSupervisor with shell-script servers and, in the last test, the real server binary.
 * A script prints the one JSON line the supervisor reads as the address, then sleeps or exits. The
 * tests kill the child to check several things: restarts keep the address and any remote listener,
 * a missing binary yields a readable error, start does not wait for the server, and destroying the
 * supervisor stops its child.
 */
#include "backend/backend_supervisor.hpp"

#include <gtest/gtest.h>
#include <signal.h>

#include <algorithm>
#include <fstream>
#include <thread>

#include "temp_folder.hpp"

namespace hinova::host {
namespace {

using namespace std::chrono_literals;

// A stand-in for hinova-server: reports the address the way it does, then stays up until told
// to stop (or, with `crash`, dies at once after reporting).
std::filesystem::path fake_server(const testing::TempFolder& folder, bool crash = false) {
  const auto script = folder / "fake-server";
  std::ofstream(script) << "#!/bin/sh\n"
                        << "echo '{\"url\":\"http://127.0.0.1:'$6'\",\"anon_key\":\"chave\"}'\n"
                        << (crash ? "exit 3\n" : "exec sleep 60\n");
  // Owner read, write and execute, so that the supervisor can run the script.
  std::filesystem::permissions(script, std::filesystem::perms::owner_all);
  return script;
}

BackendSupervisorOptions options_for(const std::filesystem::path& binary, const testing::TempFolder& folder) {
  // The backoff is kept between 20 and 100 ms, so restarts happen well inside the polling limits
  // below.
  return {.server_binary = binary,
          .data_dir = folder / "backend",
          .port = 47999,
          .first_backoff = 20ms,
          .max_backoff = 100ms};
}

// Signal 0 only checks that the process exists.
bool alive(pid_t pid) { return ::kill(pid, 0) == 0; }

template <typename Predicate>
bool eventually(Predicate predicate) {
  // Polls up to 200 times at 10 ms intervals, about two seconds in all.
  for (int i = 0; i < 200; ++i) {
    if (predicate()) return true;
    std::this_thread::sleep_for(10ms);
  }
  return false;
}

TEST(BackendSupervisor, RestartsAKilledServerWithTheSameAddressAndStopsItOnShutdown) {
  testing::TempFolder folder;
  auto supervisor = BackendSupervisor::start(options_for(fake_server(folder), folder));
  ASSERT_TRUE(supervisor->wait_for_address().ok());
  EXPECT_EQ(supervisor->address().value().url, "http://127.0.0.1:47999");
  EXPECT_EQ(supervisor->address().value().anon_key, "chave");

  const pid_t first = supervisor->child_pid().value();
  ::kill(first, SIGKILL);
  // value_or(first) counts a moment with no child as not yet restarted.
  ASSERT_TRUE(eventually([&] { return supervisor->child_pid().value_or(first) != first; }));
  EXPECT_EQ(supervisor->address().value().url, "http://127.0.0.1:47999");

  const pid_t second = supervisor->child_pid().value();
  // Destroying the supervisor must end the child it started.
  supervisor.reset();
  EXPECT_FALSE(alive(second));
}

TEST(BackendSupervisor, AServerThatNeverStartsIsRetriedAndTheBridgeGetsTheReason) {
  testing::TempFolder folder;
  auto supervisor = BackendSupervisor::start(options_for(folder / "missing-server", folder));
  // The missing binary never reports an address, so the wait fails and the address carries the
  // message meant for the bridge.
  ASSERT_FALSE(supervisor->wait_for_address().ok());
  EXPECT_EQ(supervisor->address().error().message,
            "O servidor local de dados não iniciou; veja o registro do programa.");
}

TEST(BackendSupervisor, KeepsTheLastAddressWhileACrashingServerIsRestarted) {
  testing::TempFolder folder;
  auto supervisor = BackendSupervisor::start(options_for(fake_server(folder, /*crash=*/true), folder));
  std::this_thread::sleep_for(200ms);  // several crash-and-restart rounds
  ASSERT_TRUE(supervisor->address().ok());
  EXPECT_EQ(supervisor->address().value().anon_key, "chave");
}

TEST(BackendSupervisor, StartReturnsAtOnceAndTheAddressWaitsForASlowServer) {
  testing::TempFolder folder;
  const auto script = folder / "slow-server";
  std::ofstream(script) << "#!/bin/sh\nsleep 0.3\necho '{\"url\":\"http://127.0.0.1:'$6'\",\"anon_key\":\"chave\"}'\nexec sleep 60\n";
  std::filesystem::permissions(script, std::filesystem::perms::owner_all);

  const auto before = std::chrono::steady_clock::now();
  auto supervisor = BackendSupervisor::start(options_for(script, folder));
  // start returns well before the script's 0.3 s sleep ends, and until then the address fails with
  // the code starting.
  EXPECT_LT(std::chrono::steady_clock::now() - before, 200ms);
  EXPECT_EQ(supervisor->address().error().code, "starting");
  ASSERT_TRUE(supervisor->wait_for_address().ok());
  EXPECT_EQ(supervisor->address().value().anon_key, "chave");
}

std::string server_command_line(std::optional<pid_t> pid) {
  if (!pid) return {};
  std::ifstream in("/proc/" + std::to_string(*pid) + "/cmdline");
  // The /proc cmdline file separates arguments with NUL bytes. They become spaces so that flags
  // can be searched for.
  std::string text((std::istreambuf_iterator<char>(in)), {});
  std::replace(text.begin(), text.end(), '\0', ' ');
  return text;
}

TEST(BackendSupervisor, OpensThePhoneListenerInTheRunningServerAndAgainAfterARestart) {
  testing::TempFolder folder;
  auto options = options_for(locate_server_binary(), folder);
  options.port = 0;
  auto supervisor = BackendSupervisor::start(options);
  ASSERT_TRUE(supervisor->wait_for_address().ok()) << supervisor->address().error().message;

  const auto opened = supervisor->open_remote({"127.0.0.2", 0, {}});
  ASSERT_TRUE(opened.ok()) << opened.error().message;
  EXPECT_TRUE(opened.value().starts_with("http://127.0.0.2:")) << opened.value();
  const auto refused = supervisor->open_remote({"nao-e-endereco", 0, {}});
  ASSERT_FALSE(refused.ok());
  EXPECT_EQ(refused.error().message, "Endereço inválido para o controle remoto: nao-e-endereco");

  const pid_t first = supervisor->child_pid().value();
  ::kill(first, SIGKILL);
  ASSERT_TRUE(eventually([&] { return supervisor->child_pid().value_or(first) != first; }));
  // Until the new child has run exec, its command line is still the test's own.
  EXPECT_TRUE(eventually([&] {
    // The restarted server must be launched with the remote listener already on its command line.
    return server_command_line(supervisor->child_pid()).find("--remote-listen 127.0.0.2:0") != std::string::npos;
  }));

  supervisor->close_remote();
  ASSERT_TRUE(supervisor->wait_for_address().ok());
  const pid_t second = supervisor->child_pid().value();
  ::kill(second, SIGKILL);
  ASSERT_TRUE(eventually([&] { return supervisor->child_pid().value_or(second) != second; }));
  // After close_remote, the next restart passes --control-stdin and no longer passes any
  // --remote-listen.
  ASSERT_TRUE(eventually([&] {
    return server_command_line(supervisor->child_pid()).find("--control-stdin") != std::string::npos;
  }));
  EXPECT_EQ(server_command_line(supervisor->child_pid()).find("--remote-listen"), std::string::npos);
}

}  // namespace
}  // namespace hinova::host
