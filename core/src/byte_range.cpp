/*
 * Decides a single-range Range header against a file size. It trims the header, checks the bytes=
 * unit, splits at the first dash and reads each side as a decimal number. Text it cannot read
 * gives the whole file rather than an error.
 */
#include "hinova/byte_range.hpp"

#include <charconv>
#include <optional>

namespace hinova {

namespace {

std::string_view trim(std::string_view text) {
  while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
  while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
  return text;
}

// Accepts only a full run of decimal digits. Empty text, a sign, trailing characters or a value
// beyond 64 bits all give nullopt, and the caller turns that into a whole-file answer.
std::optional<std::uint64_t> number(std::string_view text) {
  if (text.empty()) return std::nullopt;
  std::uint64_t value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc{} || end != text.data() + text.size()) return std::nullopt;
  return value;
}

}  // namespace

ByteRange parse_byte_range(std::string_view header, std::uint64_t size) {
  const ByteRange whole{};
  const ByteRange unsatisfiable{ByteRange::Kind::unsatisfiable};
  header = trim(header);
  constexpr std::string_view kUnit = "bytes=";
  if (!header.starts_with(kUnit)) return whole;
  const std::string_view spec = trim(header.substr(kUnit.size()));
  if (spec.find(',') != std::string_view::npos) return whole;
  const auto dash = spec.find('-');
  if (dash == std::string_view::npos) return whole;
  const std::string_view from = trim(spec.substr(0, dash));
  const std::string_view to = trim(spec.substr(dash + 1));

  if (from.empty()) {  // suffix: the last N bytes
    const auto suffix = number(to);
    if (!suffix) return whole;
    if (*suffix == 0 || size == 0) return unsatisfiable;
    // For example, size 1000 with suffix 100 gives 900-999, and suffix 5000 is capped at 1000,
    // giving 0-999.
    const std::uint64_t count = *suffix < size ? *suffix : size;
    return ByteRange{ByteRange::Kind::partial, size - count, size - 1};
  }
  const auto first = number(from);
  if (!first) return whole;
  // An absent end means the last byte, and an explicit end can only lower it, so 900-5000 on 1000
  // bytes becomes 900-999.
  std::uint64_t last = size == 0 ? 0 : size - 1;
  if (!to.empty()) {
    const auto end = number(to);
    if (!end || *end < *first) return whole;
    if (*end < last) last = *end;
  }
  if (*first >= size) return unsatisfiable;
  return ByteRange{ByteRange::Kind::partial, *first, last};
}

}  // namespace hinova
