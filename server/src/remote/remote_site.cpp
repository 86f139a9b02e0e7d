/*
 * Builds the LAN listener's page table in memory and answers that listener's HTTP requests from
 * it. `read` walks the page folder once and copies each regular file's bytes, with a media type,
 * under its path relative to the folder. It stops with an error on a failed read or as soon as the
 * running total passes the size limit. `handle_remote_http` maps a GET under "/controle/" to a
 * generated config.json or to one entry of that table, and answers anything else with 404.
 */
#include "remote/remote_site.hpp"

#include <fstream>
#include <sstream>

#include "limits.hpp"
#include "util/query_string.hpp"

namespace hinova::server {
namespace {

using boost::beast::http::status;
constexpr std::string_view kPagePrefix = "/controle/";

// The types a Vite build of the page produces; anything else is served as bytes.
std::string media_type_of(const std::filesystem::path& file) {
  static const std::map<std::string, std::string> types = {
      {".html", "text/html; charset=utf-8"}, {".js", "text/javascript; charset=utf-8"},
      {".css", "text/css; charset=utf-8"},   {".json", "application/json"},
      {".svg", "image/svg+xml"},             {".png", "image/png"},
      {".ico", "image/x-icon"},              {".woff2", "font/woff2"},
      {".webmanifest", "application/manifest+json"}};
  // `extension()` keeps the dot and the lookup is exact, so "page.HTML" or a file without an
  // extension is served as application/octet-stream.
  const auto found = types.find(file.extension().string());
  return found != types.end() ? found->second : "application/octet-stream";
}

Response not_found() { return json_response(status::not_found, {{"message", "Not found"}}); }

}  // namespace

Result<RemoteSite> RemoteSite::read(const std::filesystem::path& folder, std::string origin, std::string anon_key) {
  RemoteSite site;
  site.origin = std::move(origin);
  site.anon_key = std::move(anon_key);
  if (folder.empty()) return site;
  std::error_code ec;
  std::size_t total = 0;
  const auto unreadable = [&] {
    return Error::make("io", "Não foi possível ler a página do controle remoto em " + folder.string());
  };
  // The iterator reports errors through `ec` instead of throwing, so the walk stops at the first
  // failure and the check after the loop turns it into the "unreadable" error.
  for (std::filesystem::recursive_directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
    // `symlink_status` does not follow links, so links (even to regular files) and directories are
    // skipped.
    if (it->symlink_status(ec).type() != std::filesystem::file_type::regular) continue;
    std::ifstream in(it->path(), std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    // A file that could not be opened leaves `in` failed. An empty file does not, so it is kept
    // with no bytes.
    if (!in) return unreadable();
    total += bytes.str().size();
    // The total runs over all files, so the limit applies to the whole page: with a limit of L,
    // two files of 0.6L each fail on the second.
    if (total > limits::kMaxRemotePageBytes) {
      return Error::make("io", "A página do controle remoto passa do tamanho permitido.");
    }
    // `generic_string` uses '/' separators, so keys look like URL paths such as "assets/x.js" on
    // every platform.
    site.files[it->path().lexically_relative(folder).generic_string()] = {media_type_of(it->path()), bytes.str()};
  }
  if (ec) return unreadable();
  return site;
}

Response handle_remote_http(const Request& request, const RemoteSite& site) {
  const auto target = parse_target(request.target());
  // Only GET is answered. HEAD, an unparsable target or any path outside the prefix all get the
  // same 404.
  if (request.method() != http::verb::get || !target || !target->path.starts_with(kPagePrefix)) {
    return not_found();
  }
  const std::string name = target->path.substr(kPagePrefix.size());
  Response response;
  if (name == "config.json") {
    response = json_response(status::ok, {{"origin", site.origin},
                                          {"url", site.origin},
                                          {"anonKey", site.anon_key},
                                          {"realtime", "ws" + site.origin.substr(4) + "/realtime/v1"}});
  } else {
    // The name is looked up as an exact key and never joined to a disk path, so
    // "assets/../index.html" simply misses. "/controle/" itself gives an empty name and serves
    // index.html.
    const auto found = site.files.find(name.empty() ? "index.html" : name);
    if (found == site.files.end()) return not_found();
    response = empty_response(status::ok);
    response.set(http::field::content_type, found->second.media_type);
    response.body() = found->second.bytes;
  }
  // no-cache makes the phone revalidate every time. nosniff keeps the browser from reading a file
  // as any type other than the one sent.
  response.set(http::field::cache_control, "no-cache");
  response.set("X-Content-Type-Options", "nosniff");
  return response;
}

}  // namespace hinova::server
