/*
 * Runs media imports on one worker thread of its own. start() checks every item against the
 * operator's picks and the media-root scope, rewrites each to its canonical paths and queues a
 * Job. run() waits on the condition variable, takes jobs in order and hands each to perform(),
 * which copies the items one by one through copy_one() and the Disk functions. cancel() and the
 * destructor set the job's atomic flag, which perform() reads between items and the copier reads
 * before each chunk. Progress passes through a ProgressGate that limits its rate and sends the
 * held last value before the outcome.
 */
#include "services/media_import.hpp"

#include <atomic>
#include <fstream>
#include <optional>

#include "services/media_signature.hpp"

namespace hinova::host {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

struct MediaImporter::Job {
  std::string id;
  std::vector<ImportItem> items;  // sources and target folders canonical, as checked
  std::atomic<bool> cancelled{false};
};

namespace {

// A name the listing would show, and nothing that leaves the target folder.
bool is_plain_name(const std::string& name) {
  // A leading dot also excludes "." and "..". The three-character view keeps the NUL byte in the
  // set, which a plain literal would end before, so separators and NUL can neither lead out of the
  // target folder nor cut the name short.
  return !name.empty() && name.size() <= 255 && !name.starts_with('.') &&
         name.find_first_of(std::string_view("/\\\0", 3)) == std::string::npos;
}

Error unsupported(const std::string& name) {
  return Error::make("unsupported", "Formato não suportado ou arquivo corrompido: " + name);
}

struct Head {
  std::string bytes;  // the first kSignatureBytes, or the whole of a shorter file
  std::uint64_t size = 0;
};

Result<Head> read_head(const fs::path& source) {
  std::error_code error;
  const auto size = fs::file_size(source, error);
  if (error) {
    const bool missing = error == std::errc::no_such_file_or_directory;
    return Error::make(missing ? "not_found" : "invalid", "Não foi possível ler " + source.string() + ": " + error.message());
  }
  std::ifstream in(source, std::ios::binary);
  Head head{std::string(kSignatureBytes, '\0'), size};
  in.read(head.bytes.data(), static_cast<std::streamsize>(head.bytes.size()));
  // A file shorter than kSignatureBytes sets both eof and fail, which is not an error here; only
  // bad, or fail without eof, counts as a failed read.
  if (in.bad() || (!in && !in.eof())) return Error::make("io", "Não foi possível ler " + source.string());
  head.bytes.resize(static_cast<std::size_t>(in.gcount()));
  return head;
}

// replace_file()'s temporary files that a crash or a power cut left behind in the media folder:
// hidden from listings, but each as large as the copy it held.
void remove_crash_leftovers(const fs::path& media_root) {
  std::error_code error;
  // A failed open or a failed step ends the walk quietly. Each removal ignores its own error, so
  // one file that cannot be removed does not stop the rest.
  for (fs::recursive_directory_iterator it(media_root, error), end; !error && it != end; it.increment(error)) {
    std::error_code ignored;
    if (is_replacement_temp_name(it->path().filename().string()) && it->is_regular_file(ignored)) {
      fs::remove(it->path(), ignored);
    }
  }
}

Result<std::uint64_t> available_space(const fs::path& folder) {
  std::error_code error;
  const auto space = fs::space(folder, error);
  if (error) return Error::make("io", "Não foi possível consultar o espaço livre em " + folder.string() + ": " + error.message());
  return static_cast<std::uint64_t>(space.available);
}

// Passes progress on at most once per interval. A value that comes too soon is held, so the
// latest one can still be sent when the job ends.
class ProgressGate {
 public:
  explicit ProgressGate(const std::function<void(const ImportProgress&)>& report) : report_(report) {}

  void offer(const ImportProgress& progress) {
    const auto now = Clock::now();
    // The first offer always passes because last_ is still empty. For example, offers at 0 ms and
    // 40 ms send the first and hold the second; an offer at 120 ms is sent and clears the hold.
    if (last_ && now - *last_ < kProgressInterval) {
      held_ = progress;
      holding_ = true;
      return;
    }
    send(progress, now);
  }

  // Sends the held value once its turn has come.
  void flush() {
    if (!holding_) return;
    // Sleeps the import thread until a full interval has passed since the last send, so even the
    // final value keeps the rate. last_ is always set here, because holding requires an earlier
    // send.
    std::this_thread::sleep_until(*last_ + kProgressInterval);
    send(held_, Clock::now());
  }

 private:
  void send(const ImportProgress& progress, Clock::time_point now) {
    if (report_) report_(progress);
    last_ = now;
    holding_ = false;
  }

