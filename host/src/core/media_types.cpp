/*
 * Maps a path's extension to a Content-Type and a precompressed flag through one fixed table.
 * extension_of takes the lower-cased text after the last dot of the last path segment. find_entry
 * looks that text up with a linear search, which media_type_for and is_precompressed both share.
 * An unknown or missing extension yields "application/octet-stream" and false.
 */
#include "core/media_types.hpp"

#include <algorithm>
#include <array>
#include <cctype>
#include <string>
#include <utility>

namespace hinova::host {

namespace {

struct TypeEntry {
  std::string_view extension;
  std::string_view type;
  bool precompressed;
};

// Extensions here must be lower case, because extension_of lowers the looked-up text first. The
// first matching entry wins, and several extensions may share one type, as "jpg" and "jpeg" do.
constexpr std::array kTypes{
    TypeEntry{"html", "text/html; charset=utf-8", false},
    TypeEntry{"js", "text/javascript; charset=utf-8", false},
    TypeEntry{"mjs", "text/javascript; charset=utf-8", false},
    TypeEntry{"css", "text/css; charset=utf-8", false},
    TypeEntry{"json", "application/json; charset=utf-8", false},
    TypeEntry{"webmanifest", "application/manifest+json; charset=utf-8", false},
    TypeEntry{"txt", "text/plain; charset=utf-8", false},
    TypeEntry{"svg", "image/svg+xml", false},
    TypeEntry{"ico", "image/x-icon", false},
    TypeEntry{"wasm", "application/wasm", false},
    TypeEntry{"png", "image/png", true},
    TypeEntry{"jpg", "image/jpeg", true},
    TypeEntry{"jpeg", "image/jpeg", true},
    TypeEntry{"gif", "image/gif", true},
    TypeEntry{"webp", "image/webp", true},
    TypeEntry{"avif", "image/avif", true},
    TypeEntry{"bmp", "image/bmp", false},
    TypeEntry{"woff", "font/woff", true},
    TypeEntry{"woff2", "font/woff2", true},
    TypeEntry{"ttf", "font/ttf", false},
    TypeEntry{"otf", "font/otf", false},
    TypeEntry{"mp4", "video/mp4", true},
    TypeEntry{"m4v", "video/mp4", true},
    TypeEntry{"webm", "video/webm", true},
    TypeEntry{"ogv", "video/ogg", true},
    TypeEntry{"mov", "video/quicktime", true},
    TypeEntry{"mkv", "video/x-matroska", true},
    TypeEntry{"avi", "video/x-msvideo", true},
    TypeEntry{"mp3", "audio/mpeg", true},
    TypeEntry{"m4a", "audio/mp4", true},
    TypeEntry{"aac", "audio/aac", true},
    TypeEntry{"ogg", "audio/ogg", true},
    TypeEntry{"oga", "audio/ogg", true},
    TypeEntry{"opus", "audio/ogg", true},
    TypeEntry{"wav", "audio/wav", false},
    TypeEntry{"flac", "audio/flac", true},
    TypeEntry{"pdf", "application/pdf", false},
    TypeEntry{"hinv", "application/json; charset=utf-8", false},
};

const TypeEntry* find_entry(std::string_view path) {
  const std::string extension = extension_of(path);
  if (extension.empty()) return nullptr;
  const auto found = std::ranges::find(kTypes, extension, &TypeEntry::extension);
  return found == kTypes.end() ? nullptr : &*found;
}

}  // namespace

std::string extension_of(std::string_view path) {
  // Only the last segment is searched for a dot, so "dir.v2/readme" has no extension rather than
  // "v2/readme".
  const auto slash = path.find_last_of('/');
  const auto name = slash == std::string_view::npos ? path : path.substr(slash + 1);
  const auto dot = name.find_last_of('.');
  // A trailing dot also gives "": "name." yields an empty extension, which find_entry treats as
  // unknown.
  if (dot == std::string_view::npos) return {};
  std::string extension(name.substr(dot + 1));
  // The unsigned char parameter keeps std::tolower defined for bytes above 127; "Photo.JPG"
  // becomes "jpg".
  std::ranges::transform(extension, extension.begin(), [](unsigned char c) { return std::tolower(c); });
  return extension;
}

std::string_view media_type_for(std::string_view path) {
  const auto* entry = find_entry(path);
  return entry ? entry->type : "application/octet-stream";
}

bool is_precompressed(std::string_view path) {
  const auto* entry = find_entry(path);
  return entry && entry->precompressed;
}

}  // namespace hinova::host
