/*
 * Checks the start-up and app commands against a FakeShell. The fake records each window or open
 * operation as a "label:verb" string and makes the operations listed in failing fail.
 * close_splashscreen shows and focuses main before closing the splash. open_url passes only web
 * and mail addresses on, unchanged. Through the router every app command answers null.
 */
#include "app/app_commands.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <optional>

#include "app/startup.hpp"
#include "fake_shell.hpp"

namespace hinova::host {
namespace {

using ::testing::ElementsAre;
using testing::FakeShell;

TEST(CloseSplashscreen, ShowsAndFocusesMainThenClosesSplash) {
  FakeShell shell;
  ASSERT_TRUE(open_startup_windows(shell).ok());
  // Cleared so that only the operations of close_splashscreen itself are compared.
  shell.operations.clear();

  close_splashscreen(shell);
  EXPECT_THAT(shell.operations, ElementsAre("main:show", "main:focus", "splashscreen:close"));
  EXPECT_EQ(shell.window("splashscreen"), nullptr);

  // A second call finds no splash: the main window is shown and focused again, nothing fails.
  shell.operations.clear();
  close_splashscreen(shell);
  EXPECT_THAT(shell.operations, ElementsAre("main:show", "main:focus"));
}

TEST(CloseSplashscreen, SkipsMissingWindowsAndGoesOnAfterAFailure) {
  FakeShell shell;
  close_splashscreen(shell);  // no windows at all
  EXPECT_TRUE(shell.operations.empty());

  ASSERT_TRUE(open_startup_windows(shell).ok());
  shell.operations.clear();
  // Show and focus of main are made to fail, and the splash must still be closed afterwards.
  shell.failing = {"main:show", "main:focus"};
  close_splashscreen(shell);
  EXPECT_THAT(shell.operations, ElementsAre("main:show", "main:focus", "splashscreen:close"));
}

TEST(StartupWindows, SplashFirstBothHiddenWithTheirProperties) {
  FakeShell shell;
  ASSERT_TRUE(open_startup_windows(shell).ok());
  // The splash is created before main, and both start hidden.
  ASSERT_EQ(shell.created.size(), 2u);
  const auto& splash = shell.created[0];
  const auto& main = shell.created[1];
  EXPECT_EQ(splash.label, "splashscreen");
  EXPECT_EQ(splash.url, "/splash.html?splash=true");
  EXPECT_EQ(std::make_pair(splash.width, splash.height), std::make_pair(480, 300));
  EXPECT_TRUE(splash.transparent && splash.always_on_top && splash.center);
  EXPECT_FALSE(splash.resizable || splash.decorations || splash.visible);
  EXPECT_EQ(main.label, "main");
  EXPECT_EQ(main.url, "index.html");
  EXPECT_EQ(std::make_pair(main.width, main.height), std::make_pair(1280, 800));
  EXPECT_TRUE(main.resizable);
  EXPECT_FALSE(main.decorations || main.visible || main.devtools || main.transparent);
  ASSERT_TRUE(main.background.has_value());
  EXPECT_NEAR(main.background->red * 255, 9, 1e-9);
  EXPECT_NEAR(main.background->blue * 255, 11, 1e-9);
  // The set-up step turned swipe navigation off on the main window.
  EXPECT_THAT(shell.operations, ElementsAre("main:swipe:off"));
}

TEST(OpenUrl, HandsOnlyWebAndMailAddressesToTheSystemVerbatim) {
  struct Case {
    std::string url;
    bool opened;
  };
  // Accepted are http or https in any letter case, and mailto. Refused are other schemes, bare
  // paths, an address holding shell characters or spaces, a scheme without two slashes or with an
  // empty host, and the empty string.
  const Case cases[] = {
      {"https://hinovapro.com/ajuda?x=1&y=2", true},
      {"HTTP://example.org", true},
      {"mailto:suporte@example.org?subject=Feedback%20Hinova%20PRO", true},
      {"file:///etc/passwd", false},
      {"javascript:alert(1)", false},
      {"/usr/bin/xterm", false},
      {"https://a.org/$(reboot)` `", false},  // a space would split it for a naive handler
      {"https:/missing-slash", false},
      {"https:///etc", false},
      {"smb://server/share", false},
      {"", false},
  };
  for (const auto& [url, opened] : cases) {
    FakeShell shell;
    EXPECT_EQ(open_url(shell, url), opened) << url;
    if (opened) {
      // An accepted address reaches the shell exactly as given, as a single open operation.
      EXPECT_THAT(shell.operations, ElementsAre("open:" + url));
    } else {
      EXPECT_TRUE(shell.operations.empty()) << url;
    }
  }
}

TEST(AppCommands, RunThroughTheRouterAndAlwaysResolveWithNull) {
  FakeShell shell;
  ASSERT_TRUE(open_startup_windows(shell).ok());
  BridgeRouter router;
  WorkerPool workers(2);
  register_app_commands(router, shell, workers);

  auto invoke = [&](const std::string& message) {
    std::optional<Result<std::string>> answer;
    router.handle("main", message, [&](Result<std::string> reply) { answer = std::move(reply); });
    // Waits through the fake shell's run_until until the reply has been stored, and fails the
    // check for this message if it never is.
    EXPECT_TRUE(shell.run_until([&] { return answer.has_value(); })) << message;
    return *answer;
  };

  auto closed = invoke(R"({"kind":"invoke","command":"close_splashscreen","args":{}})");
  ASSERT_TRUE(closed.ok());
  EXPECT_EQ(closed.value(), "null");
  EXPECT_EQ(shell.window("splashscreen"), nullptr);

  // Makes the shell's open of this address fail, to show that the command still resolves.
  shell.failing = {"open:https://example.org"};
  auto opened = invoke(R"({"kind":"invoke","command":"open_url","args":{"url":"https://example.org"}})");
  ASSERT_TRUE(opened.ok());  // a failed launch is dropped
  EXPECT_EQ(opened.value(), "null");
  auto refused = invoke(R"({"kind":"invoke","command":"open_url","args":{"url":"file:///etc/passwd"}})");
  ASSERT_TRUE(refused.ok());
  EXPECT_EQ(refused.value(), "null");
  // The refused address never reached the shell's open operation.
  EXPECT_EQ(std::ranges::count(shell.operations, std::string("open:file:///etc/passwd")), 0);
}

}  // namespace
}  // namespace hinova::host
