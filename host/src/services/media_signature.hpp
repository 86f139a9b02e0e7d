#pragma once
// What counts as a media file: the kind an extension names, and whether a file's first bytes
// are those of a format of that kind. The import job refuses a file whose content does not fit
// its extension (a renamed document, a broken download), and the media server streams only
// files whose extension names a kind. Pure functions; any thread.

#include <cstddef>
#include <optional>
#include <string_view>

namespace hinova::host {

enum class MediaKind { picture, video, audio };

// How many leading bytes content_fits() looks at; an SVG may open with a long XML prologue.
inline constexpr std::size_t kSignatureBytes = 4096;

// The kind named by the extension of a file name or path (case-insensitive), read from the
// host's one table of media types (core/media_types.hpp): an image, video or audio type names
// its kind (.png .jpg .svg …, .mp4 .webm .mkv …, .mp3 .ogg .flac …); nothing for any other name.
std::optional<MediaKind> media_kind_for(std::string_view path);

// True when `head`, a file's first bytes (up to kSignatureBytes of them, fewer for a short
// file), opens a format of `kind`. Any format of the kind fits: a JPEG named ".png" is still a
// picture that the web view decodes.
bool content_fits(MediaKind kind, std::string_view head);

}  // namespace hinova::host
