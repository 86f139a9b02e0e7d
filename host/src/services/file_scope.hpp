#pragma once
// Which paths the UI's file operations and the media server may touch.
//
// The scope is a set of root folders (each with everything beneath it) plus the files and
// folders the operator picked in a native dialog during this run, minus the excluded places:
// the host's own stores (the local backend's secret and database, the web views' storage),
// which stay out even when they lie under a root or were picked.
//
// A path is checked in one of two ways, after which the caller works on the path it gets back:
// - resolve(): for operations on what a path leads to (read, list, make a folder, serve). Every
//   symlink is followed and "." and ".." resolved before the comparison, so a ".." or a link
//   that leads out of the scope, or into an excluded place, is refused.
// - resolve_entry(): for operations on the directory entry itself (remove, rename, status,
//   existence, the target of a write). The folder is made canonical but the last name is kept,
//   so a link there stands for itself: it can be removed or replaced wherever it points, and is
//   never used to reach its target.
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
  // Roots and excluded places may not exist yet (Documents on a fresh machine); they are
  // looked up at each check, so one created later, or one reached through a symlink, still
  // matches. An excluded place covers everything beneath it.
  explicit FileScope(std::vector<std::filesystem::path> roots, std::vector<std::filesystem::path> excluded = {});

  // Adds a file (that file only) or a folder (with everything beneath it) picked in a dialog.
  // A picked path that does not exist yet (a save dialog's target) is allowed as a file.
  void allow_picked(const std::filesystem::path& path);

  // Adds a folder with everything beneath it as a pick, whether or not it exists yet (the
  // folder that travels beside a picked file). Only nothing or a real folder is granted: a link
  // or a file there is refused, so an entry the operator never chose cannot widen the scope.
  // False when refused.
  bool allow_picked_folder(const std::filesystem::path& folder);

  // The canonical form of `requested` when it lies inside the scope; otherwise an Error with
  // code "denied" (outside, excluded, dangling symlink on the way) or "invalid" (empty,
  // relative). Touches nothing beyond reading the file system's metadata.
  Result<std::filesystem::path> resolve(const std::filesystem::path& requested) const;

  // The entry `requested` names (canonical folder + its own last name) when that entry lies
  // inside the scope; the same errors as resolve(). An entry that is not a symlink is the
  // canonical path itself.
  Result<std::filesystem::path> resolve_entry(const std::filesystem::path& requested) const;

  // Like resolve(), but only a file the operator picked, or one inside a picked folder, passes:
  // the roots do not count. For operations that must act on the operator's own choice only.
  Result<std::filesystem::path> resolve_picked(const std::filesystem::path& requested) const;

  // True when the entry `path` (as resolve_entry() gives it) is a root folder or holds a root
  // or an excluded place beneath it: the UI may fill such a folder but never remove, rename or
  // replace it.
  bool is_protected(const std::filesystem::path& path) const;

 private:
  struct Picked {
    std::filesystem::path path;  // canonical
    bool folder;
  };

  enum class Through { roots_or_picks, picks_only };
  // resolve() and resolve_picked(): every link followed, then decided.
  Result<std::filesystem::path> reach(const std::filesystem::path& requested, Through through) const;
  Result<std::filesystem::path> decide(std::filesystem::path path, const std::filesystem::path& requested,
                                       Through through = Through::roots_or_picks) const;

  mutable std::mutex mutex_;
  std::vector<std::filesystem::path> roots_;     // as configured
  std::vector<std::filesystem::path> excluded_;  // as configured
  std::vector<Picked> picked_;                   // guarded by mutex_
};

// True when the canonical `path` lies in one of the `configured` folders, wherever they are
// reached from (a folder configured through a symlink counts both as named and as reached).
bool lies_in_any(const std::filesystem::path& path, const std::vector<std::filesystem::path>& configured);

// True when `path` is `base` or lies beneath it, compared element by element (so "/a/bc" is not
// inside "/a/b"). Both must already be canonical.
bool is_within(const std::filesystem::path& path, const std::filesystem::path& base);

}  // namespace hinova::host
