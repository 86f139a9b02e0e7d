// The import job over real files in a throw-away home: what reaches the media folder, what the
// listener hears, and what a cancel, a failure or a hostile request leaves behind.

#include "services/media_import.hpp"

#include <gtest/gtest.h>

#include <condition_variable>
#include <mutex>
#include <thread>

#include "temp_folder.hpp"

namespace hinova::host {
namespace {

namespace fs = std::filesystem;
using std::string_literals::operator""s;
using testing::read_file;
using testing::TempFolder;
using testing::write_file;

// The s literal keeps the embedded zero bytes, which a plain C string would cut short. These are
// the heads the signature test accepts for .png and .mp4, and tests append padding after them.
const std::string kPngHead = "\x89PNG\r\n\x1A\n\0\0\0\rIHDR"s;
const std::string kMp4Head = "\0\0\0\x20" "ftypisom"s;

// Everything the importer told, in order, and a way to wait for it.
class Heard {
 public:
  // Both callbacks capture this, so a Heard must outlive every importer built from its listener.
  // Each callback goes through record, so a thread waiting in outcomes or wait_for_progress wakes
  // on the change.
  ImportListener listener() {
    return {.progress = [this](const ImportProgress& progress) { record([&] { progress_.push_back(progress); }); },
            .done = [this](const ImportOutcome& outcome) { record([&] { done_.push_back(outcome); }); }};
  }
  // Waits (at most ten seconds) until `count` jobs have ended.
  std::vector<ImportOutcome> outcomes(std::size_t count) {
    std::unique_lock lock(mutex_);
    // On timeout this returns whatever has arrived rather than hanging. Callers therefore check
    // the size or use at(). The predicate also absorbs spurious wakeups.
    changed_.wait_for(lock, std::chrono::seconds(10), [&] { return done_.size() >= count; });
    return done_;
  }
  std::vector<ImportProgress> progress() {
    std::lock_guard lock(mutex_);
    return progress_;
  }
  void wait_for_progress() {
    std::unique_lock lock(mutex_);
    changed_.wait_for(lock, std::chrono::seconds(10), [&] { return !progress_.empty(); });
  }

 private:
  template <typename Change>
  void record(Change change) {
    {
      std::lock_guard lock(mutex_);
      change();
    }
    // It notifies after the lock is released, so a woken waiter can take the mutex at once. Each
    // wait's predicate then rechecks the vectors.
    changed_.notify_all();
  }
  std::mutex mutex_;
  std::condition_variable changed_;
  std::vector<ImportProgress> progress_;
  std::vector<ImportOutcome> done_;
};

// Temporary copies are hidden files named ".<name>.tmp-XXXXXX" beside their target.
std::vector<std::string> leftovers(const fs::path& folder) {
  std::vector<std::string> found;
  for (const auto& entry : fs::recursive_directory_iterator(folder)) {
    // It matches by substring, so it also finds names a test planted itself, such as
    // .config.tmp-notas in the crash test.
    if (entry.path().filename().string().find(".tmp-") != std::string::npos) found.push_back(entry.path().string());
  }
  return found;
}

std::vector<std::string> names_of(const ImportOutcome& outcome) {
  std::vector<std::string> names;
  for (const auto& [name, path] : outcome.copied) names.push_back(name);
  return names;
}

class MediaImportTest : public ::testing::Test {
 protected:
  // A file outside Documents, picked by the operator.
  fs::path picked(const std::string& name, const std::string& content) {
    // Files land under home_/pendrive, outside the scope's only root. Only allow_picked lets the
    // importer take them; an unpicked file there is refused as denied.
    const fs::path path = home_ / "pendrive" / name;
    write_file(path, content);
    scope_.allow_picked(path);
    return path;
  }
  fs::path media(const std::string& rest = "") const { return home_ / "Documents/HinovaPro/midia" / rest; }
  // Keep it while the jobs run: its end drops them unreported.
  std::unique_ptr<MediaImporter> importer(MediaImporter::Disk disk = {}) {
    // Tests pass a Disk only to replace copy or free_space. With the default {}, the first test
    // sees real bytes reach the media folder.
    return std::make_unique<MediaImporter>(scope_, media(), heard_.listener(), std::move(disk));
  }

