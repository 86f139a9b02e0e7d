/*
 * Turns one request target into an HttpAnswer without any socket. answer_request strips the query
 * with path_of and routes on the bare path. "/estado" goes to state_answer, together with the
 * version that client_version reads from the full target. The page paths get the fixed "obs.html"
 * asset, and every other path goes through bundle::resolve. read_state is invoked only on the
 * state branch, and asset_answer turns a missing asset into an empty 404.
 */
#include "broadcast/http_answer.hpp"

#include <charconv>
#include <utility>

namespace hinova::host::broadcast {

namespace {

constexpr std::string_view kStatePath = "/estado";
constexpr std::string_view kPageAsset = "obs.html";

// Keeps everything before the first '?', or the whole target when there is none: "/estado?v=3"
// gives "/estado".
std::string_view path_of(std::string_view target) { return target.substr(0, target.find('?')); }

bool is_page_path(std::string_view path) { return path == "/saida" || path == "/saida/" || path == "/"; }

// Equal versions mean the client is current, so only a bodiless 204 goes out. Otherwise the
// snapshot's text is moved into the body: client 0 with state version 3 gives 200 and
// "X-Hinova-Version: 3".
HttpAnswer state_answer(std::uint64_t client, StateSnapshot state) {
  // Polls must never be answered from a cache between the page and us (OBS's browser included).
  if (client == state.version) return {.status = 204, .headers = {{"Cache-Control", "no-store"}}, .body = {}};
  return {.status = 200,
          .headers = {{"Content-Type", "application/json; charset=utf-8"},
                      {"X-Hinova-Version", std::to_string(state.version)},
                      {"Cache-Control", "no-store"}},
          .body = std::move(state.text)};
}

HttpAnswer asset_answer(const bundle::Asset* asset) {
  if (!asset) return {.status = 404, .headers = {}, .body = {}};
  return {.status = 200, .headers = {{"Content-Type", std::string(asset->media_type)}}, .body = bundle::contents(*asset)};
}

}  // namespace

std::optional<std::string_view> HttpAnswer::header(std::string_view name) const {
  for (const auto& [key, value] : headers) {
    if (key == name) return value;
  }
  return std::nullopt;
}

std::uint64_t client_version(std::string_view target) {
  // The first "v=" anywhere in the target matches, query or not, so "/estado?av=7" also yields 7.
  const auto at = target.find("v=");
  if (at == std::string_view::npos) return 0;
  std::string_view text = target.substr(at + 2);
  text = text.substr(0, text.find('&'));
  if (text.starts_with('+')) text.remove_prefix(1);
  // from_chars alone would accept "12abc" as 12 and a sign is already handled: the whole value
  // must be digits, or the client is treated as holding nothing.
  std::uint64_t version = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), version);
  if (text.empty() || error != std::errc{} || end != text.data() + text.size()) return 0;
  return version;
}

HttpAnswer answer_request(std::string_view target, const std::function<StateSnapshot()>& read_state,
                          std::span<const bundle::Asset> assets) {
  const std::string_view path = path_of(target);
  if (path == kStatePath) return state_answer(client_version(target), read_state());
  if (is_page_path(path)) return asset_answer(bundle::find(assets, kPageAsset));
  return asset_answer(bundle::resolve(assets, path));
}

}  // namespace hinova::host::broadcast
