/*
 * Takes an exclusive, non-blocking flock on the lock file and keeps its descriptor inside an
 * InstanceLock. The destructor closes that descriptor, which drops the lock. A moved-from object
 * holds -1, so it closes nothing.
 */
#include "core/instance_lock.hpp"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace hinova::host {

Result<InstanceLock> InstanceLock::acquire(const std::filesystem::path& lock_file) {
  const auto folder = lock_file.parent_path();
  std::error_code ignored;
  std::filesystem::create_directories(folder, ignored);
  const int fd = ::open(lock_file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
  if (fd < 0) return Error::make("io", "não foi possível criar " + lock_file.string() + ": " + std::strerror(errno));
  if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
    ::close(fd);
    return Error::make("busy", "o HinovaPro já está aberto neste computador (pasta " + folder.string() + ")");
  }
  return InstanceLock(fd);
}

InstanceLock::~InstanceLock() {
  if (fd_ >= 0) ::close(fd_);
}

}  // namespace hinova::host