  TempFolder home_;
  // It is declared after home_, so home_ exists when this is built. Documents is its only root.
  FileScope scope_{{home_ / "Documents"}};
  Heard heard_;
};

TEST_F(MediaImportTest, CopiesEachFileWholeAndProgressReachesTheTotal) {
  // 3 MiB plus the head makes the copy report progress repeatedly. The test checks that the first
  // progress event carries this whole size as bytes_total.
  const std::string video = kMp4Head + std::string(3 * 1024 * 1024, 'v');  // many copy chunks
  const std::string picture = kPngHead + std::string(1000, 'p');
  auto jobs = importer();
  auto job = jobs->start({{picked("culto.mp4", video), media("videos"), "culto.mp4"},
                                {picked("aviso.png", picture), media("imagens/avisos"), "Aviso 1.png"}});
  ASSERT_TRUE(job.ok()) << job.error().message;
  // at(0) throws instead of reading past the end if no outcome arrived within the wait.
  const auto outcome = heard_.outcomes(1).at(0);

  EXPECT_EQ(outcome.job_id, job.value());
  EXPECT_FALSE(outcome.cancelled);
  EXPECT_TRUE(outcome.failed.empty());
  // Copied entries follow item order and carry the requested name (Aviso 1.png), not the source
  // file's name.
  EXPECT_EQ(names_of(outcome), (std::vector<std::string>{"culto.mp4", "Aviso 1.png"}));
  EXPECT_EQ(read_file(media("videos/culto.mp4")), video);
  EXPECT_EQ(read_file(media("imagens/avisos/Aviso 1.png")), picture);
  EXPECT_TRUE(leftovers(media()).empty());

  const auto progress = heard_.progress();
  ASSERT_FALSE(progress.empty());
  const ImportProgress& last = progress.back();
  EXPECT_EQ(last.file, "Aviso 1.png");
  EXPECT_EQ(last.index, 2u);
  EXPECT_EQ(last.count, 2u);
  // The last event describes the second file alone: bytes_done and bytes_total are that file's
  // size, not the job's sum, and index 2 of count 2 shows the index starts at 1.
  EXPECT_EQ(last.bytes_done, picture.size());
  EXPECT_EQ(last.bytes_total, picture.size());
  EXPECT_EQ(progress.front().bytes_total, video.size());
}

TEST_F(MediaImportTest, ProgressComesAtMostTenTimesASecond) {
  // A slow disk: 60 chunks over about 600 ms.
  const MediaImporter::Disk slow{.copy = [](const fs::path& source, const fs::path& target, const CopyHooks& hooks) {
    for (std::uint64_t chunk = 1; chunk <= 60; ++chunk) {
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
      hooks.progress(chunk, 60);
    }
    return copy_file_replacing(source, target);
  }};
  const auto begun = std::chrono::steady_clock::now();
  auto jobs = importer(slow);
  ASSERT_TRUE(jobs->start({{picked("culto.mp4", kMp4Head), media("videos"), "culto.mp4"}}).ok());
  heard_.outcomes(1);
  const auto elapsed = std::chrono::steady_clock::now() - begun;

  const auto progress = heard_.progress();
  // elapsed spans the whole job, so the bound is loose. With an interval of 100 ms, a run of 650
  // ms allows at most 650/100 + 1 = 7 events.
  EXPECT_LE(progress.size(), static_cast<std::size_t>(elapsed / kProgressInterval) + 1);
  // Sixty reports over roughly 600 ms must still yield several events, so throttling thins them
  // out without silencing them.
  EXPECT_GE(progress.size(), 4u);
  // The last event carries the final count, 60 of 60, so the listener ends on the true total.
  EXPECT_EQ(progress.back().bytes_done, 60u);
}

TEST_F(MediaImportTest, JobsRunOneAtATimeAndACancelKeepsTheOldFileAndLeavesNoTemporaryFile) {
  write_file(media("videos/culto.mp4"), "o culto de domingo passado");
  // Each chunk takes a while, so the cancel lands in the middle of the copy.
  const MediaImporter::Disk slow{.copy = [](const fs::path& source, const fs::path& target, const CopyHooks& hooks) {
    CopyHooks slowed = hooks;
    // Capturing hooks by reference is valid because copy_file_replacing runs within this same
    // call. The added 20 ms per report stretches the 4 MiB copy.
    slowed.progress = [&](std::uint64_t done, std::uint64_t total) {
      hooks.progress(done, total);
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
    };
    return copy_file_replacing(source, target, slowed);
  }};
  auto jobs = importer(slow);
  const auto video = picked("culto.mp4", kMp4Head + std::string(4 * 1024 * 1024, 'v'));
  const auto picture = picked("aviso.png", kPngHead);
  const auto first = jobs->start({{video, media("videos"), "culto.mp4"}});
  const auto second = jobs->start({{picture, media("imagens"), "cancelado.png"}});
  // Three jobs queue at once. While the first copies, the other two wait, which lets the second be
  // cancelled before it starts.
  const auto third = jobs->start({{picture, media("imagens"), "aviso.png"}});
  ASSERT_TRUE(first.ok() && second.ok() && third.ok());
  EXPECT_TRUE(jobs->cancel(second.value()));  // still queued
  // Waiting for the first progress event makes sure the first job is inside its copy when it is
  // cancelled.
  heard_.wait_for_progress();
  EXPECT_TRUE(jobs->cancel(first.value()));  // copying

  const auto outcomes = heard_.outcomes(3);
  ASSERT_EQ(outcomes.size(), 3u);
  // Outcomes follow queue order even though the second job was cancelled first.
  EXPECT_EQ(outcomes[0].job_id, first.value());
  EXPECT_TRUE(outcomes[0].cancelled);
  EXPECT_TRUE(outcomes[0].copied.empty() && outcomes[0].failed.empty());
  EXPECT_EQ(outcomes[1].job_id, second.value());
  EXPECT_TRUE(outcomes[1].cancelled);
  EXPECT_EQ(outcomes[2].job_id, third.value());
  EXPECT_EQ(names_of(outcomes[2]), std::vector<std::string>{"aviso.png"});

  // The cancelled copy never replaced the target that was already there.
  EXPECT_EQ(read_file(media("videos/culto.mp4")), "o culto de domingo passado");
  EXPECT_FALSE(fs::exists(media("imagens/cancelado.png")));
  EXPECT_TRUE(leftovers(media()).empty());
  EXPECT_FALSE(jobs->cancel(third.value()));  // already done
}

TEST_F(MediaImportTest, TemporaryFilesACrashLeftInTheMediaFolderAreRemovedAtStart) {
  write_file(media("videos/.culto.mp4.tmp-a1B2c3"), "metade de um vídeo");
  write_file(media("videos/culto.mp4"), "o vídeo inteiro");
  // This name contains .tmp- but does not follow the pattern beside an existing target, so the
  // sweep must keep it while removing the file above.
  write_file(media("videos/.config.tmp-notas"), "do operador");  // not one of ours
  auto jobs = importer();
  // An empty job is enough here. Its outcome shows the sweep has already run.
  ASSERT_TRUE(jobs->start({}).ok());
  heard_.outcomes(1);  // the sweep runs before the first job
  EXPECT_EQ(leftovers(media()), std::vector<std::string>{media("videos/.config.tmp-notas").string()});
  EXPECT_EQ(read_file(media("videos/culto.mp4")), "o vídeo inteiro");
}

TEST_F(MediaImportTest, AFileThatCannotBeCopiedFailsAloneWithItsReason) {
  write_file(media("imagens/foto.png"), "a foto antiga");
  const MediaImporter::Disk disk{
      .free_space = [&](const fs::path& folder) -> Result<std::uint64_t> {
        // Only the folder named cheio reports 10 bytes free, and every other folder reports 2^40,
        // so only grande.mp4 fails for space.
        return folder.filename() == "cheio" ? 10 : std::uint64_t{1} << 40;
      },
      // The disk gives way after foto.png's content is written, before it replaces the old one.
      .copy = [](const fs::path& source, const fs::path& target, const CopyHooks& hooks) {
        CopyHooks failing = hooks;
        // Only foto.png gets the failing hook; every other file keeps the caller's hooks
        // unchanged.
        if (target.filename() == "foto.png") failing.before_rename = [] { return Result<void>(Error::make("io", "falha de E/S")); };
        return copy_file_replacing(source, target, failing);
      }};
  // The signature test rejects this same content under an .mp4 name, so quebrado.mp4 fails as
  // unsupported.
  const std::string random_bytes = "\x8c\x13\xe2\x07\x55\xa1\x90\x3d\x12\x00\x7f\x42"s;
  auto jobs = importer(disk);
  auto job = jobs->start({
      {picked("quebrado.mp4", random_bytes), media("videos"), "quebrado.mp4"},
      {picked("notas.txt", "lista de hinos"), media(), "notas.txt"},
      {picked("grande.mp4", kMp4Head + std::string(100, 'v')), media("cheio"), "grande.mp4"},
      {picked("foto.png", kPngHead + "nova"), media("imagens"), "foto.png"},
      {picked("ok.png", kPngHead), media("imagens"), "ok.png"},
  });
  ASSERT_TRUE(job.ok());
  const auto outcome = heard_.outcomes(1).at(0);

  std::vector<std::pair<std::string, std::string>> failed;
  for (const auto& failure : outcome.failed) failed.emplace_back(failure.file, failure.error.code);
  // Failures come in item order, each with its own code. notas.txt is refused for its extension
  // and quebrado.mp4 for its content. None of them stops ok.png from being copied.
  EXPECT_EQ(failed, (std::vector<std::pair<std::string, std::string>>{
                        {"quebrado.mp4", "unsupported"}, {"notas.txt", "unsupported"}, {"grande.mp4", "no_space"}, {"foto.png", "io"}}));
  EXPECT_EQ(names_of(outcome), std::vector<std::string>{"ok.png"});
  EXPECT_EQ(read_file(media("imagens/foto.png")), "a foto antiga");
  EXPECT_FALSE(fs::exists(media("videos/quebrado.mp4")));
  EXPECT_FALSE(fs::exists(media("cheio/grande.mp4")));
  EXPECT_TRUE(leftovers(media()).empty());
}

TEST_F(MediaImportTest, RefusesUnpickedSourcesTargetsOutsideTheMediaFolderAndOddNames) {
  const fs::path source = picked("aviso.png", kPngHead);
  write_file(home_ / "Documents/outro.png", kPngHead);  // in scope, but never picked
  write_file(home_ / "pendrive/nao-escolhido.png", kPngHead);
  fs::create_directories(media());
  fs::create_directories(home_ / "fora");
  // This symlink lives inside the media folder and points outside it. A target through it must be
  // denied even though its path text lies under media().
  fs::create_directory_symlink(home_ / "fora", media("atalho"));

  struct Case {
    ImportItem item;
    const char* code;
  };
  // Problems with the source or the target folder give denied, and only a bad name gives invalid.
  // The relative folder "imagens" is denied rather than taken as under the media folder.
  const Case cases[] = {
      {{home_ / "pendrive/nao-escolhido.png", media("imagens"), "a.png"}, "denied"},
      {{home_ / "Documents/outro.png", media("imagens"), "a.png"}, "denied"},
      {{source, home_ / "Documents/HinovaPro/temas", "a.png"}, "denied"},
      {{source, media("../layouts"), "a.png"}, "denied"},
      {{source, media("atalho"), "a.png"}, "denied"},
      {{source, "imagens", "a.png"}, "denied"},
      {{source, media("imagens"), "../a.png"}, "invalid"},
      {{source, media("imagens"), ".oculto.png"}, "invalid"},
      {{source, media("imagens"), ""}, "invalid"},
  };
  auto jobs = importer();
  for (const auto& [item, code] : cases) {
    // A bad item refuses the whole request, good items with it included.
    auto refused = jobs->start({{source, media("imagens"), "bom.png"}, item});
    ASSERT_FALSE(refused.ok()) << item.source << " -> " << item.target_folder << " / " << item.name;
    EXPECT_EQ(refused.error().code, code) << item.target_folder << " / " << item.name;
  }
  const auto good = jobs->start({{source, media("imagens"), "bom.png"}});
  ASSERT_TRUE(good.ok());
  const auto first = heard_.outcomes(1).at(0);  // a refused request queued nothing before it
  EXPECT_EQ(first.job_id, good.value());
  EXPECT_EQ(names_of(first), std::vector<std::string>{"bom.png"});
  // Nothing reached the folder behind the symlink.
  EXPECT_TRUE(fs::is_empty(home_ / "fora"));
}

}  // namespace
}  // namespace hinova::host
