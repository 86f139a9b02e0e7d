#include "services/media_signature.hpp"

#include "core/media_types.hpp"

#include <algorithm>
#include <array>
#include <cctype>
#include <string>

namespace hinova::host {

namespace {

bool has_at(std::string_view head, std::size_t offset, std::string_view bytes) {
  return head.size() >= offset + bytes.size() && head.substr(offset, bytes.size()) == bytes;
}

bool riff_of(std::string_view head, std::string_view form) { return has_at(head, 0, "RIFF") && has_at(head, 8, form); }

// ISO base media files (MP4, QuickTime, M4A) open with a box whose type sits at offset 4; older
// QuickTime files may start with the movie or data box instead of "ftyp".
bool iso_media(std::string_view head) {
  constexpr std::array<std::string_view, 7> kFirstBoxes{"ftyp", "moov", "mdat", "free", "skip", "wide", "pnot"};
  return std::ranges::any_of(kFirstBoxes, [&](std::string_view box) { return has_at(head, 4, box); });
}

bool matroska(std::string_view head) { return has_at(head, 0, "\x1A\x45\xDF\xA3"); }

// An MPEG audio frame or an ADTS (AAC) frame opens with eleven or twelve set bits.
bool mpeg_audio_frame(std::string_view head) {
  return head.size() >= 2 && static_cast<unsigned char>(head[0]) == 0xFF &&
         (static_cast<unsigned char>(head[1]) & 0xE0) == 0xE0;
}

// SVG is text: after an optional byte-order mark and white space it opens with markup (an XML
// declaration, a comment or the element itself), and names the svg element early.
bool svg_text(std::string_view head) {
  if (has_at(head, 0, "\xEF\xBB\xBF")) head.remove_prefix(3);
  const auto first = head.find_first_not_of(" \t\r\n");
  if (first == std::string_view::npos || head[first] != '<') return false;
  std::string lower(head);
  std::ranges::transform(lower, lower.begin(), [](unsigned char c) { return std::tolower(c); });
  return lower.find("<svg") != std::string::npos;
}

// "BM" alone opens too much ordinary text; the info header that follows has one of a few sizes.
bool bitmap(std::string_view head) {
  if (!has_at(head, 0, "BM") || head.size() < 18) return false;
  const auto size = static_cast<unsigned char>(head[14]);
  constexpr std::array<unsigned char, 6> kInfoSizes{12, 40, 52, 56, 108, 124};
  return std::ranges::find(kInfoSizes, size) != kInfoSizes.end() && head.substr(15, 3) == std::string_view("\0\0\0", 3);
}

bool picture(std::string_view head) {
  return has_at(head, 0, "\x89PNG\r\n\x1A\n") || has_at(head, 0, "\xFF\xD8\xFF") || has_at(head, 0, "GIF87a") ||
         has_at(head, 0, "GIF89a") || riff_of(head, "WEBP") || bitmap(head) || svg_text(head);
}

bool video(std::string_view head) { return iso_media(head) || matroska(head) || riff_of(head, "AVI "); }

bool audio(std::string_view head) {
  return has_at(head, 0, "ID3") || mpeg_audio_frame(head) || iso_media(head) || has_at(head, 0, "OggS") ||
         has_at(head, 0, "fLaC") || riff_of(head, "WAVE");
}

}  // namespace

std::optional<MediaKind> media_kind_for(std::string_view path) {
  const std::string_view type = media_type_for(path);
  if (type.starts_with("image/")) return MediaKind::picture;
  if (type.starts_with("video/")) return MediaKind::video;
  if (type.starts_with("audio/")) return MediaKind::audio;
  return std::nullopt;
}

bool content_fits(MediaKind kind, std::string_view head) {
  switch (kind) {
    case MediaKind::picture:
      return picture(head);
    case MediaKind::video:
      return video(head);
    case MediaKind::audio:
      return audio(head);
  }
  return false;
}

}  // namespace hinova::host
