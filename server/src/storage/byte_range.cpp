/*
 * Parses one Range header against an object size into whole, partial or unsatisfiable; any form it
 * does not accept falls back to whole.
 */
#include "storage/byte_range.hpp"

#include <charconv>

namespace hinova::server {
namespace {

bool parse_number(std::string_view text, std::uint64_t& out) {
  if (text.empty()) return false;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
  return ec == std::errc() && end == text.data() + text.size();
}

}  // namespace

ByteRange parse_byte_range(std::string_view header, std::uint64_t size) {
  constexpr std::string_view kUnit = "bytes=";
  if (header.substr(0, kUnit.size()) != kUnit) return {};
  const std::string_view spec = header.substr(kUnit.size());
  if (spec.find(',') != std::string_view::npos) return {};
  const auto dash = spec.find('-');
  if (dash == std::string_view::npos) return {};
  const std::string_view first_text = spec.substr(0, dash), last_text = spec.substr(dash + 1);

  std::uint64_t first = 0, last = 0;
  if (first_text.empty()) {
    // A suffix: the final n bytes.
    if (!parse_number(last_text, last) || last == 0) return {};
    if (size == 0) return {ByteRange::Kind::unsatisfiable};
    // For size 100, "bytes=-30" gives 70–99 and "bytes=-500" gives 0–99; "bytes=-0" is malformed
    // and serves the whole object.
    return {ByteRange::Kind::partial, last >= size ? 0 : size - last, size - 1};
  }
  if (!parse_number(first_text, first)) return {};
  if (last_text.empty()) {
    // An open end runs to the last byte, so "bytes=10-" on 100 bytes gives 10–99.
    last = size == 0 ? 0 : size - 1;
  } else if (!parse_number(last_text, last) || last < first) {
    return {};
  }
  if (first >= size) return {ByteRange::Kind::unsatisfiable};
  // The end is clamped to size - 1, so "bytes=10-500" on 100 bytes gives 10–99. "bytes=100-" is
  // unsatisfiable, as is any start on an empty object.
  return {ByteRange::Kind::partial, first, last >= size ? size - 1 : last};
}

}  // namespace hinova::server
