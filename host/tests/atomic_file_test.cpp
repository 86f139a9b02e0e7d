/*
 * Tests write_text_file and copy_file_replacing. A failed or cancelled write leaves the old target
 * and no temporary file behind. A successful write keeps the target's permissions. A copy reports
 * progress after each chunk against the source's total size.
 */
#include "services/atomic_file.hpp"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include "temp_folder.hpp"

namespace hinova::host {
namespace {

namespace fs = std::filesystem;
using testing::read_file;
using testing::TempFolder;
using testing::write_file;

// Counts a folder's entries, so a leftover temporary file shows up as one entry too many.
size_t entries(const fs::path& folder) { return static_cast<size_t>(std::distance(fs::directory_iterator(folder), {})); }

TEST(AtomicFile, AFailureBeforeTheRenameLeavesTheOldContentAndNoLeftovers) {
  TempFolder folder;
  const fs::path target = folder / "temas.json";
  write_file(target, "antigo");

  // The hook runs before the rename. Its error comes back unchanged, and nothing replaces the
  // target.
  auto failed = write_text_file(target, "novo conteúdo", [] { return Result<void>(Error::make("io", "disco cheio")); });
  ASSERT_FALSE(failed.ok());
  EXPECT_EQ(failed.error().message, "disco cheio");
  EXPECT_EQ(read_file(target), "antigo");
  EXPECT_EQ(entries(folder.path()), 1u);  // the temporary file is gone
}

TEST(AtomicFile, ReplacesKeepingPermissionsAndCopiesStreamingOverATarget) {
  TempFolder folder;
  const fs::path target = folder / "layouts.json";
  write_file(target, "antigo");
  ::chmod(target.c_str(), 0640);

  // The target had mode 0640, and the file written here must keep that mode.
  ASSERT_TRUE(write_text_file(target, "{\"novo\":true}").ok());
  EXPECT_EQ(read_file(target), "{\"novo\":true}");
  struct stat info {};
  ::stat(target.c_str(), &info);
  EXPECT_EQ(info.st_mode & 0777, 0640u);

  const std::string big(300 * 1024 + 7, 'v');  // several copy chunks
  write_file(folder / "video.mp4", big);
  ASSERT_TRUE(copy_file_replacing(folder / "video.mp4", target).ok());
  EXPECT_EQ(read_file(target), big);
  EXPECT_EQ(entries(folder.path()), 2u);

  EXPECT_FALSE(write_text_file(folder / "sem-pasta/x.json", "x").ok());  // folders are the caller's job
  EXPECT_FALSE(copy_file_replacing(folder / "nao-existe", target).ok());
  EXPECT_EQ(read_file(target), big);
}

TEST(AtomicFile, ACopyReportsProgressToTheTotalAndACancelMidwayKeepsTheOldFile) {
  TempFolder folder;
  // 5 × 65536 + 11 bytes is five full 64 KiB chunks plus an 11-byte tail, which matches the six
  // progress calls expected below.
  const std::string big(5 * 65536 + 11, 'v');
  write_file(folder / "origem.mp4", big);
  const fs::path target = folder / "culto.mp4";
  write_file(target, "antigo");

  std::vector<std::uint64_t> seen;
  const CopyHooks counting{.progress = [&](std::uint64_t done, std::uint64_t total) {
    EXPECT_EQ(total, big.size());
    seen.push_back(done);
  }};
  ASSERT_TRUE(copy_file_replacing(folder / "origem.mp4", folder / "copia.mp4", counting).ok());
  ASSERT_EQ(seen.size(), 6u);
  EXPECT_EQ(seen.back(), big.size());

  int chunks = 0;
  // cancelled turns true after the second progress call, so the copy stops there with two chunks
  // counted.
  const CopyHooks cancelling{.progress = [&](std::uint64_t, std::uint64_t) { ++chunks; },
                             .cancelled = [&] { return chunks == 2; }};
  auto cancelled = copy_file_replacing(folder / "origem.mp4", target, cancelling);
  ASSERT_FALSE(cancelled.ok());
  EXPECT_EQ(cancelled.error().code, "cancelled");
  EXPECT_EQ(chunks, 2);
  EXPECT_EQ(read_file(target), "antigo");
  EXPECT_EQ(entries(folder.path()), 3u);  // origem, copia and the old culto: no temporary file

  // A missing source gives the error code not_found.
  EXPECT_EQ(copy_file_replacing(folder / "nao-existe.mp4", target).error().code, "not_found");
}

}  // namespace
}  // namespace hinova::host
