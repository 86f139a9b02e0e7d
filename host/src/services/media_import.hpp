#pragma once
// The media import job: copies files the operator picked into the local media folder
// (Documents/HinovaPro/midia) on a thread of its own, so a large video never crosses the bridge
// and never holds up the file service.
//
// start() checks a whole request before anything is queued: every source must be a file the
// operator picked (or one inside a picked folder) and every target folder must lie inside the
// media root, else the request is refused ("denied") and nothing is copied. Jobs then run one at
// a time in the order they were started. Each file is checked before it is copied: an extension
// that names no media kind, or a content whose first bytes do not fit that kind, fails with
// "unsupported"; a target disk with less free room than the file fails with "no_space". Copies
// replace a same-name file crash-safely (atomic_file.hpp): a failed or cancelled copy leaves
// the old file and no temporary file, and the temporary files a crash left in the media folder
// are removed when the importer starts.
//
// Threads: start() and cancel() may be called from any thread. The listener's functions run on
// the import thread: progress at most once per kProgressInterval (the last value of a job's
// last file is always reported, just before its outcome), then exactly one outcome per job.
// The destructor cancels the running job, drops the queued ones unreported and joins the thread.

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "hinova/result.hpp"
#include "services/atomic_file.hpp"
#include "services/file_scope.hpp"

namespace hinova::host {

inline constexpr auto kProgressInterval = std::chrono::milliseconds(100);

struct ImportItem {
  std::filesystem::path source;         // absolute
  std::filesystem::path target_folder;  // absolute, inside the media root; created when missing
  std::string name;                     // a plain file name, the copy's name in the target folder
};

struct ImportProgress {
  std::string job_id;
  std::string file;  // the item's name
  std::size_t index = 0;  // 1-based, of count
  std::size_t count = 0;
  std::uint64_t bytes_done = 0;
  std::uint64_t bytes_total = 0;
};

struct ImportFailure {
  std::string file;
  std::filesystem::path source;
  Error error;  // code "unsupported", "no_space", "not_found", "invalid" or "io"
};

struct ImportOutcome {
  std::string job_id;
  std::vector<std::pair<std::string, std::filesystem::path>> copied;  // name, the copy's path
  std::vector<ImportFailure> failed;
  bool cancelled = false;  // the file being copied then, and those after it, are in neither list
};

struct ImportListener {
  std::function<void(const ImportProgress&)> progress;
  std::function<void(const ImportOutcome&)> done;
};

class MediaImporter {
 public:
  // Free bytes for new files in the folder; fs::space by default.
  using SpaceProbe = std::function<Result<std::uint64_t>(const std::filesystem::path& folder)>;
  using Copier = std::function<Result<void>(const std::filesystem::path& source, const std::filesystem::path& target,
                                            const CopyHooks& hooks)>;
  // Stand-ins for the disk, for tests.
  struct Disk {
    SpaceProbe free_space;
    Copier copy;
  };

  // `picks` tells which sources the operator picked and must outlive the importer.
  MediaImporter(const FileScope& picks, std::filesystem::path media_root, ImportListener listener, Disk disk = {});
  ~MediaImporter();
  MediaImporter(const MediaImporter&) = delete;
  MediaImporter& operator=(const MediaImporter&) = delete;

  // Queues the items and answers the job's id.
  Result<std::string> start(std::vector<ImportItem> items);
  // Stops a queued or running job (its outcome says "cancelled"); false when the job is not
  // known or has already finished.
  bool cancel(const std::string& job_id);

 private:
  struct Job;
  void run();
  ImportOutcome perform(Job& job);

  const FileScope& picks_;
  const FileScope media_root_;  // the media root alone: where targets may lie
  ImportListener listener_;
  Disk disk_;

  std::mutex mutex_;
  std::condition_variable wake_;
  std::deque<std::shared_ptr<Job>> queue_;  // guarded by mutex_
  std::shared_ptr<Job> running_;            // guarded by mutex_
  std::uint64_t next_id_ = 1;               // guarded by mutex_
  bool stopping_ = false;                   // guarded by mutex_
  std::thread thread_;
};

}  // namespace hinova::host