  // Holds a reference to the listener's function. The gate lives inside perform(), so it never
  // outlives the importer that owns the function.
  const std::function<void(const ImportProgress&)>& report_;
  std::optional<Clock::time_point> last_;
  ImportProgress held_;
  bool holding_ = false;
};

// Checks one file's kind, content and the room for it, then copies it, reporting progress.
Result<void> copy_one(const ImportItem& item, const MediaImporter::Disk& disk, const std::atomic<bool>& cancelled,
                      ProgressGate& gate, ImportProgress progress) {
  const auto kind = media_kind_for(item.name);
  if (!kind) return unsupported(item.name);
  auto head = read_head(item.source);
  if (!head.ok()) return head.error();
  if (!content_fits(*kind, head.value().bytes)) return unsupported(item.name);

  std::error_code error;
  // The folder is created before the space query, because that query needs a path that exists.
  fs::create_directories(item.target_folder, error);
  if (error) return Error::make("io", "Não foi possível criar a pasta " + item.target_folder.string() + ": " + error.message());
  auto room = disk.free_space(item.target_folder);
  if (!room.ok()) return room.error();
  const std::uint64_t size = head.value().size;
  // The whole size is required even when a same-name file will be replaced, since the temporary
  // copy sits beside the old file until the rename.
  if (room.value() < size) {
    return Error::make("no_space", "Espaço insuficiente no disco para importar " + item.name + " (" +
                                       std::to_string(size) + " bytes, livres " + std::to_string(room.value()) + ")");
  }
  progress.bytes_total = size;
  gate.offer(progress);
  const CopyHooks hooks{.progress =
                            [&](std::uint64_t done, std::uint64_t total) {
                              progress.bytes_done = done;
                              progress.bytes_total = total;
                              gate.offer(progress);
                            },
                        .cancelled = [&] { return cancelled.load(); }};
  return disk.copy(item.source, item.target_folder / item.name, hooks);
}

}  // namespace

MediaImporter::MediaImporter(const FileScope& picks, fs::path media_root, ImportListener listener, Disk disk)
    : picks_(picks), media_root_({media_root}), listener_(std::move(listener)), disk_(std::move(disk)) {
  if (!disk_.free_space) disk_.free_space = available_space;
  if (!disk_.copy) disk_.copy = [](const fs::path& source, const fs::path& target, const CopyHooks& hooks) {
    return copy_file_replacing(source, target, hooks);
  };
  // media_root_ was already built from media_root in the initializer list, so moving it here is
  // safe. Leftover temporary files are removed on the import thread before the first job, so the
  // constructor does not wait for that walk.
  thread_ = std::thread([this, media_root = std::move(media_root)] {
    remove_crash_leftovers(media_root);
    run();
  });
}

MediaImporter::~MediaImporter() {
  {
    std::lock_guard lock(mutex_);
    stopping_ = true;
    if (running_) running_->cancelled = true;
  }
  wake_.notify_all();
  thread_.join();
}

Result<std::string> MediaImporter::start(std::vector<ImportItem> items) {
  // Every item is checked and rewritten before anything is queued, so one bad item refuses the
  // whole request.
  for (auto& item : items) {
    auto source = picks_.resolve_picked(item.source);
    if (!source.ok()) {
      return Error::make("denied", "Só é possível importar arquivos escolhidos pelo operador: " + item.source.string());
    }
    auto folder = media_root_.resolve(item.target_folder);
    if (!folder.ok()) {
      return Error::make("denied", "A pasta de destino fica fora da pasta de mídia: " + item.target_folder.string());
    }
    if (!is_plain_name(item.name)) return Error::make("invalid", "Nome de arquivo inválido para importar: " + item.name);
    item.source = std::move(source).value();
    item.target_folder = std::move(folder).value();
  }
  auto job = std::make_shared<Job>();
  job->items = std::move(items);
  {
    std::lock_guard lock(mutex_);
    job->id = "import-" + std::to_string(next_id_++);
    queue_.push_back(job);
  }
  wake_.notify_all();
  return job->id;
}

bool MediaImporter::cancel(const std::string& job_id) {
  std::lock_guard lock(mutex_);
  const auto matches = [&](const std::shared_ptr<Job>& job) { return job && job->id == job_id; };
  // A finished job is neither running nor queued, so cancel() answers false for it. A queued job
  // that is cancelled still reaches perform(), which sees the flag at once and reports it as
  // cancelled with empty lists.
  if (matches(running_)) {
    running_->cancelled = true;
    return true;
  }
  for (const auto& job : queue_) {
    if (matches(job)) {
      job->cancelled = true;
      return true;
    }
  }
  return false;
}

void MediaImporter::run() {
  for (;;) {
    std::shared_ptr<Job> job;
    {
      std::unique_lock lock(mutex_);
      wake_.wait(lock, [&] { return stopping_ || !queue_.empty(); });
      if (stopping_) return;
      job = std::move(queue_.front());
      queue_.pop_front();
      running_ = job;
    }
    const ImportOutcome outcome = perform(*job);
    {
      std::lock_guard lock(mutex_);
      running_.reset();
      // Once the importer is stopping, the outcome of the job it cut short is not reported.
      if (stopping_) return;
    }
    if (listener_.done) listener_.done(outcome);
  }
}

ImportOutcome MediaImporter::perform(Job& job) {
  ImportOutcome outcome{.job_id = job.id};
  ProgressGate gate(listener_.progress);
  for (std::size_t i = 0; i < job.items.size(); ++i) {
    if (job.cancelled) {
      outcome.cancelled = true;
      break;
    }
    const ImportItem& item = job.items[i];
    const auto copied = copy_one(item, disk_, job.cancelled, gate,
                                 {.job_id = job.id, .file = item.name, .index = i + 1, .count = job.items.size()});
    if (copied.ok()) {
      outcome.copied.emplace_back(item.name, item.target_folder / item.name);
    } else if (copied.error().code == "cancelled") {
      outcome.cancelled = true;
      break;
    } else {
      outcome.failed.push_back({item.name, item.source, copied.error()});
    }
  }
  // Runs before perform() returns, and run() calls done only afterwards, so the last progress
  // value always comes before the outcome.
  gate.flush();
  return outcome;
}

}  // namespace hinova::host
