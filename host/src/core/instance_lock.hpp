#pragma once
// One running program per data folder: two processes writing the same web storage and local
// backend would corrupt both. The lock is held for the life of the object and released by the
// system if the process dies.

#include <filesystem>

#include "hinova/result.hpp"

namespace hinova::host {

class InstanceLock {
 public:
  // Takes the lock file `lock_file` (its folder is created). Fails with code "busy" when another
  // process holds it.
  static Result<InstanceLock> acquire(const std::filesystem::path& lock_file);

  InstanceLock(InstanceLock&& other) noexcept : fd_(other.fd_) { other.fd_ = -1; }
  InstanceLock& operator=(InstanceLock&&) = delete;
  ~InstanceLock();

 private:
  explicit InstanceLock(int fd) : fd_(fd) {}
  int fd_;
};

}  // namespace hinova::host
