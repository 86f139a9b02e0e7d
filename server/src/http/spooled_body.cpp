/*
 * Owns one uniquely named upload file and, once asked, a read-only mapping of it. in_folder only
 * chooses the path and leaves creating the file to the writer. bytes() maps the file on its first
 * call and returns the cached view after that. The destructor unmaps the file and deletes it.
 */
#include "http/spooled_body.hpp"

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include "util/random.hpp"

namespace hinova::server {

Result<SpooledBody> SpooledBody::in_folder(const std::filesystem::path& folder) {
  std::error_code ec;
  std::filesystem::create_directories(folder, ec);
  if (ec) return Error::make("io", "Não foi possível criar a pasta de envios " + folder.string() + ": " + ec.message());
  return SpooledBody(folder / (uuid_v4() + ".upload"));
}

SpooledBody::SpooledBody(SpooledBody&& other) noexcept
    : path_(std::move(other.path_)), mapping_(std::exchange(other.mapping_, nullptr)), size_(other.size_) {
  other.path_.clear();
}

SpooledBody::~SpooledBody() {
  if (mapping_) ::munmap(mapping_, size_);
  std::error_code ignored;
  if (!path_.empty()) std::filesystem::remove(path_, ignored);
}

Result<std::string_view> SpooledBody::bytes() {
  // Later calls reuse the mapping and the size fixed when it was made.
  if (mapping_) return std::string_view(static_cast<const char*>(mapping_), size_);
  const int fd = ::open(path_.c_str(), O_RDONLY | O_CLOEXEC);
  struct stat info {};
  if (fd < 0 || ::fstat(fd, &info) != 0) {
    if (fd >= 0) ::close(fd);
    return Error::make("io", "Não foi possível ler o arquivo recebido");
  }
  size_ = static_cast<std::size_t>(info.st_size);
  // mmap rejects a zero length, so an empty upload gets an empty view without a mapping.
  if (size_ == 0) {
    ::close(fd);
    return std::string_view();
  }
  void* mapped = ::mmap(nullptr, size_, PROT_READ, MAP_PRIVATE, fd, 0);
  ::close(fd);
  if (mapped == MAP_FAILED) return Error::make("io", "Não foi possível ler o arquivo recebido");
  mapping_ = mapped;
  return std::string_view(static_cast<const char*>(mapping_), size_);
}

}  // namespace hinova::server
