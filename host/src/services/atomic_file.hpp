#pragma once
// Crash-safe replacement of a file's content.
//
// The new content goes to a temporary file in the target's own folder (same file system, so
// the final rename is atomic), is flushed to disk, and only then renamed over the target. A
// crash, a full disk or any failure before the rename leaves the old file exactly as it was
// and removes the temporary file. An existing target keeps its permission bits.
//
// Thread-safety: no shared state; concurrent writers of the same target each replace it whole
// (the last rename wins), never interleave.

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string_view>

#include "hinova/result.hpp"

namespace hinova::host {

// Called with the temporary file's descriptor; writes the whole new content into it.
using ContentWriter = std::function<Result<void>(int fd)>;

// A step run after the content is on disk and before the rename; tests inject failures here.
using BeforeRename = std::function<Result<void>()>;

Result<void> replace_file(const std::filesystem::path& target, const ContentWriter& write_content,
                          const BeforeRename& before_rename = {});

// True for the name of a temporary file that replace_file() makes: what a crash or a power cut
// between its creation and its rename leaves behind.
bool is_replacement_temp_name(std::string_view file_name);

// Replaces `target`'s content with `text`.
Result<void> write_text_file(const std::filesystem::path& target, std::string_view text,
                             const BeforeRename& before_rename = {});

// What a long copy reports and asks while it streams, on the copying thread. Each may be empty.
struct CopyHooks {
  // After each chunk is written: the bytes copied so far and the source's size.
  std::function<void(std::uint64_t done, std::uint64_t total)> progress;
  // Asked before each chunk; true stops the copy with the error code "cancelled".
  std::function<bool()> cancelled;
  // As for replace_file().
  BeforeRename before_rename;
};

// Copies `source` over `target` (created or replaced), streaming it, with the same guarantee:
// a cancel, a full disk (error code "no_space") or a failed read leaves the old target as it
// was and no temporary file. A missing source fails with "not_found".
Result<void> copy_file_replacing(const std::filesystem::path& source, const std::filesystem::path& target,
                                 const CopyHooks& hooks = {});

}  // namespace hinova::host
