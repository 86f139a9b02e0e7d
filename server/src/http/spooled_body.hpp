#pragma once
// Where an upload's body lands while it arrives: a private file in the storage folder, so a
// 50 MiB video never sits in memory. Once the body is complete, bytes() maps the file read-only
// and hands the upload handler a view (pages come from the file, not the heap). The file is
// removed when the SpooledBody is destroyed. Not thread-safe; owned by one session.

#include <filesystem>
#include <hinova/result.hpp>
#include <string_view>

namespace hinova::server {

class SpooledBody {
 public:
  // A fresh, unique path in `folder` (created when missing); the caller's writer creates the file.
  static Result<SpooledBody> in_folder(const std::filesystem::path& folder);
  SpooledBody(SpooledBody&& other) noexcept;
  SpooledBody& operator=(SpooledBody&&) = delete;
  ~SpooledBody();

  const std::filesystem::path& path() const { return path_; }
  // The whole file, mapped; Error "io" when it cannot be opened or mapped.
  Result<std::string_view> bytes();

 private:
  explicit SpooledBody(std::filesystem::path path) : path_(std::move(path)) {}
  std::filesystem::path path_;
  void* mapping_ = nullptr;
  std::size_t size_ = 0;
};

}  // namespace hinova::server
