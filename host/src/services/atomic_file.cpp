/*
 * Replaces files so that readers see either the old content or the whole new one. replace_file
 * writes through a ContentWriter into a mkstemp file beside the target, fsyncs and closes it, and
 * runs an optional BeforeRename step. It then renames the file over the target and fsyncs the
 * folder. write_text_file and copy_file_replacing are writers built on it. TempFile unlinks the
 * temporary on every early return.
 */
#include "services/atomic_file.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstring>
#include <string>

namespace hinova::host {

namespace fs = std::filesystem;

namespace {

// A full disk and a missing file get codes of their own: callers tell the operator about them.
Error io_error(const std::string& what, const fs::path& path, int code) {
  const char* kind = code == ENOSPC || code == EDQUOT ? "no_space" : code == ENOENT ? "not_found" : "io";
  return Error::make(kind, what + " " + path.string() + ": " + std::strerror(code));
}

Result<void> write_all(int fd, const char* data, size_t size, const fs::path& target) {
  // write may store fewer bytes than asked, so the loop advances by what was written; EINTR
  // retries the same chunk.
  while (size > 0) {
    const ssize_t written = ::write(fd, data, size);
    if (written < 0) {
      if (errno == EINTR) continue;
      return io_error("Falha ao gravar", target, errno);
    }
    data += written;
    size -= static_cast<size_t>(written);
  }
  return success();
}

// Closes the descriptor and removes the temporary file unless it was renamed away.
class TempFile {
 public:
  TempFile(int fd, std::string path) : fd_(fd), path_(std::move(path)) {}
  ~TempFile() {
    if (fd_ >= 0) ::close(fd_);
    if (!renamed_) ::unlink(path_.c_str());
  }
  int fd() const { return fd_; }
  const std::string& path() const { return path_; }
  // fd_ is cleared before closing, so the destructor never closes it again, even when close fails.
  Result<void> close(const fs::path& target) {
    const int fd = fd_;
    fd_ = -1;
    if (::close(fd) != 0) return io_error("Falha ao gravar", target, errno);
    return success();
  }
  void renamed() { renamed_ = true; }

 private:
  int fd_;
  std::string path_;
  bool renamed_ = false;
};

// A temporary file is named ".<target name>.tmp-" and mkstemp's six characters.
constexpr std::string_view kTempMark = ".tmp-";
constexpr std::string_view kTempUnique = "XXXXXX";

}  // namespace

bool is_replacement_temp_name(std::string_view file_name) {
  // Checks the shape replace_file creates: a leading dot, at least one character before ".tmp-"
  // (mark > 1), and exactly six characters after it. ".a.tmp-Ab12Cd" matches; ".tmp-Ab12Cd" does
  // not.
  const auto mark = file_name.rfind(kTempMark);
  return file_name.starts_with('.') && mark != std::string_view::npos && mark > 1 &&
         file_name.size() - mark == kTempMark.size() + kTempUnique.size();
}

Result<void> replace_file(const fs::path& target, const ContentWriter& write_content, const BeforeRename& before_rename) {
  const fs::path folder = target.parent_path();
  if (target.filename().empty()) return Error::make("invalid", "Caminho de arquivo inválido: " + target.string());
  // For "/data/a.json" the pattern is "/data/.a.json.tmp-XXXXXX"; sharing the target's folder
  // keeps the rename within one filesystem.
  std::string pattern = (folder / ("." + target.filename().string() + std::string(kTempMark) + std::string(kTempUnique))).string();
  const int fd = ::mkstemp(pattern.data());
  if (fd < 0) return io_error("Não foi possível criar arquivo temporário para", target, errno);
  TempFile temp(fd, pattern);

  // mkstemp creates 0600; a replaced file keeps its own mode, a new one gets the usual 0644.
  struct stat existing {};
  // Only the permission bits are kept. Any stat failure, not only a missing target, gives 0644.
  const mode_t mode = ::stat(target.c_str(), &existing) == 0 ? (existing.st_mode & 07777) : 0644;
  if (::fchmod(temp.fd(), mode) != 0) return io_error("Falha ao ajustar permissões de", target, errno);

  if (auto written = write_content(temp.fd()); !written.ok()) return written;
  if (::fsync(temp.fd()) != 0) return io_error("Falha ao gravar", target, errno);
  if (auto closed = temp.close(target); !closed.ok()) return closed;
  // before_rename runs once the new content is synced and closed; an error from it aborts, and the
  // temporary is unlinked.
  if (before_rename) {
    if (auto step = before_rename(); !step.ok()) return step;
  }
  if (::rename(temp.path().c_str(), target.c_str()) != 0) return io_error("Falha ao substituir", target, errno);
  // From here the destructor must not unlink, since the temporary's name now belongs to the
  // target.
  temp.renamed();

  // Make the rename itself durable; a failure here no longer endangers either version.
  if (const int dir = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY); dir >= 0) {
    (void)::fsync(dir);
    ::close(dir);
  }
  return success();
}

Result<void> write_text_file(const fs::path& target, std::string_view text, const BeforeRename& before_rename) {
  return replace_file(
      target, [&](int fd) { return write_all(fd, text.data(), text.size(), target); }, before_rename);
}

Result<void> copy_file_replacing(const fs::path& source, const fs::path& target, const CopyHooks& hooks) {
  const int in = ::open(source.c_str(), O_RDONLY | O_CLOEXEC);
  if (in < 0) return io_error("Não foi possível abrir", source, errno);
  struct Closer {
    int fd;
    ~Closer() { ::close(fd); }
  } closer{in};
  struct stat info {};
  if (::fstat(in, &info) != 0) return io_error("Não foi possível ler", source, errno);
  if (!S_ISREG(info.st_mode)) return Error::make("invalid", "Não é um arquivo: " + source.string());

  // total is the size at open time; it only feeds progress, and the loop reads until end of file
  // regardless.
  const auto total = static_cast<std::uint64_t>(info.st_size);
  const auto copy_content = [&](int out) -> Result<void> {
    std::array<char, 1 << 16> buffer{};
    std::uint64_t done = 0;
    for (;;) {
      // Cancellation is checked before each 64 KiB read; a cancelled copy returns "cancelled" and
      // the target is left as it was.
      if (hooks.cancelled && hooks.cancelled()) return Error::make("cancelled", "Cópia cancelada: " + source.string());
      const ssize_t got = ::read(in, buffer.data(), buffer.size());
      if (got < 0) {
        if (errno == EINTR) continue;
        return io_error("Não foi possível ler", source, errno);
      }
      if (got == 0) return success();
      if (auto written = write_all(out, buffer.data(), static_cast<size_t>(got), target); !written.ok()) return written;
      done += static_cast<std::uint64_t>(got);
      if (hooks.progress) hooks.progress(done, total);
    }
  };
  return replace_file(target, copy_content, hooks.before_rename);
}

}  // namespace hinova::host
