#pragma once
// Which paths the UI's file operations and the media server may touch.
//
// The scope is a set of root folders (each with everything beneath it) plus the files and
// folders the operator picked in a native dialog during this run. A requested path is first
// made canonical (symlinks followed, "." and ".." resolved) and only then compared, so a ".."
// or a symlink that leads out of the scope is refused, and the caller works on the canonical
// path it gets back. There is no deny list.
//
// Thread-safety: every method may be called from any thread (the media server checks paths on
// its own thread while dialogs add picks on the UI thread).

#include <filesystem>
#include <mutex>
#include <vector>

#include "hinova/result.hpp"

namespace hinova::host {

class FileScope {
 public:
  // Roots may not exist yet (Documents on a fresh machine); they are made canonical at each
  // check, so a root created later, or one reached through a symlink, still matches.
  explicit FileScope(std::vector<std::filesystem::path> roots);

  // Adds a file (that file only) or a folder (with everything beneath it) picked in a dialog.
  // A picked path that does not exist yet (a save dialog's target) is allowed as a file.
  void allow_picked(const std::filesystem::path& path);

  // The canonical form of `requested` when it lies inside the scope; otherwise an Error with
  // code "denied" (outside, dangling symlink) or "invalid" (empty, relative). Touches nothing
  // beyond reading the file system's metadata.
  Result<std::filesystem::path> resolve(const std::filesystem::path& requested) const;

  // True when the canonical `path` is one of the configured root folders themselves, which
  // the UI may fill but never remove or rename.
  bool is_root(const std::filesystem::path& path) const;

 private:
  struct Picked {
    std::filesystem::path path;  // canonical
    bool folder;
  };

  mutable std::mutex mutex_;
  std::vector<std::filesystem::path> roots_;  // as configured
  std::vector<Picked> picked_;                // guarded by mutex_
};

// True when `path` is `base` or lies beneath it, compared element by element (so "/a/bc" is not
// inside "/a/b"). Both must already be canonical.
bool is_within(const std::filesystem::path& path, const std::filesystem::path& base);

}  // namespace hinova::host
