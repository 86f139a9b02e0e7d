// How the media import job copies one large video: how soon start() answers, how long the copy
// takes, how many progress reports it sends a second, and the process's peak memory (which
// must not grow with the file).
//
//   import_throughput FOLDER MIB     writes a MIB-MiB video under FOLDER/pendrive, imports it
//                                    into FOLDER/Documents/HinovaPro/midia/videos, prints one line
//
// FOLDER should be a throw-away folder on the disk to measure; it is left as it is.

#include <sys/resource.h>

#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <fstream>
#include <mutex>
#include <optional>
#include <string>

#include "services/media_import.hpp"

using namespace hinova::host;
namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

namespace {

void write_video(const fs::path& path, std::uint64_t mib) {
  fs::create_directories(path.parent_path());
  std::ofstream out(path, std::ios::binary);
  std::string chunk(1 << 20, 'v');
  chunk.replace(0, 12, std::string("\0\0\0\x20", 4) + "ftypisom");  // the opening an MP4 has
  for (std::uint64_t i = 0; i < mib; ++i) out.write(chunk.data(), static_cast<std::streamsize>(chunk.size()));
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "uso: import_throughput PASTA MIB\n");
    return 2;
  }
  const fs::path folder = argv[1];
  const std::uint64_t mib = std::stoull(argv[2]);
  const fs::path source = folder / "pendrive/grande.mp4";
  write_video(source, mib);
  FileScope scope({folder / "Documents"});
  scope.allow_picked(source);

  std::mutex mutex;
  std::condition_variable finished;
  std::optional<ImportOutcome> outcome;
  int reports = 0;
  MediaImporter importer(scope, folder / "Documents/HinovaPro/midia",
                         {.progress = [&](const ImportProgress&) {
                            std::lock_guard lock(mutex);
                            ++reports;
                          },
                          .done = [&](const ImportOutcome& done) {
                            std::lock_guard lock(mutex);
                            outcome = done;
                            finished.notify_all();
                          }});
  const auto begun = Clock::now();
  const auto job = importer.start({{source, folder / "Documents/HinovaPro/midia/videos", "grande.mp4"}});
  const double answered_ms = std::chrono::duration<double, std::milli>(Clock::now() - begun).count();
  if (!job.ok()) {
    std::fprintf(stderr, "%s\n", job.error().message.c_str());
    return 1;
  }
  std::unique_lock lock(mutex);
  finished.wait(lock, [&] { return outcome.has_value(); });
  const double seconds = std::chrono::duration<double>(Clock::now() - begun).count();
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  std::printf("%llu MiB: resposta %.3f ms, copia %.2f s (%.0f MiB/s), %d relatos de progresso (%.1f/s), "
              "copiados %zu, falhas %zu, memoria maxima %ld KiB\n",
              static_cast<unsigned long long>(mib), answered_ms, seconds, static_cast<double>(mib) / seconds, reports,
              reports / seconds, outcome->copied.size(), outcome->failed.size(), usage.ru_maxrss);
  return outcome->copied.size() == 1 ? 0 : 1;
}
