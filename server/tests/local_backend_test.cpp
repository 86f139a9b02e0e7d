/*
 * Starts real LocalBackend instances in throwaway temporary directories. The tests check port
 * choice, the persisted key and its file mode, and the errors for a taken port or a corrupt secret
 * file.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <hinova/server/local_backend.hpp>

namespace hinova::server {
namespace {

struct TempDir {
  std::filesystem::path path;
  TempDir() {
    std::string pattern = (std::filesystem::temp_directory_path() / "hinova-backend-XXXXXX").string();
    // mkdtemp replaces XXXXXX in place, so the pattern must be a writable string.
    path = mkdtemp(pattern.data());
  }
  ~TempDir() { std::filesystem::remove_all(path); }
};

TEST(LocalBackend, StartsOnAFreePortAndKeepsItsKeyAcrossRestarts) {
  TempDir dir;
  std::string first_key;
  {
    // Port 0 lets the system pick a free port, which port() then reports.
    auto backend = LocalBackend::start({"127.0.0.1", 0, dir.path, false, 1});
    ASSERT_TRUE(backend.ok()) << backend.error().message;
    EXPECT_NE(backend.value()->port(), 0);
    EXPECT_EQ(backend.value()->url(), "http://127.0.0.1:" + std::to_string(backend.value()->port()));
    first_key = backend.value()->anon_key();
    // The anon key is expected to be exactly 208 characters.
    EXPECT_EQ(first_key.size(), 208u);
    backend.value()->stop();
    backend.value()->stop();  // idempotent
  }
  struct stat info {};
  ASSERT_EQ(stat((dir.path / "jwt-secret.json").c_str(), &info), 0);
  // The secret file must be readable and writable by its owner only.
  EXPECT_EQ(info.st_mode & 0777, 0600);
  EXPECT_TRUE(std::filesystem::exists(dir.path / "server.json"));

  auto again = LocalBackend::start({"127.0.0.1", 0, dir.path, false, 1});
  ASSERT_TRUE(again.ok());
  // A second start in the same directory reuses the stored secret, so the anon key is unchanged.
  EXPECT_EQ(again.value()->anon_key(), first_key);
}

TEST(LocalBackend, ReportsATakenPortInPortuguese) {
  TempDir first_dir, second_dir;
  auto holder = LocalBackend::start({"127.0.0.1", 0, first_dir.path, false, 1});
  ASSERT_TRUE(holder.ok());
  const auto port = holder.value()->port();
  // Asking for the port the first backend holds fails with port_in_use and a Portuguese message
  // that names that port.
  auto clash = LocalBackend::start({"127.0.0.1", port, second_dir.path, false, 1});
  ASSERT_FALSE(clash.ok());
  EXPECT_EQ(clash.error().code, "port_in_use");
  EXPECT_NE(clash.error().message.find("já está em uso"), std::string::npos);
  EXPECT_NE(clash.error().message.find(std::to_string(port)), std::string::npos);
}

TEST(LocalBackend, RefusesACorruptSecretInsteadOfReplacingIt) {
  TempDir dir;
  { std::ofstream(dir.path / "jwt-secret.json") << "{\"secret\":1}"; }
  auto backend = LocalBackend::start({"127.0.0.1", 0, dir.path, false, 1});
  ASSERT_FALSE(backend.ok());
  EXPECT_EQ(backend.error().code, "corrupt");
}

}  // namespace
}  // namespace hinova::server
